/*
 * Holds the packaged language tables to a common standard. Config.ini gives the languages and
 * their files, and English.ini serves as the model for keys and placeholders. Plural forms are
 * lifted out of a table first and judged by ICU's rules, since languages differ in how many they
 * need; the remaining keys must match English one for one. Further tests look at the script and
 * spelling of the texts, their glyphs, and the keys that layouts refer to.
 */
#include <algorithm>
#include <cctype>
#include <cstring>
#include <map>
#include <memory>
#include <optional>
#include <set>

#include <gmock/gmock.h>
#include <unicode/locid.h>
#include <unicode/plurrule.h>
#include <unicode/unistr.h>

#include "engine/core/strings.h"
#include "engine/scene/layout_element.h"
#include "engine/storage/files.h"
#include "engine/storage/folders.h"
#include "engine/text/fonts.h"
#include "engine/text/rich_text.h"
#include "i18n/locale_forms.h"
#include "tests/support/engine_test.h"

namespace devava {
namespace {

using Table = std::map<std::string, std::string>;
using PackagedLanguages = EngineTest;

// Stricter than the game's own reader: a line without "=" or a repeated key fails the test, where
// the game would skip the one and let the later of the other win. Only the first "=" splits, so a
// text may contain more.
Table ReadTable(const std::string& file) {
  Table table;
  for (const std::string& line : strings::Lines(files::Read(Folders::Packaged() / "Language" / file).value())) {
    if (line.empty() || line.starts_with('#')) continue;
    const size_t equals = line.find('=');
    EXPECT_TRUE(equals != line.npos && table.emplace(line.substr(0, equals), line.substr(equals + 1)).second)
        << file << " has no key, or one that it had already, in: " << line;
  }
  return table;
}

// IcuLocaleOf turns the game's name for a language into one that ICU knows. The rules are
// allocated by ICU for the caller, hence the owning pointer.
std::unique_ptr<icu::PluralRules> PluralRulesOf(std::string_view language) {
  UErrorCode status = U_ZERO_ERROR;
  std::unique_ptr<icu::PluralRules> rules(
      icu::PluralRules::forLocale(icu::Locale(IcuLocaleOf(language).c_str()), status));
  EXPECT_TRUE(U_SUCCESS(status)) << language;
  return rules;
}

/// The plural categories of a language, by ICU's rules: "one" and "other" for English.
std::set<std::string> PluralCategories(std::string_view language) {
  UErrorCode status = U_ZERO_ERROR;
  const std::unique_ptr<icu::StringEnumeration> keywords(PluralRulesOf(language)->getKeywords(status));
  std::set<std::string> categories;
  while (const char* keyword = keywords->next(nullptr, status)) categories.insert(keyword);
  EXPECT_TRUE(U_SUCCESS(status)) << language;
  return categories;
}

/// Whether a plural category of a language holds a single whole count, as Arabic's "one" and "two" do, so that its
/// text may say the count in words ("يومين") in place of the figure.
bool HoldsOneCount(std::string_view language, const std::string& category) {
  const std::unique_ptr<icu::PluralRules> rules = PluralRulesOf(language);
  const icu::UnicodeString keyword = icu::UnicodeString::fromUTF8(category);
  int counts = 0;
  // Adds one for each match over 0 to 1000. English "one" holds just 1 and passes; Russian "one"
  // also holds 21, 31 and so on, so its text must show the figure.
  for (int32_t count = 0; count <= 1000; ++count) counts += rules->select(count) == keyword;
  return counts == 1;
}

/// A count's keys are its base and "_" and a plural category: "Banner_Puzzles_Count_other" and the rest.
std::optional<std::string> CountBase(const std::string& key) {
  // The ending alone does not prove that a key is a count, as an ordinary key may end in "_one"
  // too; TakeCounts also asks for the "_other" form.
  for (const char* category : {"_zero", "_one", "_two", "_few", "_many", "_other"}) {
    if (key.ends_with(category)) return key.substr(0, key.size() - std::strlen(category));
  }
  return std::nullopt;
}

/// Counts whose figure is drawn apart, above the word: their texts are the word alone.
const std::set<std::string> kWordsUnderAFigure = {"Home_SelectionDifficulty_Item_Pieces"};

/// Takes the keys of counts out of a table, as a map from base to the categories that it has.
std::map<std::string, std::set<std::string>> TakeCounts(Table& table, std::string_view language) {
  std::map<std::string, std::set<std::string>> counts;
  // Keys are gathered here and erased after the loop. Erasing inside it would invalidate the
  // iterator, and would also lose forms: "_other" sorts before "_two" and "_zero", which would
  // then no longer find it and would stay in the table as ordinary keys.
  std::vector<std::string> keys;
  for (const auto& [key, text] : table) {
    const auto base = CountBase(key);
    if (!base || !table.contains(*base + "_other")) continue;
    // The extra 1 steps over the underscore, leaving "few" from "_few", the spelling that ICU
    // uses.
    const std::string category = key.substr(base->size() + 1);
    if (kWordsUnderAFigure.contains(*base)) {
      EXPECT_FALSE(strings::Contains(text, "{0}")) << key << " shows the figure a second time";
    } else {
      // A form may leave out the figure only if it stands for one count; otherwise the player
      // could not tell 2 from 3.
      EXPECT_TRUE(strings::Contains(text, "{0}") || HoldsOneCount(language, category))
          << key << " does not show its count";
    }
    counts[*base].insert(category);
    keys.push_back(key);
  }
  for (const std::string& key : keys) table.erase(key);
  return counts;
}

TEST_F(PackagedLanguages, EveryTableHasTheEnglishKeysAndTheirValues) {
  Table english = ReadTable("English.ini");
  const auto englishCounts = TakeCounts(english, "English");
  // Without this, a change in how counts are recognised could leave the loop below with nothing to
  // compare.
  EXPECT_FALSE(englishCounts.empty());
  for (const auto& [language, file] : ReadTable("Config.ini")) {
    EXPECT_EQ(file, language + ".ini");
    // Not const, because TakeCounts removes the plural forms and the lookups below may add
    // entries.
    Table table = ReadTable(file);
    // A count has a text for each plural category of the language, and no other.
    const auto counts = TakeCounts(table, language);
    for (const auto& [base, categories] : englishCounts) {
      // The sets must be equal, so both a missing form and a needless one fail. Polish needs one,
      // few, many and other where English has one and other; a base that is absent compares as an
      // empty set.
      EXPECT_EQ(counts.contains(base) ? counts.at(base) : std::set<std::string>{}, PluralCategories(language))
          << file << ": " << base;
    }
    EXPECT_EQ(counts.size(), englishCounts.size()) << file << " has counts that English lacks";
    for (const auto& [key, text] : english) {
      // Looking up a missing key with [] adds it with an empty text, which fails here. After the
      // loop the table thus holds all the English keys, so a difference in size further down can
      // only come from extra ones.
      EXPECT_FALSE(table[key].empty()) << file << " lacks " << key;
      for (const char* value : {"{0}", "{1}", "{2}"}) {
        // A placeholder must be in both texts or in neither: a lost one hides a value, and an
        // added one would have nothing to fill it.
        EXPECT_EQ(strings::Contains(table[key], value), strings::Contains(text, value)) << file << ": " << key;
      }
    }
    EXPECT_EQ(table.size(), english.size()) << file << " has keys that English lacks";
  }
}

// Works on bytes: in the C locale only A to Z and a to z count, not "ü" or Cyrillic. The parameter
// is unsigned because isalpha is undefined for negative values, which the bytes of UTF-8 can be as
// plain char.
bool HasLatinLetter(std::string_view text) {
  return std::ranges::any_of(text, [](unsigned char c) { return std::isalpha(c); });
}

// A range of code points, both ends included.
struct Script {
  char32_t first = 0;
  char32_t last = 0;
};

bool HasLetterOf(std::string_view text, Script script) {
  return std::ranges::any_of(strings::ToCodePoints(text),
                             [&](char32_t code) { return code >= script.first && code <= script.last; });
}

TEST_F(PackagedLanguages, TranslatedTablesHoldNoEnglishCopies) {
  struct Translation {
    /// Names and loanwords that the language writes as English does, beside the game's name.
    std::set<std::string> sameAsEnglish;
    /// A text with Latin letters holds letters of the language's own script too.
    std::optional<Script> script;
  };
  // Japanese is tested for kana rather than ideographs, so a text of Latin letters and ideographs
  // alone does not pass for it.
  const Script kana{0x3041, 0x30FF};
  const Script ideographs{0x4E00, 0x9FFF};
  const Script cyrillic{0x0400, 0x04FF};
  const std::map<std::string, Translation> translations = {
      {"German.ini", {{"Feedback", "Puzzles", "EVENT", "Rotation", "{0} Puzzle", "{0} Puzzles"}}},
      {"French.ini", {{"Rotation"}}},
      {"Dutch.ini", {{"Perfect!", "Feedback"}}},
      {"Danish.ini", {{"Rotation", "Start", "Feedback", "Send", "EVENT"}}},
      {"Norwegian.ini", {{"Start", "Send", "EVENT"}}},
      {"Swedish.ini", {{"Rotation", "Feedback"}}},
      {"Russian.ini", {{}, cyrillic}},
      {"Ukrainian.ini", {{}, cyrillic}},
      {"Arabic.ini", {{}, Script{0x0600, 0x06FF}}},
      {"Japanese.ini", {{"NEW"}, kana}},
      {"Korean.ini", {{"NEW"}, Script{0xAC00, 0xD7A3}}},
      {"TraditionalChinese.ini", {{}, ideographs}},
      {"zh_Hant.ini", {{}, ideographs}},
      {"zh_Hans.ini", {{}, ideographs}},
      {"Thai.ini", {{}, Script{0x0E00, 0x0E7F}}},
      {"Hindi.ini", {{}, Script{0x0900, 0x097F}}},
  };
  const Table english = ReadTable("English.ini");
  for (const auto& [language, file] : ReadTable("Config.ini")) {
    if (file == "English.ini") continue;
    // A language without an entry, such as Polish, gets no exceptions but the game's name, and no
    // script, since it writes in Latin letters itself.
    Translation translation = translations.contains(file) ? translations.at(file) : Translation{};
    translation.sameAsEnglish.insert("Devava Puzzle");
    for (const auto& [key, text] : ReadTable(file)) {
      // A text without Latin letters cannot be an English copy, so figures, signs and texts wholly
      // in another script are left out.
      if (translation.sameAsEnglish.contains(text) || !HasLatinLetter(text)) continue;
      // Forms such as "_few" have no English counterpart and are compared with an empty text,
      // which cannot match because the text has a letter by now.
      EXPECT_NE(text, english.contains(key) ? english.at(key) : "") << file << " copies the English text of " << key;
      if (translation.script) EXPECT_TRUE(HasLetterOf(text, *translation.script)) << file << ": " << key;
    }
  }
}

TEST_F(PackagedLanguages, TheChineseTablesAreWrittenInTheirOwnCharacters) {
  // Characters that differ between the two forms, each pair written Traditional then Simplified.
  const std::pair<std::string, std::string> forms[] = {{"圖", "图"}, {"幣", "币"}, {"關", "关"}, {"獎", "奖"}};
  for (const char* file : {"TraditionalChinese.ini", "zh_Hant.ini", "zh_Hans.ini"}) {
    const bool simplified = std::string_view(file) == "zh_Hans.ini";
    // The texts are joined because a single one need not contain these characters; the table as a
    // whole must have each in its own form and none in the other.
    std::string all;
    for (const auto& [key, text] : ReadTable(file)) all += text;
    for (const auto& [traditional, simple] : forms) {
      EXPECT_TRUE(strings::Contains(all, simplified ? simple : traditional)) << file << ": " << traditional;
      EXPECT_FALSE(strings::Contains(all, simplified ? traditional : simple)) << file << ": " << simple;
    }
  }
}

TEST_F(PackagedLanguages, UkrainianWritesTheApostropheInsideAWordAsALetter) {
  // "Превʼю" and "розімʼяти" take the modifier letter, which breaks no word; never the quote mark or the typewriter's.
  const auto cyrillic = [](char32_t code) { return code >= 0x0400 && code <= 0x04FF; };
  for (const auto& [key, text] : ReadTable("Ukrainian.ini")) {
    const std::u32string codes = strings::ToCodePoints(text);
    // Starts at 1 and stops one short of the end, so that both neighbours exist. Texts of fewer
    // than three characters skip the loop, and writing i + 1 on the left avoids subtracting from a
    // size of zero.
    for (size_t i = 1; i + 1 < codes.size(); ++i) {
      const bool betweenLetters = cyrillic(codes[i - 1]) && cyrillic(codes[i + 1]);
      EXPECT_FALSE(betweenLetters && (codes[i] == U'\'' || codes[i] == U'\u2019')) << key << ": " << text;
    }
  }
}

TEST_F(PackagedLanguages, EveryCharacterThatTheGameDrawsHasAGlyph) {
  for (const auto& [language, file] : ReadTable("Config.ini")) {
    for (const auto& [key, text] : ReadTable(file)) {
      // Reminders are shown by the system, in its own fonts.
      if (key.starts_with("Notification_")) continue;
      std::vector<Fonts::Character> characters;
      for (const StyledCharacter& character : ReadCharacters(text, true)) characters.push_back({character.code});
      // Both weights are shaped, as a character found in one face may be missing from the other.
      for (const bool bold : {false, true}) {
        for (Fonts::Character& character : characters) character.bold = bold;
        for (const Fonts::ShapedGlyph& glyph : Fonts::Instance().Shape(characters)) {
          EXPECT_NE(glyph.id.index, 0u) << file << ": " << key << " has no glyph for U+" << std::hex
                                        << static_cast<uint32_t>(characters[glyph.character].code);
        }
      }
    }
  }
}

// The root locale keeps the result the same whatever the process's language, and ICU also lowers
// letters beyond ASCII, such as Cyrillic.
std::string Lower(const std::string& text) {
  std::string lower;
  return icu::UnicodeString::fromUTF8(text).toLower(icu::Locale::getRoot()).toUTF8String(lower);
}

TEST_F(PackagedLanguages, EachHomeTabIsNamedAsItsPageIs) {
  // The tab's label is the page's title, or the word of it that names the page.
  const std::pair<const char*, const char*> tabs[] = {{"Home_All_BottomButton_Daily", "Home_Daily_Title"},
                                                      {"Home_All_BottomButton_MyPuzzles", "Home_MyPuzzles_Title"},
                                                      {"Home_All_BottomButton_Categories", "Home_Categories_Title"}};
  for (const auto& [language, file] : ReadTable("Config.ini")) {
    Table table = ReadTable(file);
    for (const auto& [tab, page] : tabs) {
      // The match ignores case and goes one way: the title may say more than the tab, but the
      // tab's label must appear in it unbroken.
      EXPECT_TRUE(strings::Contains(Lower(table[page]), Lower(table[tab])))
          << file << ": the tab " << table[tab] << " opens " << table[page];
    }
  }
}

void ExpectKeysIn(const Table& table, const LayoutElement& element) {
  // A ChangeLanguage without a key, or with an empty one, is allowed, since it may set only a
  // picture.
  if (const std::string* key = element.tag == "ChangeLanguage" ? element.Find("key") : nullptr; key && !key->empty()) {
    EXPECT_TRUE(table.contains(*key)) << element.where << ": no text for " << *key;
  }
  for (const LayoutElement& child : element.children) ExpectKeysIn(table, child);
}

// Checking English is enough, because another test here holds the other tables to the same keys.
// The table is kept whole, with its plural forms, so a layout may name one of those directly.
TEST_F(PackagedLanguages, EveryKeyOfALayoutHasAText) {
  const Table english = ReadTable("English.ini");
  for (const auto& entry : std::filesystem::recursive_directory_iterator(Folders::Assets() / "layouts")) {
    if (entry.path().extension() != ".xml") continue;
    ExpectKeysIn(english, ParseXml(files::Read(entry.path()).value(), entry.path().string()));
  }
}

}  // namespace
}  // namespace devava
