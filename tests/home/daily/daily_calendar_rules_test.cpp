/*
 * Checks how the daily calendar divides months of pictures into sections, and how a day within a
 * section leads to a picture. GetDailySections derives the counts from the month names, the
 * pictures and the current date; MonthOf and DailyPosition then translate a section and a day
 * number into places in the lists. Sections and day numbers start at 1, list indexes at 0.
 */
#include "home/daily/daily_calendar_rules.h"

#include <gmock/gmock.h>

namespace devava {
namespace {

using testing::ElementsAre;

/// A month named like "MARCH 2022" with that many pictures, named by their days.
CategorysPtr Month(std::string name, int pictures) {
  auto month = std::make_shared<Categorys>();
  month->categoryName = std::move(name);
  // Filled from the last day down to the first, so index 0 holds the latest picture.
  for (int day = pictures; day >= 1; --day) month->oneCategorys.push_back({month->categoryName, std::to_string(day)});
  return month;
}

/// The days of a section's cells, in order.
std::vector<std::string> Days(const DailySections& sections, const CategorysList& months, int section) {
  const int index = sections.MonthOf(section);
  std::vector<std::string> days;
  for (int number = 1; number <= sections.counts.at(section - 1); ++number) {
    // Number 1 is the latest day of the section, and every number up to the count must have a
    // position.
    days.push_back(months[index]->oneCategorys.at(*DailyPosition(sections, *months[index], index, number)).PuzzleSid);
  }
  return days;
}

TEST(DailySections, LeaveTodaysPuzzleToTheCardAndListEveryDayOfAMonthThatIsOver) {
  // One minute before midnight, so the time of day must not push the date on to the 16th.
  const DateTime fifteenth(2022, 3, 15, 23, 59);
  struct Case {
    DateTime now;
    std::vector<std::pair<std::string, int>> months;
    // The count of each section, joined by a bar.
    std::string description;
    bool isFirstDay;
  } const cases[] = {
      {fifteenth, {{"MARCH 2022", 31}, {"FEBRUARY 2022", 28}}, "14|28", false},
      {fifteenth, {{"MARCH 2022", 15}}, "14", false},
      {fifteenth, {{"MARCH 2022", 12}, {"FEBRUARY 2022", 28}}, "11|28", false},
      {{2022, 3, 10}, {{"MARCH 2022", 10}}, "9", false},
      {{2022, 3, 1}, {{"MARCH 2022", 31}, {"FEBRUARY 2022", 28}}, "28", true},
      {{2022, 3, 1}, {{"MARCH 2022", 31}}, "", true},
      {fifteenth, {{"FEBRUARY 2022", 28}, {"JANUARY 2022", 31}}, "27|31", false},
      {fifteenth, {{"APRIL 2022", 30}}, "", true},
      {fifteenth, {{"MARCH 2022", 15}, {"NOVEMBER 2021", 31}, {"Unnamed", 4}}, "14|30|0", false},
  };
  // On 15 March a month of 31 pictures lists the 14 days before today, and one of 12 lists 11,
  // leaving the latest to the card. February gives 28 below March but 27 at the top of the list.
  // November is cut to its 30 days, and a month whose name is no date lists none.
  for (const Case& test : cases) {
    SCOPED_TRACE(testing::PrintToString(test.months));
    CategorysList months;
    for (const auto& [name, pictures] : test.months) months.push_back(Month(name, pictures));
    const DailySections sections = GetDailySections(months, test.now);
    EXPECT_EQ(sections.Description(), test.description);
    EXPECT_EQ(sections.isFirstDay, test.isFirstDay);
  }
}

TEST(DailySections, NumberTheDaysFromTheLatest) {
  const CategorysList months = {Month("MARCH 2022", 12), Month("FEBRUARY 2022", 28), Month("NOVEMBER 2021", 31)};
  const DailySections sections = GetDailySections(months, {2022, 3, 15});
  EXPECT_THAT(Days(sections, months, 1), ElementsAre("11", "10", "9", "8", "7", "6", "5", "4", "3", "2", "1"));
  EXPECT_EQ(Days(sections, months, 2).front(), "28");

  int surplus = 0;
  // November has 31 pictures for 30 days. The one too many lies at index 0 and is reported as
  // surplus, so day number 1 begins at index 1.
  EXPECT_EQ(DailyPosition(sections, *months[2], 2, 1, &surplus), 1);
  EXPECT_EQ(surplus, 1);
  EXPECT_EQ(Days(sections, months, 3).front(), "30");
  EXPECT_EQ(Days(sections, months, 3).back(), "1");

  // A month whose first day is today lists the month before from its last day.
  const CategorysList firstDay = {Month("MARCH 2022", 1), Month("FEBRUARY 2022", 28)};
  const DailySections onTheFirst = GetDailySections(firstDay, {2022, 3, 1});
  // March has no section of its own on its first day, so section 1 already belongs to the month at
  // index 1.
  EXPECT_EQ(onTheFirst.MonthOf(1), 1);
  EXPECT_EQ(Days(onTheFirst, firstDay, 1).front(), "28");
}

TEST(DailySections, HaveNoDayOutsideTheSection) {
  const CategorysList months = {Month("MARCH 2022", 20), Month("FEBRUARY 2022", 28)};
  const DailySections sections = GetDailySections(months, {2022, 3, 15});
  // March has 20 pictures, but its section ends after 14 days, so number 15 has no position
  // although a picture exists. February ends at 28.
  for (const auto& [index, number] : {std::pair(0, 0), {0, 15}, {0, -1}, {1, 29}, {1, 0}}) {
    EXPECT_EQ(DailyPosition(sections, *months[index], index, number), std::nullopt) << index << " " << number;
  }
  // Days below ten are padded to two digits.
  EXPECT_EQ(DailyDayText(5), "05");
  EXPECT_EQ(DailyDayText(31), "31");
}

}  // namespace
}  // namespace devava
