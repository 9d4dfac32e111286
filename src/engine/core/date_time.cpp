/*
 * Keeps a moment as one count of ticks from the smallest date and works out the calendar fields
 * from it on each request. Fields come in through the constructor or Parse, which share one test
 * of what exists: the first throws, the second returns nothing. Sums go through operator+, which
 * holds the count between 0 and the last tick, so the getters can divide without minding negative
 * numbers.
 */
#include "engine/core/date_time.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <stdexcept>

#include "engine/core/strings.h"

namespace devava {
namespace {

namespace chrono = std::chrono;

constexpr int kLastYear = 9999;
constexpr int64_t kTicksPerDay = TimeSpan::kTicksPerSecond * 86400;
constexpr chrono::sys_days kFirstDay = chrono::year(1) / 1 / 1;
// One tick before 1 January 10000, about 3.16e18; twice that still fits in int64_t.
constexpr int64_t kLastTick =
    (chrono::sys_days(chrono::year(kLastYear + 1) / 1 / 1) - kFirstDay).count() * kTicksPerDay - 1;

chrono::sys_days DayAt(int64_t ticks) { return kFirstDay + chrono::days(ticks / kTicksPerDay); }
chrono::year_month_day CalendarAt(int64_t ticks) { return DayAt(ticks); }

// The month needs no test of its own: DaysInMonth gives 0 for a wrong one, and then no day passes.
bool Exists(int year, int month, int day, int hour, int minute, int second) {
  return year >= 1 && year <= kLastYear && day >= 1 && day <= DateTime::DaysInMonth(year, month) && hour >= 0 &&
         hour < 24 && minute >= 0 && minute < 60 && second >= 0 && second < 60;
}

/// Empty unless every piece is a number.
std::vector<int> Numbers(std::string_view text, char separator) {
  std::vector<int> numbers;
  for (const std::string& piece : strings::Split(text, separator)) {
    const auto number = strings::Parse<int>(piece);
    if (!number) return {};
    numbers.push_back(*number);
  }
  return numbers;
}

}  // namespace

TimeSpan TimeSpan::FromSeconds(double seconds) {
  // NaN would slip through the clamp, and llround has no defined result for it.
  if (std::isnan(seconds)) return {};
  // No span is longer than the calendar, so the sum of two cannot overflow.
  return {std::llround(std::clamp<double>(seconds * kTicksPerSecond, -kLastTick, kLastTick))};
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
  if (!Exists(year, month, day, hour, minute, second)) {
    throw std::out_of_range(fmt::format("there is no {}/{}/{} {}:{}:{}", year, month, day, hour, minute, second));
  }
  const chrono::days days = chrono::sys_days(chrono::year(year) / month / day) - kFirstDay;
  ticks = days.count() * kTicksPerDay + (hour * 3600 + minute * 60 + second) * TimeSpan::kTicksPerSecond;
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
  const auto words = strings::Words(text);
  if (words.empty() || words.size() > 2) return std::nullopt;
  const auto date = Numbers(words[0], '/');
  auto time = words.size() == 2 ? Numbers(words[1], ':') : std::vector{0, 0};
  // "7:05" becomes 7, 5, 0, while a lone "7" stays one piece and is refused below, as is the empty
  // list that a non-number leaves.
  if (time.size() == 2) time.push_back(0);
  if (date.size() != 3 || time.size() != 3) return std::nullopt;
  if (!Exists(date[0], date[1], date[2], time[0], time[1], time[2])) return std::nullopt;
  return DateTime(date[0], date[1], date[2], time[0], time[1], time[2]);
}

int DateTime::DaysInMonth(int year, int month) {
  if (month < 1 || month > 12) return 0;
  return static_cast<unsigned>((chrono::year(year) / month / chrono::last).day());
}

int DateTime::Year() const { return static_cast<int>(CalendarAt(ticks).year()); }
int DateTime::Month() const { return static_cast<unsigned>(CalendarAt(ticks).month()); }
int DateTime::Day() const { return static_cast<unsigned>(CalendarAt(ticks).day()); }
int DateTime::Hour() const { return TimeSpan{ticks}.Hours(); }
int DateTime::Minute() const { return TimeSpan{ticks}.Minutes(); }
int DateTime::Second() const { return TimeSpan{ticks}.Seconds(); }
int DateTime::DayOfWeek() const { return chrono::weekday(DayAt(ticks)).c_encoding(); }
DateTime DateTime::Date() const { return *this - TimeSpan{ticks % kTicksPerDay}; }

DateTime DateTime::AddMonths(int months) const {
  // Months counted from year 0, in 64 bits so that a large argument cannot overflow. 31 January
  // 2023 plus 1 gives 24277, which is year 2023 with rest 1: February, where the day is cut to 28.
  const int64_t index = int64_t{Year()} * 12 + Month() - 1 + months;
  if (index < 12) return {};
  if (index / 12 > kLastYear) return *this + TimeSpan{kLastTick};
  const int year = index / 12;
  const int month = index % 12 + 1;
  return DateTime(year, month, std::min(Day(), DaysInMonth(year, month))) + (*this - Date());
}

std::string DateTime::Format(std::string_view pattern) const {
  const std::pair<std::string_view, int> fields[] = {{"yyyy", Year()}, {"MM", Month()},  {"dd", Day()},
                                                     {"HH", Hour()},   {"mm", Minute()}, {"ss", Second()}};
  std::string text(pattern);
  // The values are digits alone, so a later pass cannot match what an earlier one wrote.
  for (const auto& [name, value] : fields) {
    text = strings::ReplaceAll(text, name, fmt::format("{:0{}}", value, name.size()));
  }
  return text;
}

DateTime DateTime::operator+(TimeSpan span) const {
  DateTime sum;
  // The span is cut to the room left on either side before it is added, so the sum cannot
  // overflow.
  sum.ticks = ticks + std::clamp(span.ticks, -ticks, kLastTick - ticks);
  return sum;
}

}  // namespace devava
