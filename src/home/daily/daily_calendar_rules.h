#pragma once

#include <optional>
#include <string>
#include <vector>

#include "catalogue/records/categorys.h"
#include "engine/core/date_time.h"

namespace devava {

/// The sections of the daily tab's month list: one for each month, newest first. The first month is taken as the
/// current one, and leaves out the day that today's card shows; when nothing is left of it, it has no section.
struct DailySections {
  /// Day cells of each section.
  std::vector<int> counts;
  /// Day cells of the first month. The first cell is that day, and the others count down to 1.
  int needDay = 0;
  /// The first month has no section, so section k shows month k rather than k - 1, both from 0.
  bool isFirstDay = false;

  /// The counts joined by "|".
  std::string Description() const;
  /// The month, from 0, that a section, from 1, shows.
  int MonthOf(int section) const { return section - 1 + (isFirstDay ? 1 : 0); }
};

/// Its days that a month lists: no more than it has pictures, nor than the calendar has days.
int GetMaxDays(const Categorys& month);
/// The days of the first month up to the one on today's card: today, when its picture is out; every listed day of a
/// month that is over; 1 of one that is still to come.
int GetNeedDays(const Categorys& month, DateTime now);
DailySections GetDailySections(const CategorysList& months, DateTime now);
/// The index in the month's pictures of day cell `number` (from 1), newest first; none outside the section. The front
/// of a later month that lists more pictures than it has days is skipped, and reported in `surplus`.
std::optional<int> DailyPosition(const DailySections& sections, const Categorys& month, int monthIndex, int number,
                                 int* surplus = nullptr);
/// "05" for the 5th.
std::string DailyDayText(int day);

}  // namespace devava
