#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>

#include <tsl/ordered_map.h>

#include "engine/core/event.h"
#include "engine/core/singleton.h"
#include "engine/core/strings.h"
#include "i18n/language_key.h"

namespace devava {

/// Localised texts, from the table of the device's language in the data folder. It reads language and table again
/// whenever the game regains the focus.
class MulitLanguageManagerText : public Singleton<MulitLanguageManagerText> {
 public:
  /// From language name to file name.
  using LanguageList = tsl::ordered_map<std::string, std::string>;

  static constexpr std::string_view LangData = "Language";
  static constexpr std::string_view LangConfig = "Config.ini";
  static constexpr std::string_view defaultLang = "English";

  static MulitLanguageManagerText& Instance();

  /// Chooses the language and loads its table, unless localisation is off.
  void Init();
  /// Until the start has loaded a table, reads the one of the device's language for the texts asked meanwhile, as by
  /// a game that closes within its first second: from the data folder, or else the packaged one that the start copies
  /// there. It changes nothing else, so the start's own `Init` runs as before.
  void ReadTableBeforeTheStart();

  /// The table's text, or else the caller's wording.
  std::string GetStringByID(std::string_view key, std::string_view DefaultString) const;
  /// The table's text of a key, if it has one and localisation is on; a missing key is not a fault here.
  const std::string* Find(const std::string& key) const;

  /// A name that `HaveLanguage` does not accept gives `defaultLang`.
  void SetLang(std::string_view language);
  static bool HaveLanguage(std::string_view language);
  const std::string& CurrentLanguage() const { return currentLanguageType; }
  bool isLanguage_Hindi() const { return currentLanguageType == "Hindi"; }

  /// The language list of the data folder; empty when there is none. A line whose file name is not a plain one, such
  /// as "../x", is skipped, and said once. Throws when it names a language twice.
  static LanguageList ReadLanguageList();
  static LanguageList ReadLanguageList(const std::filesystem::path& folder);
  /// A name of a file in the folder itself: no folder part, and neither "." nor "..".
  static bool IsPlainFileName(std::string_view name);
  /// Empty for a language that is not listed.
  std::filesystem::path GetLanguageResPath(const std::string& language) const;

  // These three are never cleared.
  /// A table has yielded a text.
  bool FinishInit = false;
  /// The device's language is Arabic. Text widgets shape and order it by themselves.
  bool IsRTL = false;
  /// Localisation is off: every text shows its default wording.
  bool NoUseMulitLanguage = false;

  /// `ChangeLanguage` widgets listen to this; the game itself never raises it.
  Event<> onEvent_ChangeLanguage;

 private:
  void GetSystemLanguage_STCN();
  void LoadLanguageRes();
  /// Lines of a key, "=", and a text; lines starting with "#" are comments.
  static std::unordered_map<std::string, std::string> ReadTable(std::string_view text);

  LanguageList dicConfig;
  std::unordered_map<std::string, std::string> dicStrDef;
  std::string currentLanguageType;
  bool RegistFocus = false;
  /// The list's lines that were skipped and said so.
  std::set<std::string> refusedLines;
};

/// The text of a key in the player's language, with values in place of its "{0}", "{1}" and so on.
template <class... Values>
std::string Localised(std::string_view key, std::string_view defaultWording, const Values&... values) {
  return strings::Fill(MulitLanguageManagerText::Instance().GetStringByID(key, defaultWording), values...);
}

}  // namespace devava
