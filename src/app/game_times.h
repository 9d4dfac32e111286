#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/date_time.h"

namespace devava {

enum class MonthName {
  None,
  JANUARY,
  FEBRUARY,
  MARCH,
  APRIL,
  MAY,
  JUNE,
  JULY,
  AUGUST,
  SEPTEMBER,
  OCTOBER,
  NOVEMBER,
  DECEMBER,
  Max
};

/// The stored form of times, and calendar arithmetic. Times are local unless a function says otherwise.
namespace GameTimes {

/// "yyyy/MM/dd HH:mm:ss": the only form in which the game stores a time.
std::string GetTime(DateTime time);
/// Reads the stored form, with "-" allowed for ":". Any other text gives the smallest time, `DateTime()`.
DateTime GetTime(std::string_view text);
/// The current time in the stored form.
std::string NowText();
/// "yyyy MM dd HH mm ss"
std::string GetTime_NoSgin(DateTime time);

/// Calendar days from one date to the other, whatever the times of day; negative when `after` is the earlier.
int GetDayDifference(DateTime before, DateTime after);
bool IsToday(DateTime time);
/// 0 for a month outside 1 to 12.
inline int GetDaysInMonth(int year, int month) { return DateTime::DaysInMonth(year, month); }

struct YearMonth {
  int year = 0;
  int month = 0;

  bool operator==(const YearMonth&) const = default;
};

/// Reads the name of a month of daily puzzles, such as "MARCH 2022". What cannot be read is 0.
YearMonth Get_Year_Month_ByString(std::string_view categoryName);
/// 3 for "march" in any case; 0 for a text that names no month.
int SwitchMonth(std::string_view name);
/// "MARCH" for 3; the digits of a number that `MonthName` lacks.
std::string SwitchMonth(int month);
/// The number padded with zeros to `width`; empty when it does not fit.
std::string FillDate(int number, int width);

// Unix time, rounded to the nearest unit and a half to the even one.

int64_t GetTimeSeconds();
/// Takes the time as UTC.
int64_t GetTimeSeconds(DateTime time);
/// In milliseconds.
int64_t GetTimestamps();
int64_t GetTimestamps(DateTime local);
/// In whole days.
int GetDeltaDays(DateTime local);
/// Of the last local midnight.
int GetNowDeltaDays();
/// The epoch plus `day` + 1 days.
DateTime GetDateByInt(int day);

/// Whether the first is not earlier than the second.
inline bool CompareTime(DateTime first, DateTime second) { return first >= second; }
inline bool CompareTime(std::string_view first, std::string_view second) { return GetTime(first) >= GetTime(second); }

}  // namespace GameTimes
}  // namespace devava
