/*
 * Checks how dates and counts are worded in each language. The date tests build a ShownDates from
 * a language's name and compare its output with fixed texts, or shape it with the fonts to find
 * missing glyphs. The count tests start a locale first, because LocalisedCount reads the table
 * loaded for the current language, then look at the plural form picked and at what stands in when
 * a form is absent.
 */
#include "i18n/locale_forms.h"

#include <gmock/gmock.h>
#include <unicode/locid.h>

#include "engine/core/device.h"
#include "engine/storage/files.h"
#include "engine/storage/folders.h"
#include "engine/text/fonts.h"
#include "i18n/mulit_language_manager_text.h"
#include "tests/support/locale_test.h"

namespace devava {
namespace {

using LocaleForms = LocaleTest;

TEST_F(LocaleForms, DatesReadAsTheirLanguageWritesThem) {
  // One language with its expected forms: card is the day and month, header the month and year,
  // tile the short month, and festival a range of days within one month.
  struct Case {
    const char* language;
    const char* card;
    const char* header;
    const char* tile;
    const char* festival;
  };
  const Case cases[] = {
      {"English", "JUNE 15", "JUNE 2022", "JUN", "Mar 11 – 31, 2022"},
      {"German", "15. JUNI", "JUNI 2022", "JUNI", "11.–31. März 2022"},
      // Turkish upper-cases the dotted i as İ.
      {"Turkish", "15 HAZİRAN", "HAZİRAN 2022", "HAZ", "11–31 Mar 2022"},
      // A day takes its month in the genitive, the tile's too; the header's month stands alone, in the nominative,
      // and its year without the abbreviated word for it, which the festival's dates keep.
      {"Russian", "15 ИЮНЯ", "ИЮНЬ 2022", "ИЮН.", "11–31 мар. 2022 г."},
      {"Ukrainian", "15 ЧЕРВНЯ", "ЧЕРВЕНЬ 2022", "ЧЕРВ.", "11–31 бер. 2022 р."},
      // A month named by its number is written whole on a tile, and a festival's days in figures.
      {"Vietnamese", "15 THÁNG 6", "THÁNG 6 NĂM 2022", "THÁNG 6", "11–31/3/2022"},
      {"Arabic", "15 يونيو", "يونيو 2022", "يونيو", "11–31 مارس، 2022"},
      {"Japanese", "6月15日", "2022年6月", "6月", "2022年3月11日～31日"},
      {"zh_Hant", "6月15日", "2022年6月", "6月", "2022年3月11日至31日"},
      {"TraditionalChinese", "6月15日", "2022年6月", "6月", "2022年3月11日至31日"},
      {"Korean", "6월 15일", "2022년 6월", "6월", "2022년 3월 11일~31일"},
      // Gregorian years, not those of the Buddhist era.
      {"Thai", "15 มิถุนายน", "มิถุนายน 2022", "มิ.ย.", "11–31 มี.ค. 2022"},
      {"Something else", "JUNE 15", "JUNE 2022", "JUN", "Mar 11 – 31, 2022"},
  };
  for (const Case& c : cases) {
    // The language goes in by name, with no locale started. A name that is not known, as in the
    // last row, reads as English.
    const ShownDates dates(c.language);
    EXPECT_EQ(dates.MonthAndDay(2022, 6, 15), c.card) << c.language;
    EXPECT_EQ(dates.MonthAndYear(2022, 6), c.header) << c.language;
    EXPECT_EQ(dates.ShortMonth(6), c.tile) << c.language;
    EXPECT_EQ(dates.DayRange({2022, 3, 11}, {2022, 3, 31}), c.festival) << c.language;
  }
  // A range over two months names both, but writes the year once, at its end. Only when the years
  // differ too, as from 20 December 2021 to 7 January 2022, does each end carry its own.
  EXPECT_EQ(ShownDates("German").DayRange({2021, 10, 20}, {2021, 11, 7}), "20. Okt. – 7. Nov. 2021");
  EXPECT_EQ(ShownDates("Vietnamese").DayRange({2021, 10, 20}, {2021, 11, 7}), "20/10–7/11/2021");
  EXPECT_EQ(ShownDates("Vietnamese").DayRange({2021, 12, 20}, {2022, 1, 7}), "20/12/2021–7/1/2022");
  EXPECT_EQ(ShownDates("Portuguese").DayRange({2022, 3, 11}, {2022, 3, 31}), "11 a 31/3/2022");
  EXPECT_EQ(ShownDates("Portuguese").DayRange({2021, 10, 20}, {2021, 11, 7}), "20/10 a 7/11/2021");
  // A tile shows the month above the day where the language names months by number and writes them first.
  for (const char* language : {"Japanese", "Korean", "zh_Hans", "zh_Hant", "TraditionalChinese"}) {
    EXPECT_TRUE(ShownDates(language).MonthOverDay()) << language;
  }
  // Both conditions must hold: Vietnamese numbers its months but writes the day first, and
  // Hungarian writes the month first but by name.
  for (const char* language : {"English", "Vietnamese", "Hungarian", "German", "Arabic"}) {
    EXPECT_FALSE(ShownDates(language).MonthOverDay()) << language;
  }
  // A month outside 1 to 12 gives an empty text rather than a wrong date.
  EXPECT_EQ(ShownDates("German").MonthAndDay(2022, 13, 1), "");
}

// Makes Arabic both ICU's default and the device's locale, then asks for English, so a formatter
// that leaned on either would show Arabic words or digits.
TEST_F(LocaleForms, NeitherTheProcessLocaleNorTheLanguagesOwnDigitsCount) {
  UErrorCode status = U_ZERO_ERROR;
  const icu::Locale before = icu::Locale::getDefault();
  icu::Locale::setDefault(icu::Locale("ar_EG"), status);
  Device::Instance().SetLocale("ar_EG");
  EXPECT_EQ(ShownDates("English").MonthAndDay(2022, 3, 5), "MARCH 5");
  EXPECT_EQ(PluralCategory("English", 2), "other");
  // ICU's default belongs to the whole process, so it is put back before the test goes on;
  // otherwise later tests would run under Arabic.
  icu::Locale::setDefault(before, status);
  for (const char* language : {"Arabic", "Hindi", "Thai"}) {
    // The plain digits "2022" rule out a language's own numerals and, for Thai, a year of another
    // era.
    EXPECT_THAT(ShownDates(language).MonthAndYear(2022, 3), testing::HasSubstr("2022")) << language;
  }
}

TEST_F(LocaleForms, EveryShownDateHasItsGlyphs) {
  for (const auto& entry : std::filesystem::directory_iterator(Folders::Packaged() / "Language")) {
    const std::string language = entry.path().stem().string();
    // Config.ini lists the languages and is not a table of one, so its name must not be taken for
    // a language.
    if (language == "Config") continue;
    const ShownDates dates(language);
    // The 28th exists in every month, and a range that ends in January 2022 crosses a year, so the
    // texts bring in the day, both years and the month in its several forms.
    for (int month = 1; month <= 12; ++month) {
      for (const std::string& text : {dates.MonthAndDay(2022, month, 28), dates.MonthAndYear(2022, month),
                                      dates.ShortMonth(month), dates.DayRange({2021, month, 1}, {2022, 1, 2})}) {
        std::vector<Fonts::Character> characters;
        for (const char32_t code : strings::ToCodePoints(text)) characters.push_back({code});
        for (const Fonts::ShapedGlyph& glyph : Fonts::Instance().Shape(characters)) {
          // Glyph 0 is the font's mark for a missing character. The glyph's character index leads
          // back to the code point to report, as shaping may join or reorder characters.
          EXPECT_NE(glyph.id.index, 0u) << language << ": " << text << " has no glyph for U+" << std::hex
                                        << static_cast<uint32_t>(characters[glyph.character].code);
        }
      }
    }
  }
}

// The counts sit where the rules of Slavic languages part: 21 takes the form of 1 in Russian ("21
// пазл") but that of 5 in Polish ("21 puzzli"), while 22 goes with 2 in both.
TEST_F(LocaleForms, ACountTakesThePluralFormOfItsLanguage) {
  struct Case {
    const char* locale;
    int count;
    const char* puzzles;
    const char* daysLeft;
  };
  const Case cases[] = {
      {"pl_PL", 1, "1 puzzle", "Koniec za 1 dzień"},
      {"pl_PL", 2, "2 puzzle", "Koniec za 2 dni"},
      {"pl_PL", 5, "5 puzzli", "Koniec za 5 dni"},
      {"pl_PL", 21, "21 puzzli", "Koniec za 21 dni"},
      {"pl_PL", 22, "22 puzzle", "Koniec za 22 dni"},
      {"pl_PL", 25, "25 puzzli", "Koniec za 25 dni"},
      {"ru_RU", 1, "1 пазл", "Остался 1 день"},
      {"ru_RU", 2, "2 пазла", "Осталось 2 дня"},
      {"ru_RU", 5, "5 пазлов", "Осталось 5 дней"},
      {"ru_RU", 21, "21 пазл", "Остался 21 день"},
      {"ru_RU", 22, "22 пазла", "Осталось 22 дня"},
      {"ru_RU", 25, "25 пазлов", "Осталось 25 дней"},
      {"uk_UA", 1, "1 пазл", "Залишився 1 день"},
      {"uk_UA", 2, "2 пазли", "Залишилося 2 дні"},
      {"uk_UA", 5, "5 пазлів", "Залишилося 5 днів"},
      {"uk_UA", 21, "21 пазл", "Залишився 21 день"},
      {"uk_UA", 22, "22 пазли", "Залишилося 22 дні"},
      {"uk_UA", 25, "25 пазлів", "Залишилося 25 днів"},
      // Arabic says one and two in words, and keeps a figure and its word on one line.
      {"ar_EG", 0, "0\u00a0لغز", "ينتهي خلال 0\u00a0يوم"},
      {"ar_EG", 1, "لغز واحد", "ينتهي خلال يوم واحد"},
      {"ar_EG", 2, "لغزان", "ينتهي خلال يومين"},
      {"ar_EG", 7, "7\u00a0ألغاز", "ينتهي خلال 7\u00a0أيام"},
      {"ar_EG", 18, "18\u00a0لغزًا", "ينتهي خلال 18\u00a0يومًا"},
      // No blank between a figure and its word.
      {"ja_JP", 18, "全18パズル", "残り18日"},
      {"zh_TW", 18, "18幅拼圖", "剩餘18天"},
      {"ko_KR", 18, "퍼즐 18개", "남은 기간 18일"},
      {"en_US", 1, "1 Puzzle", "End In 1 day"},
      {"en_US", 18, "18 Puzzles", "End In 18 days"},
      {"de_DE", 1, "1 Puzzle", "Endet in 1 Tag"},
  };
  for (const Case& c : cases) {
    StartIn(c.locale);
    // The defaults are empty, so a missing text cannot pass for a translated one.
    EXPECT_EQ(LocalisedCount("Banner_Puzzles_Count", c.count, "", ""), c.puzzles) << c.locale;
    EXPECT_EQ(LocalisedCount("AutoPopup_EndInDays", c.count, "", ""), c.daysLeft) << c.locale;
  }
  EXPECT_EQ(TakeFaults(), 0);
}

// Walks down the fallbacks in order. Russian puts 21 under "one", which the table has; 5 is
// "many", which it lacks, so N_other serves. Tips has no plural forms and is found by its bare
// key. Absent is not in the table at all, so the defaults passed in are used, the first for 1 and
// the second for 5.
TEST_F(LocaleForms, ACountWithoutItsFormFallsBackToOtherThenToItsKeyAloneAndThenToTheDefault) {
  files::Write(data.Path() / "Language/Config.ini", "Russian=Russian.ini");
  files::Write(data.Path() / "Language/Russian.ini", "N_one={0} пазл\nN_other={0} пазла\nTips=Подсказки ×{0}\n");
  Device::Instance().SetLocale("ru_RU");
  // Init comes after the files and the locale, since it chooses the language and loads its table
  // from them.
  MulitLanguageManagerText::Instance().Init();
  EXPECT_EQ(LocalisedCount("N", 21, "", ""), "21 пазл");
  EXPECT_EQ(LocalisedCount("N", 5, "", ""), "5 пазла");
  EXPECT_EQ(LocalisedCount("Tips", 5, "", ""), "Подсказки ×5");
  EXPECT_EQ(LocalisedCount("Absent", 1, "{0} Puzzle", "{0} Puzzles"), "1 Puzzle");
  EXPECT_EQ(LocalisedCount("Absent", 5, "{0} Puzzle", "{0} Puzzles"), "5 Puzzles");
  EXPECT_EQ(TakeFaults(), 0);
}

}  // namespace
}  // namespace devava
