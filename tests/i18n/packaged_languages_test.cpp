#include <algorithm>
#include <cctype>
#include <map>
#include <set>

#include <gmock/gmock.h>

#include "engine/core/strings.h"
#include "engine/scene/layout_element.h"
#include "engine/storage/files.h"
#include "engine/storage/folders.h"
#include "tests/support/engine_test.h"

namespace devava {
namespace {

using Table = std::map<std::string, std::string>;
using PackagedLanguages = EngineTest;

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

TEST_F(PackagedLanguages, EveryTableHasTheEnglishKeysAndTheirValues) {
  const Table english = ReadTable("English.ini");
  for (const auto& [language, file] : ReadTable("Config.ini")) {
    EXPECT_EQ(file, language + ".ini");
    Table table = ReadTable(file);
    for (const auto& [key, text] : english) {
      EXPECT_FALSE(table[key].empty()) << file << " lacks " << key;
      for (const char* value : {"{0}", "{1}", "{2}"}) {
        EXPECT_EQ(strings::Contains(table[key], value), strings::Contains(text, value)) << file << ": " << key;
      }
    }
    EXPECT_EQ(table.size(), english.size()) << file << " has keys that English lacks";
  }
}

bool HasLatinLetter(std::string_view text) {
  return std::ranges::any_of(text, [](unsigned char c) { return std::isalpha(c); });
}
// Letters of the Arabic block, U+0600 to U+06FF, begin with one of these bytes in UTF-8.
bool HasArabicLetter(std::string_view text) {
  return std::ranges::any_of(text, [](char c) { return c >= '\xD8' && c <= '\xDB'; });
}

TEST_F(PackagedLanguages, TranslatedTablesHoldNoEnglishCopies) {
  // Beside the game's name, the loanwords that a language writes as English does.
  const std::map<std::string, std::set<std::string>> sameAsEnglish = {
      {"German.ini", {"Feedback", "Puzzles", "EVENT", "Rotation"}},
      {"French.ini", {"Rotation"}},
      {"Dutch.ini", {"Perfect!"}},
      {"Danish.ini", {"Rotation", "Start", "Feedback", "Send", "EVENT"}},
      {"Norwegian.ini", {"Start", "Send", "EVENT"}},
      {"Swedish.ini", {"Rotation", "Feedback"}},
  };
  const Table english = ReadTable("English.ini");
  for (const auto& [language, file] : ReadTable("Config.ini")) {
    if (file == "English.ini") continue;
    std::set<std::string> allowed = sameAsEnglish.contains(file) ? sameAsEnglish.at(file) : std::set<std::string>{};
    allowed.insert("Devava Puzzle");
    for (const auto& [key, text] : ReadTable(file)) {
      if (allowed.contains(text) || !HasLatinLetter(text)) continue;
      EXPECT_NE(text, english.contains(key) ? english.at(key) : "") << file << " copies the English text of " << key;
      if (file == "Arabic.ini") EXPECT_TRUE(HasArabicLetter(text)) << file << " has no Arabic text for " << key;
    }
  }
}

void ExpectKeysIn(const Table& table, const LayoutElement& element) {
  if (const std::string* key = element.tag == "ChangeLanguage" ? element.Find("key") : nullptr; key && !key->empty()) {
    EXPECT_TRUE(table.contains(*key)) << element.where << ": no text for " << *key;
  }
  for (const LayoutElement& child : element.children) ExpectKeysIn(table, child);
}

TEST_F(PackagedLanguages, EveryKeyOfALayoutHasAText) {
  const Table english = ReadTable("English.ini");
  for (const auto& entry : std::filesystem::recursive_directory_iterator(Folders::Assets() / "layouts")) {
    if (entry.path().extension() != ".xml") continue;
    ExpectKeysIn(english, ParseXml(files::Read(entry.path()).value(), entry.path().string()));
  }
}

}  // namespace
}  // namespace devava
