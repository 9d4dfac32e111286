/*
 * Covers the path from the device's locale to a text or picture on screen. A locale picks a
 * language, whose table is loaded by Init; lookups and the ChangeLanguage component then read from
 * it. A separate CSV sheet has its own manager, reader and choice of languages. The tests write
 * small files into the data folder, and those must be in place before the manager that reads them
 * starts.
 */
#include <fmt/format.h>

#include "engine/core/device.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/layout.h"
#include "engine/storage/files.h"
#include "engine/storage/folders.h"
#include "engine/storage/resources.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"
#include "i18n/change_language.h"
#include "i18n/csv_stream_reader_rt.h"
#include "i18n/mulit_language_manager_text.h"
#include "i18n/mulit_language_manager_wps.h"
#include "tests/support/engine_test.h"

namespace devava {
namespace {

using testing::ElementsAre;

class Localisation : public EngineTest {
 protected:
  // Restarts before it sets the locale and loads, so a loop over locales gives each its own start.
  // Files written beforehand outlast the restart, and the tests below count on that.
  MulitLanguageManagerText& StartIn(std::string_view locale) {
    Restart();
    Device::Instance().SetLocale(locale);
    MulitLanguageManagerText::Instance().Init();
    return MulitLanguageManagerText::Instance();
  }
  void Write(const std::string& name, std::string_view text) { files::Write(data.Path() / name, text); }
};

// Region matters for some languages: "zh_CN" gives TraditionalChinese, but a bare "zh" gives
// English. A locale such as "af_ZA" gives no language at all, an empty name, which differs from
// falling back to English as "xx" does.
TEST_F(Localisation, TheDeviceChoosesTheLanguage) {
  const std::pair<const char*, const char*> cases[] = {
      {"de_AT", "German"},
      {"fi_FI", "English"},
      {"fi", "English"},
      {"hu_HU", "English"},
      {"zh_CN", "TraditionalChinese"},
      {"zh_TW", "TraditionalChinese"},
      {"zh-Hans", "TraditionalChinese"},
      {"zh", "English"},
      {"hi_IN", "English"},
      {"hi", "English"},
      {"ms_MY", "Malay"},
      {"ar_EG", "Arabic"},
      {"nn_NO", "Norwegian"},
      {"nb_NO", "Norwegian"},
      {"nn", "Norwegian"},
      {"da_DK", "Danish"},
      {"nl_NL", "Dutch"},
      {"fr_FR", "French"},
      {"id_ID", "Indonesian"},
      {"it_IT", "Italian"},
      {"pl_PL", "Polish"},
      {"pt_BR", "Portuguese"},
      {"sv_SE", "Swedish"},
      {"tr_TR", "Turkish"},
      {"uk_UA", "Ukrainian"},
      {"ja_JP", "Japanese"},
      {"ko_KR", "Korean"},
      {"th_TH", "Thai"},
      {"vi_VN", "Vietnamese"},
      {"ru_RU", "Russian"},
      {"xx", "English"},
      {"af_ZA", ""},
  };
  for (const auto& [locale, language] : cases) {
    const MulitLanguageManagerText& manager = StartIn(locale);
    EXPECT_EQ(manager.CurrentLanguage(), language) << locale;
    EXPECT_EQ(manager.IsRTL, manager.CurrentLanguage() == "Arabic");
  }
}

// The table's rules, by example: a byte order mark and CRLF endings are dropped, the later of two
// equal keys wins, and a line splits at its first "=", so Title reads "Hallo=Welt". A "#" hides a
// line only in the first column; " #Shown" is an ordinary key, blank included.
TEST_F(Localisation, ATableIsReadLineByLineAndAWidgetShowsItsText) {
  Write("Language/Config.ini", "\xEF\xBB\xBFGerman=other.ini\r\nA=B=C\r\n");
  Write("Language/German.ini",
        "\xEF\xBB\xBFTitle=old\r\n#Hidden=x\r\n #Shown=y\r\nnothing\r\nTitle=Hallo=Welt\r\nN={0} Teile");
  // The list names other.ini for German, yet the texts come from German.ini: the language's name
  // decides the file.
  EXPECT_TRUE(StartIn("de_DE").FinishInit);
  EXPECT_EQ(Localised("Title", "Hello"), "Hallo=Welt");
  EXPECT_EQ(Localised("#Hidden", "default"), "default");
  EXPECT_EQ(Localised(" #Shown", "default"), "y");
  EXPECT_EQ(Localised("N", "{0} pieces", 36), "36 Teile");

  // The component has to be registered before the layout is built, or its tag would have no type
  // to create.
  ComponentRegistry::Instance().Add<ChangeLanguage>();
  const auto label = InstantiateXml(R"(<Object><Text text="Hello"/><ChangeLanguage key="Title" tail=":"/></Object>)");
  EXPECT_EQ(label->Get<ui::Text>()->GetText(), "Hallo=Welt:");
  // A key without a text brings back the text that the layout gave the label, still followed by
  // the tail.
  label->Get<ChangeLanguage>()->ChangeByLanguage("Absent");
  EXPECT_EQ(label->Get<ui::Text>()->GetText(), "Hello:");

  // An empty key is stored as it is, and the label goes on showing "Hello:", not "Bye".
  label->Get<ChangeLanguage>()->SetData("", "Bye");
  EXPECT_EQ(label->Get<ui::Text>()->GetText(), "Hello:");
  EXPECT_EQ(label->Get<ChangeLanguage>()->ChangeText_Key, "");

  // Spanish is not in the list written above, so translation is switched off and lookups return
  // their defaults.
  EXPECT_TRUE(StartIn("es_ES").NoUseMulitLanguage);
  EXPECT_EQ(Localised("Title", "Hello"), "Hello");
}

TEST_F(Localisation, APictureKeyNamesItsPathInTheTable) {
  Write("Language/Config.ini", "German=German.ini");
  Write("Language/German.ini", "Flag=Themes/Dark/BG\nLost=No/Such/Picture");
  StartIn("de_DE");
  ComponentRegistry::Instance().Add<ChangeLanguage>();
  const auto picture = InstantiateXml(R"(<Object><RawImage/><ChangeLanguage imageKey="Flag"/></Object>)");
  const auto texture = [&] { return picture->Get<ui::RawImage>()->texture; };
  EXPECT_EQ(texture(), resources::LoadTexture("Themes/Dark/BG"));
  // A key that the table lacks is taken as the picture's path itself. "Lost" is in the table but
  // leads to no picture, so the texture is cleared rather than left as it was.
  picture->Get<ChangeLanguage>()->ChangeByLanguage({}, "Themes/Light/BG");
  EXPECT_EQ(texture(), resources::LoadTexture("Themes/Light/BG"));
  picture->Get<ChangeLanguage>()->ChangeByLanguage({}, "Lost");
  EXPECT_FALSE(texture());
}

TEST_F(Localisation, TheSpreadsheetMayQuoteCommasQuotesAndLineBreaks) {
  Write("jigsawtranslate.csv", "Key,English,German\nA,\"one, \"\"two\"\"\",\"eins\nzwei\"\nB,short\n");
  // The header is kept out of rows, so rows[0] is the line of A. The line break inside quotes
  // comes back as CRLF, though the file has a bare LF.
  EXPECT_THAT(CsvStreamReader_RT(data.Path() / "jigsawtranslate.csv").rows[0],
              ElementsAre("A", "one, \"two\"", "eins\r\nzwei"));
  Device::Instance().SetLocale("de");
  EXPECT_EQ(MulitLanguageManagerWps::Instance().GetStringByID("A"), "eins\r\nzwei");
  // B has no German cell, and the lookup returns the key itself, not the English "short".
  EXPECT_EQ(MulitLanguageManagerWps::Instance().GetStringByID("B"), "B");

  // The spreadsheet keeps to its own shorter list of languages: Norwegian, Polish and Chinese read English there.
  Write("jigsawtranslate.csv", "Key,English,Norwegian,nn,Polish,TraditionalChinese,zh_Hans\nA,en,no,nn,pl,zh,hans\n");
  // The sheet does have columns for these languages, so reading "en" shows that the manager passes
  // them over, not that they are absent.
  for (const char* locale : {"nn_NO", "pl_PL", "zh_CN"}) {
    Device::Instance().SetLocale(locale);
    MulitLanguageManagerWps::Instance().Init();
    EXPECT_EQ(MulitLanguageManagerWps::Instance().GetStringByID("A"), "en") << locale;
  }

  Write("broken.csv", "Key,English\nA,\"never closed\n");
  EXPECT_THROW(CsvStreamReader_RT(data.Path() / "broken.csv"), std::runtime_error);
}

TEST_F(Localisation, AListOrSheetThatCannotBeReadIsLoggedWithItsFileAndWhy) {
  Device::Instance().SetLocale("de_DE");
  MulitLanguageManagerWps::Instance().Init();
  EXPECT_THAT(logLines,
              testing::Contains(testing::AllOf(testing::HasSubstr("LoadLanguageConfig:csvStreamReader == null"),
                                               testing::HasSubstr("jigsawtranslate.csv: "))));

  // Before the start the player's list is passed over, and the packaged one read instead.
  Write("Language/Config.ini", "German=German.ini\nGerman=German.ini");
  MulitLanguageManagerText::Instance().ReadTableBeforeTheStart();
  EXPECT_THAT(
      logLines,
      testing::Contains(testing::HasSubstr("Language/Config.ini is passed over: the language German is listed twice")));
  // Any text other than the default shows that the packaged table was loaded.
  EXPECT_NE(MulitLanguageManagerText::Instance().GetStringByID("Game_Loading_Retry", "Retry"), "Retry");
}

// Quotes are unwrapped only around a cell that opens with one: "x""y" in quotes becomes x"y, while
// a bare x""y keeps both marks. A comma at the end of a row adds an empty cell, and a cell of just
// two quotes stays as those two characters.
TEST_F(Localisation, TheSpreadsheetUnquotesByItsOwnRules) {
  const std::pair<std::string_view, std::vector<std::string>> cases[] = {
      {R"(A,"")", {"A", R"("")"}},           {R"(A,""x)", {"A", R"(")"}},     {R"(A,"x""y",z)", {"A", R"(x"y)", "z"}},
      {R"(A,"a,b,c",)", {"A", "a,b,c", ""}}, {R"(A,x""y)", {"A", R"(x""y)"}},
  };
  for (const auto& [row, cells] : cases) {
    Write("sheet.csv", fmt::format("Key,English\n{}\n", row));
    EXPECT_EQ(CsvStreamReader_RT(data.Path() / "sheet.csv").rows.at(0), cells) << row;
  }

  // Text after a closing quote and a quote left open at the end of the file fail with different
  // messages, matched in full.
  const std::pair<std::string_view, std::string_view> failures[] = {
      {"Key,English\nA,\"ab\"c\n", "数据格式有问题"},
      {"Key,English\nA,\"open\n", "CSV文件的格式有错误"},
  };
  for (const auto& [text, failure] : failures) {
    Write("sheet.csv", text);
    EXPECT_THAT([&] { CsvStreamReader_RT(data.Path() / "sheet.csv"); },
                testing::ThrowsMessage<std::runtime_error>(testing::StrEq(failure)))
        << text;
  }
  EXPECT_THAT([] { CsvStreamReader_RT(""); },
              testing::ThrowsMessage<std::runtime_error>(testing::StrEq("请指定要载入的CSV文件名")));
  EXPECT_THAT([&] { CsvStreamReader_RT(data.Path() / "none.csv"); },
              testing::ThrowsMessage<std::runtime_error>(testing::StrEq("指定的CSV文件不存在")));
}

}  // namespace
}  // namespace devava
