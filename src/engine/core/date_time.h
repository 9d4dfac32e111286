#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace devava {

/// A signed length of calendar time, in ticks of 100 ns.
struct TimeSpan {
  static constexpr int64_t kTicksPerSecond = 10'000'000;

  int64_t ticks = 0;

  static TimeSpan FromSeconds(double seconds);
  static TimeSpan FromMinutes(double minutes) { return FromSeconds(minutes * 60); }
  static TimeSpan FromHours(double hours) { return FromSeconds(hours * 3600); }
  static TimeSpan FromDays(double days) { return FromSeconds(days * 86400); }

  /// The parts of the span, each cut toward zero: 26 hours are 1 day and 2 hours.
  int Days() const { return ticks / (kTicksPerSecond * 86400); }
  int Hours() const { return ticks / (kTicksPerSecond * 3600) % 24; }
  int Minutes() const { return ticks / (kTicksPerSecond * 60) % 60; }
  int Seconds() const { return ticks / kTicksPerSecond % 60; }

  double TotalMilliseconds() const { return ticks / 1e4; }
  double TotalSeconds() const { return ticks / 1e7; }
  double TotalMinutes() const { return TotalSeconds() / 60; }
  double TotalHours() const { return TotalSeconds() / 3600; }
  double TotalDays() const { return TotalSeconds() / 86400; }

  TimeSpan operator+(TimeSpan other) const { return {ticks + other.ticks}; }
  TimeSpan operator-(TimeSpan other) const { return {ticks - other.ticks}; }
  auto operator<=>(const TimeSpan&) const = default;
};

/// A date of the years 1 to 9999 and a time of day, with no time zone. The default is the smallest value, 1 January
/// of year 1 at midnight. Arithmetic stops at both ends of the range.
class DateTime {
 public:
  DateTime() = default;
  /// Throws `std::out_of_range` for a date or time that does not exist.
  DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

  static DateTime UnixEpoch() { return DateTime(1970, 1, 1); }
  /// Reads "yyyy/MM/dd HH:mm:ss"; the time, its seconds and leading zeros may be left out.
  static std::optional<DateTime> Parse(std::string_view text);
  /// 0 for a month outside 1 to 12.
  static int DaysInMonth(int year, int month);

  int Year() const;
  int Month() const;
  int Day() const;
  int Hour() const;
  int Minute() const;
  int Second() const;
  /// 0 for Sunday to 6 for Saturday.
  int DayOfWeek() const;
  /// The same day at midnight.
  DateTime Date() const;
  /// Since the smallest value.
  int64_t Ticks() const { return ticks; }

  DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }
  DateTime AddHours(double hours) const { return *this + TimeSpan::FromHours(hours); }
  DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }
  /// A day that the new month lacks becomes its last.
  DateTime AddMonths(int months) const;

  /// Replaces "yyyy", "MM", "dd", "HH", "mm" and "ss" in the pattern; the rest stands as it is.
  std::string Format(std::string_view pattern = "yyyy/MM/dd HH:mm:ss") const;

  DateTime operator+(TimeSpan span) const;
  DateTime operator-(TimeSpan span) const { return *this + TimeSpan{-span.ticks}; }
  TimeSpan operator-(DateTime other) const { return {ticks - other.ticks}; }
  auto operator<=>(const DateTime&) const = default;

 private:
  int64_t ticks = 0;
};

}  // namespace devava
