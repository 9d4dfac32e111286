/*
 * Converts times between the stored text, calendar days and Unix time, and month names to numbers
 * and back. Text that cannot be read gives a fallback value instead of an error. The Unix
 * functions share one rounding helper that works on ticks, and the day numbers are derived from
 * its milliseconds.
 */
#include "app/game_times.h"

#include "app/debug_my.h"
#include "engine/core/clock.h"
#include "engine/core/enum_names.h"
#include "engine/core/strings.h"

namespace devava::GameTimes {
namespace {

constexpr int64_t kTicksPerMillisecond = TimeSpan::kTicksPerSecond / 1000;
constexpr int64_t kMillisecondsPerDay = 86'400'000;

// In integers: a double cannot tell an exact half from its neighbours this far from the epoch.
int64_t SinceEpoch(DateTime utc, int64_t ticksPerUnit) {
  const int64_t ticks = (utc - DateTime::UnixEpoch()).ticks;
  const auto [whole, rest] = std::div(std::abs(ticks), ticksPerUnit);
  // With 1000 ticks to a unit, 2500 ticks leave a half over an even 2 and stay at 2, while 3500
  // leave a half over an odd 3 and go up to 4.
  const bool up = 2 * rest > ticksPerUnit || (2 * rest == ticksPerUnit && whole % 2 == 1);
  // The magnitude was rounded, so times before the epoch mirror those after it.
  return (ticks < 0 ? -1 : 1) * (whole + up);
}

}  // namespace

std::string GetTime(DateTime time) { return time.Format(); }

DateTime GetTime(std::string_view text) {
  return DateTime::Parse(strings::ReplaceAll(text, "-", ":")).value_or(DateTime());
}

std::string NowText() { return GetTime(Clock::Now()); }

std::string GetTime_NoSgin(DateTime time) { return time.Format("yyyy MM dd HH mm ss"); }

// Both times are cut to their dates first: 23:59 to 00:01 the next day counts as 1.
int GetDayDifference(DateTime before, DateTime after) { return (after.Date() - before.Date()).Days(); }

bool IsToday(DateTime time) { return GetDayDifference(time, Clock::Now()) == 0; }

YearMonth Get_Year_Month_ByString(std::string_view categoryName) {
  const std::vector<std::string> pieces = strings::Split(categoryName, ' ');
  // The month is read before the year is checked, so "MARCH" alone still gives month 3 with year
  // 0.
  const int month = pieces.empty() ? 0 : SwitchMonth(pieces[0]);
  if (pieces.size() < 2) {
    DeBug_My::LogError("Get_Year_Month_ByString   {}   the name has no year", categoryName);
    return {0, month};
  }
  return {strings::Parse<int>(pieces[1]).value_or(0), month};
}

int SwitchMonth(std::string_view name) {
  return static_cast<int>(ParseEnum<MonthName>(strings::ToUpper(name)).value_or(MonthName::None));
}

std::string SwitchMonth(int month) { return EnumName(static_cast<MonthName>(month)); }

std::string FillDate(int number, int width) {
  const std::string digits = std::to_string(number);
  return std::ssize(digits) > width ? "" : std::string(width - digits.size(), '0') + digits;
}

int64_t GetTimeSeconds() { return GetTimeSeconds(Clock::UtcNow()); }
int64_t GetTimeSeconds(DateTime time) { return SinceEpoch(time, TimeSpan::kTicksPerSecond); }
int64_t GetTimestamps() { return SinceEpoch(Clock::UtcNow(), kTicksPerMillisecond); }
int64_t GetTimestamps(DateTime local) { return SinceEpoch(Clock::ToUtc(local), kTicksPerMillisecond); }
// The day is counted in UTC: at UTC+8, local midnight on 2 January 1970 is 16:00 on 1 January,
// which gives 0.
int GetDeltaDays(DateTime local) { return GetTimestamps(local) / kMillisecondsPerDay; }
int GetNowDeltaDays() { return GetDeltaDays(Clock::Now().Date()); }
DateTime GetDateByInt(int day) { return DateTime::UnixEpoch().AddDays(day + 1.0); }

}  // namespace devava::GameTimes
