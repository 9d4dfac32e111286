/*
 * Derives the daily puzzles from dates alone, storing nothing. RecentMonths makes the tags, Days
 * expands a tag id into its items, and FindDay goes from an item's name back to its month and
 * searches there. The ids and names must therefore stay reversible.
 */
#include "platform/catalogue/daily_calendar.h"

#include "engine/core/strings.h"

namespace devava::platform::daily {
namespace {

constexpr int kListedMonths = 4;
constexpr int kFirstYear = 1970;
constexpr int kLastYear = 9999;
constexpr std::string_view kMonthNames[] = {"JANUARY", "FEBRUARY", "MARCH",     "APRIL",   "MAY",      "JUNE",
                                            "JULY",    "AUGUST",   "SEPTEMBER", "OCTOBER", "NOVEMBER", "DECEMBER"};

int TagId(DateTime day) { return day.Year() * 100 + day.Month(); }

const std::string& PictureOf(const CatalogueManifest& manifest, DateTime day) {
  // Counts days from a fixed start, so a date keeps its picture as long as the list is unchanged:
  // with 40 pictures, day 85 takes entry 5. Adding or reordering pictures shifts other dates too.
  // The list must not be empty.
  return manifest.dailyPictures[(day - DateTime()).Days() % manifest.dailyPictures.size()];
}

}  // namespace

std::vector<CatalogueManifest::Tag> RecentMonths(const CatalogueManifest& manifest, DateTime today) {
  std::vector<CatalogueManifest::Tag> months;
  for (int back = 0; back < kListedMonths; ++back) {
    // Stepping from the first of the month avoids days that a shorter month lacks, and crosses
    // years: January 2022 leads back to December 2021.
    const DateTime first = DateTime(today.Year(), today.Month(), 1).AddMonths(-back);
    months.push_back({.id = TagId(first),
                      .name = fmt::format("{} {}", kMonthNames[first.Month() - 1], first.Year()),
                      .cover = PictureOf(manifest, first)});
  }
  return months;
}

std::vector<CatalogueManifest::Item> Days(const CatalogueManifest& manifest, int tagId) {
  const int year = tagId / 100;
  const int month = tagId % 100;
  if (year < kFirstYear || year > kLastYear) return {};

  std::vector<CatalogueManifest::Item> days;
  for (int day = DateTime::DaysInMonth(year, month); day >= 1; --day) {
    const DateTime date(year, month, day);
    // The prices keep their default of 0 and the smallest board its 9 pieces.
    days.push_back({.name = date.Format("yyyyMMdd"), .picture = PictureOf(manifest, date), .tags = {tagId}});
  }
  return days;
}

std::optional<CatalogueManifest::Item> FindDay(const CatalogueManifest& manifest, std::string_view itemName) {
  // Dividing by 100 drops the day: "20220315" leads to tag 202203. A name that is no number gives
  // 0, whose year lies out of range, so there are no days to search.
  for (auto& day : Days(manifest, strings::Parse<int>(itemName).value_or(0) / 100)) {
    // Comparing the whole name turns away days that do not exist, such as "20220231".
    if (day.name == itemName) return std::move(day);
  }
  return std::nullopt;
}

}  // namespace devava::platform::daily
