#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/date_time.h"
#include "engine/core/handle.h"

namespace devava {

class Object;

/// The ICU locale of a language table's name, such as "de@calendar=gregorian;numbers=latn" for "German": every shown
/// date is Gregorian and every figure a Latin digit, whatever the language's own custom. A name that the game does not
/// know gives English. The process's locale never counts.
std::string IcuLocaleOf(std::string_view language);

/// Dates as a player of one language reads them. All but the days of a festival are in upper case where the script
/// has cases. The stored forms of dates are `GameTimes`', and never these.
class ShownDates {
 public:
  explicit ShownDates(std::string_view language) : language(language), locale(IcuLocaleOf(language)) {}
  /// In the language of the table in use.
  static ShownDates Active();

  /// A day of a month, as the daily card shows it: "JUNE 15", "15. JUNI", "6月15日".
  std::string MonthAndDay(int year, int month, int day) const;
  /// A month of the daily calendar: "JUNE 2022", "ИЮНЬ 2022", "2022年6月".
  std::string MonthAndYear(int year, int month) const;
  /// The short month under a tile's day: "JUN", "ИЮН.", "6月". A month that the language names by its number is
  /// written whole, as "THÁNG 6", since its short form would cut the word and not the name.
  std::string ShortMonth(int month) const;
  /// Whether a tile shows the month above the day, as a language that names months by number and writes them first
  /// does: "6月" over "14". Elsewhere the day stands above.
  bool MonthOverDay() const;
  /// The days from one date to another, both shown: "Mar 11 – 31, 2022", "11.–31. März 2022".
  std::string DayRange(DateTime first, DateTime last) const;

 private:
  /// In upper case; `form` is a skeleton or else a pattern.
  std::string Format(std::string_view form, bool skeleton, int year, int month, int day) const;

  std::string language;
  std::string locale;
};

/// Stacks a tile's day and month parts, two objects of one parent, in the order of `ShownDates::MonthOverDay`: the
/// upper of the two places goes to the part that is read first, the lower to the other, each at its own height.
/// Stacking them again in the same order changes nothing.
void StackDayAndMonth(Handle<Object> day, Handle<Object> month);

/// ICU's plural category of a whole count in a language: "zero", "one", "two", "few", "many" or "other".
std::string PluralCategory(std::string_view language, int64_t count);

/// A count and its word in the language in use: the table's text of `key`, "_" and the count's plural category, or
/// else of `key` and "_other", with the count in place of "{0}". Without either, `defaultOne` for 1 and `defaultOther`
/// for any other count.
std::string LocalisedCount(std::string_view key, int64_t count, std::string_view defaultOne,
                           std::string_view defaultOther);

}  // namespace devava
