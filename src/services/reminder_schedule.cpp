/*
 * Turns the stored hours text into a list of hours, and such a list into dated reminders for seven
 * days, today included.
 */
#include "services/reminder_schedule.h"

#include <algorithm>

#include "app/debug_my.h"
#include "engine/core/strings.h"

namespace devava {
namespace {

constexpr int kDays = 7;

std::vector<int> DefaultHours() { return {9, 11, 19}; }

}  // namespace

std::vector<int> ReminderHours(std::string_view text) {
  if (strings::Trim(text).empty()) return DefaultHours();
  std::vector<int> hours;
  for (const std::string& part : strings::Split(text, '|')) {
    const auto hour = strings::Parse<int>(part);
    if (!hour) {
      DeBug_My::LogError("CanNetAnysic WillSendTime  {}  \"{}\" is not a whole number", text, part);
      return DefaultHours();
    }
    hours.push_back(*hour);
  }
  // One hour outside 0 to 23 discards the whole list: "8|24" gives 9, 11 and 19, without the 8.
  return std::ranges::all_of(hours, [](int hour) { return hour >= 0 && hour < 24; }) ? hours : DefaultHours();
}

std::vector<Reminder> WeekOfReminders(DateTime now, const std::vector<int>& hours) {
  std::vector<Reminder> week;
  for (int day = 0; day < kDays; ++day) {
    const size_t firstOfDay = week.size();
    for (const int hour : hours) {
      // Hours already past are dropped for today only. At 10:15 the hours 9, 11 and 19 leave two
      // for today and 18 for the other six days, 20 in all.
      if (day == 0 && hour < now.Hour()) continue;
      DateTime time = now.Date().AddDays(day).AddHours(hour);
      // At 9:20:30 the hour 9 becomes 10:20:30, since 9:00 itself has already passed.
      if (day == 0 && hour == now.Hour()) time = time.AddHours(1).AddSeconds(now.Minute() * 60 + now.Second());
      // The size is compared before the push, so the mark goes to the first reminder kept for the
      // day, even if earlier hours were dropped.
      week.push_back({time, week.size() == firstOfDay});
    }
  }
  return week;
}

}  // namespace devava
