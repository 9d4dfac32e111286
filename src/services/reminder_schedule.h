#pragma once

#include <string_view>
#include <vector>

#include "engine/core/date_time.h"

namespace devava {

struct Reminder {
  DateTime time;
  /// The first of its day, which announces the daily puzzle.
  bool daily = false;
};

/// The hours of a text such as "8|20", in its order. A blank or faulty text gives 9, 11 and 19.
std::vector<int> ReminderHours(std::string_view text);

/// The reminders for the rest of today and the six days after. One for the current hour comes an hour from now.
std::vector<Reminder> WeekOfReminders(DateTime now, const std::vector<int>& hours);

}  // namespace devava
