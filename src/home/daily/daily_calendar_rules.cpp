/*
 * Turns the month list and a date into section sizes, and a cell number back into a picture index.
 * GetDailySections sizes the months through GetMaxDays and GetNeedDays. DailyPosition must then be
 * given those same sections, since it counts cells of the first month back from needDay. Nothing
 * is kept between calls.
 */
#include "home/daily/daily_calendar_rules.h"

#include <fmt/format.h>

#include "app/game_times.h"

namespace devava {

std::string DailySections::Description() const { return fmt::format("{}", fmt::join(counts, "|")); }

int GetMaxDays(const Categorys& month) {
  const auto [year, number] = GameTimes::Get_Year_Month_ByString(month.categoryName);
  return std::min<int>(std::ssize(month.oneCategorys), GameTimes::GetDaysInMonth(year, number));
}

int GetNeedDays(const Categorys& month, DateTime now) {
  const auto [year, number] = GameTimes::Get_Year_Month_ByString(month.categoryName);
  if (year == now.Year() && number == now.Month()) {
    // With 8 pictures out on the 10th this gives 8, so the 8th counts as the newest day.
    return std::ssize(month.oneCategorys) >= now.Day() ? now.Day() : GetMaxDays(month);
  }
  const bool toCome = year > now.Year() || (year == now.Year() && number > now.Month());
  return toCome ? 1 : GetMaxDays(month);
}

DailySections GetDailySections(const CategorysList& months, DateTime now) {
  DailySections sections;
  for (size_t i = 0; i < months.size(); ++i) {
    if (i > 0) {
      // A month without pictures still adds its 0, which keeps section numbers in step with month
      // numbers.
      sections.counts.push_back(GetMaxDays(*months[i]));
      continue;
    }
    sections.needDay = GetNeedDays(*months[i], now) - 1;
    sections.isFirstDay = sections.needDay <= 0;
    if (!sections.isFirstDay) sections.counts.push_back(sections.needDay);
  }
  return sections;
}

std::optional<int> DailyPosition(const DailySections& sections, const Categorys& month, int monthIndex, int number,
                                 int* surplus) {
  const int count = std::ssize(month.oneCategorys);
  int position = 0;
  if (monthIndex == 0) {
    if (number > sections.needDay) return std::nullopt;
    // With 31 pictures on the 10th, needDay is 9: cell 1 gives 31 - 9 - 1 + 1 = 22, the 9th, and
    // cell 9 gives 30, the 1st.
    position = count - sections.needDay - 1 + number;
  } else {
    const int maxDays = GetMaxDays(month);
    if (number > maxDays) return std::nullopt;
    // 33 pictures in a month of 30 days give 3, so cell 1 shows index 3 and cell 30 shows index
    // 32.
    const int extra = std::max(count - maxDays, 0);
    if (surplus) *surplus = extra;
    position = extra + number - 1;
  }
  if (number <= 0 || position < 0 || position >= count) return std::nullopt;
  return position;
}

std::string DailyDayText(int day) { return fmt::format("{:02}", day); }

}  // namespace devava
