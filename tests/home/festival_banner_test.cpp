/*
 * Pins down the text that a festival card shows at a given moment: none outside its dates, a word
 * while the event runs, then the time left or a word that it is ending. The first test walks
 * several cards across the edges of these phases with a table of moments and labels. The second
 * keeps one card and changes the locale, which has to be started before the label is read.
 */
#include <gtest/gtest.h>

#include "engine/core/device.h"
#include "engine/storage/files.h"
#include "engine/storage/folders.h"
#include "home/banner/festival_events.h"
#include "i18n/mulit_language_manager_text.h"
#include "tests/support/locale_test.h"

namespace devava {
namespace {

// The countdown runs to the midnight that opens the next month and drops the minutes: from 24
// March 9:30 to 1 April is 7 days and 14.5 hours, shown as "7d 14h". A leap day counts too, so
// noon on 21 February gives "8d 12h" in 2024 but "7d 12h" in 2022.
TEST(FestivalBannerLabel, ReadsEventThenTheTimeLeftInTheYearOfToday) {
  const ChunJiJieRi_2022_Event spring;
  const QingRenJie_2022_Event valentine;
  const ShengDanJie_2021_Event christmas;
  const WanShengJie_2021_Event halloween;
  const struct {
    const FestivalBannerCard& card;
    DateTime now;
    std::optional<std::string> label;
  } cases[] = {
      {spring, DateTime(2022, 3, 10, 23, 59), std::nullopt},
      {spring, DateTime(2022, 3, 11), "EVENT"},
      {spring, DateTime(2022, 3, 23, 23, 59), "EVENT"},
      {spring, DateTime(2022, 3, 24), "8d 0h"},
      {spring, DateTime(2022, 3, 24, 9, 30), "7d 14h"},
      {spring, DateTime(2022, 3, 31, 23, 30), "0d 0h"},
      {spring, DateTime(2022, 4, 1), std::nullopt},
      // Later years count to their own 1 April, not to a day long past.
      {spring, DateTime(2027, 3, 24, 9, 30), "7d 14h"},
      {valentine, DateTime(2022, 2, 1), "EVENT"},
      {valentine, DateTime(2022, 2, 20, 18), "EVENT"},
      {valentine, DateTime(2022, 2, 21, 12), "7d 12h"},
      {valentine, DateTime(2024, 2, 21, 12), "8d 12h"},
      {valentine, DateTime(2027, 2, 28, 6), "0d 18h"},
      {christmas, DateTime(2021, 12, 25), "EVENT"},
      {christmas, DateTime(2021, 12, 26), "6d 0h"},
      {christmas, DateTime(2026, 12, 31, 12), "0d 12h"},
      {halloween, DateTime(2021, 10, 20), "EVENT"},
      {halloween, DateTime(2021, 11, 1), "ENDING"},
      {halloween, DateTime(2021, 11, 8), std::nullopt},
  };
  for (const auto& row : cases) {
    EXPECT_EQ(row.card.LabelAt(row.now), row.label) << row.card.GetKind().label << " " << row.now.Format();
  }
}

using FestivalBannerWords = LocaleTest;

// At 22:00 on 29 March, 2 days and 2 hours remain, which Arabic says in dual words without
// figures.
TEST_F(FestivalBannerWords, TheTimeLeftCountsItsDaysAndHoursInTheirOwnForms) {
  const ChunJiJieRi_2022_Event spring;
  const struct {
    const char* locale;
    DateTime now;
    const char* label;
  } cases[] = {
      {"ar_EG", DateTime(2022, 3, 24, 9, 30), "7 أيام 14 ساعةً"},
      {"ar_EG", DateTime(2022, 3, 29, 22), "يومان ساعتان"},
      {"ar_EG", DateTime(2022, 3, 30, 23), "يوم واحد ساعة واحدة"},
      {"pl_PL", DateTime(2022, 3, 24, 9, 30), "7 dni 14 godzin"},
      {"pl_PL", DateTime(2022, 3, 30, 21), "1 dzień 3 godziny"},
      {"ja_JP", DateTime(2022, 3, 24, 9, 30), "7日14時間"},
      {"en_US", DateTime(2022, 3, 30, 23), "1d 1h"},
  };
  for (const auto& row : cases) {
    StartIn(row.locale);
    EXPECT_EQ(spring.LabelAt(row.now), row.label) << row.locale << " " << row.now.Format();
  }
}

}  // namespace
}  // namespace devava
