// The calendar of daily puzzles.

#include <algorithm>
#include <climits>
#include <cstdlib>

#include "app/debug_my.h"
#include "app/game_times.h"
#include "catalogue/client/httpdata.h"
#include "engine/core/clock.h"
#include "model/game_configuration.h"

namespace devava {
namespace {

using GameTimes::YearMonth;

// The category's name is its date: the month is parsed from it, so every lookup below depends on
// categoryName holding a year and a month.
YearMonth MonthOf(const Categorys& category) { return GameTimes::Get_Year_Month_ByString(category.categoryName); }
YearMonth MonthOf(DateTime time) { return {time.Year(), time.Month()}; }

// The pairs compare year first and month only on equal years, so January 2022 comes after December
// 2021 although 1 is less than 12.
bool IsAfter(YearMonth month, YearMonth other) {
  return std::pair(month.year, month.month) > std::pair(other.year, other.month);
}

/// Null for a day that the month has no picture for.
const OneCategory* EntryOfDay(const Categorys& month, int day) {
  // The signed count keeps `count - day` free of unsigned wraparound. Pictures lie last day first:
  // with 31 of them, day 1 is index 30 and day 31 is index 0.
  const int count = std::ssize(month.oneCategorys);
  return day >= 1 && day <= count ? &month.oneCategorys[count - day] : nullptr;
}

/// Years and months are measured apart, so in January the November before is nearer than the December.
/// Ties go to the front of the list.
CategorysPtr NearestMonth(const CategorysList& months, YearMonth now) {
  if (months.empty()) {
    DeBug_My::Log("GetDailyNearlyCategorys  tmplist.Count==0 {}    ", "True");
    return nullptr;
  }
  CategorysPtr nearest = months.front();
  int64_t bestYears = INT_MAX;
  int bestMonths = INT_MAX;
  // Walking from back to front, with `<=` on the months below, is what lets an equally near
  // category closer to the front replace the one found before.
  for (auto category = months.rbegin(); category != months.rend(); ++category) {
    const auto [year, month] = MonthOf(**category);
    // Widened to 64 bits before subtracting, so that an extreme year parsed from a name can't
    // overflow.
    const int64_t yearsAway = std::abs(int64_t{year} - now.year);
    const int monthsAway = std::abs(month - now.month);
    if (yearsAway > bestYears) continue;
    if (monthsAway <= bestMonths) nearest = *category;
    bestMonths = std::min(bestMonths, monthsAway);
    bestYears = yearsAway;
  }
  return nearest;
}

/// The day whose picture a month with `count` of them offers now; 0 for none.
int OfferedDay(YearMonth month, int count, DateTime now) {
  // In the current month the offer follows the calendar until the pictures run out: on the 20th a
  // month with 15 pictures offers day 15.
  if (month == MonthOf(now)) return std::min(now.Day(), count);
  // A past month offers its last day, capped by the pictures it has: 31 days with 28 pictures give
  // 28.
  if (!IsAfter(month, MonthOf(now))) return std::min(GameTimes::GetDaysInMonth(month.year, month.month), count);
  // A month still to come offers its first day, provided it has at least two pictures; with fewer,
  // the 0 below means no offer.
  if (count >= 2) return 1;
  DeBug_My::Log("GetDailyNearlyPuzzleinfo:DataError {} {}  tmplist.oneCategorys.Count:{}", month.year, month.month,
                count);
  return 0;
}

}  // namespace

void GameConfiguration::RefreshCacheCategorys_Daily_List() {
  const auto* tagIds = TagsOfExpectedGroup(httpdata::Instance().DailyGid);
  // Without tags for the group the caches keep what the last refresh gave them.
  if (!tagIds) return;
  const YearMonth now = MonthOf(Clock::Now());

  CacheCategorys_Daily_List = RankedCategories(tagIds);
  // Must be set before GetDailyNearlyPuzzleinfo is called below, which reads this member rather
  // than taking the month as an argument.
  CacheDailyNearlyCategorys = NearestMonth(CacheCategorys_Daily_List, now);
  DailyDate date;
  CacheDailyNearlyPuzzle = GetDailyNearlyPuzzleinfo(date);

  CacheDailyCategorys_Sort = CacheCategorys_Daily_List;
  // Works on a copy, so CacheCategorys_Daily_List still holds the months to come, while lookups by
  // date or by picture don't find them.
  std::erase_if(CacheDailyCategorys_Sort, [now](const auto& category) { return IsAfter(MonthOf(*category), now); });
  // When every month lies ahead, the nearest one is put back so that the calendar isn't empty.
  if (CacheDailyCategorys_Sort.empty() && CacheDailyNearlyCategorys) {
    CacheDailyCategorys_Sort = {CacheDailyNearlyCategorys};
  }
}

// `date` is written even when the result is null: cleared if there is no nearest month, and left
// with year, month and day 0 if that month offers nothing.
PuzzleInfoPtr GameConfiguration::GetDailyNearlyPuzzleinfo(DailyDate& date) const {
  date = {};
  if (!CacheDailyNearlyCategorys) return nullptr;
  const Categorys& nearest = *CacheDailyNearlyCategorys;
  const YearMonth month = MonthOf(nearest);
  date = {month.year, month.month, 0};
  if (nearest.oneCategorys.empty()) return nullptr;

  date.day = OfferedDay(month, std::ssize(nearest.oneCategorys), Clock::Now());
  if (const OneCategory* entry = EntryOfDay(nearest, date.day)) return GetOnePuzzleInfo(entry->PuzzleSid);
  DeBug_My::LogError("GetDailyNearlyPuzzleinfo {} offers no picture", nearest.categoryName);
  return nullptr;
}

// A day below 1 is logged but not rejected here; EntryOfDay then finds nothing and the result is
// null. If two categories name the same month, the later one in the list that has the day wins.
PuzzleInfoPtr GameConfiguration::GetDailyPuzzleInfoByDate(int year, int month, int day) const {
  if (day < 1) DeBug_My::LogError("GetDailyPuzzleInfoByDate there is no day {}", day);
  PuzzleInfoPtr picture;
  for (const auto& category : CacheDailyCategorys_Sort) {
    const OneCategory* entry = EntryOfDay(*category, day);
    if (entry && MonthOf(*category) == YearMonth{year, month}) picture = GetOnePuzzleInfo(entry->PuzzleSid);
  }
  return picture;
}

DailyDate GameConfiguration::GetDailyDateByPuzzleInfo(std::string_view sid) const {
  for (const auto& category : CacheDailyCategorys_Sort) {
    // EntryOfDay returns null one past the last picture, which ends the loop; a month without
    // pictures is passed over at once.
    for (int day = 1; const OneCategory* entry = EntryOfDay(*category, day); ++day) {
      if (entry->PuzzleSid != sid) continue;
      const auto [year, month] = MonthOf(*category);
      return {year, month, day};
    }
  }
  return {};
}

bool GameConfiguration::GetDailyPuzzleInfoIsToday(std::string_view sid) const {
  // One reading of the clock supplies year, month and day, so they can't straddle midnight.
  const DateTime now = Clock::Now();
  const auto today = GetDailyPuzzleInfoByDate(now.Year(), now.Month(), now.Day());
  return today && today->PuzzleSid == sid;
}

bool GameConfiguration::GetOneIsDaily(std::string_view sid) const { return GetDailyDateByPuzzleInfo(sid).day != 0; }

}  // namespace devava
