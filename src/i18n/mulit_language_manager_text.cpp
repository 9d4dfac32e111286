/*
 * Holds the texts of the language in use and finds them by key. Init chooses the language, sets
 * mirroring and fonts, reads the language list into dicConfig and then the language's table into
 * dicStrDef. ReadTableBeforeTheStart can fill dicStrDef earlier, for texts needed before Init.
 * NoUseMulitLanguage makes look-ups give the default or null, and FinishInit records that Init has
 * loaded a table, after which a resume runs Init again.
 */
#include "i18n/mulit_language_manager_text.h"

#include "app/debug_my.h"
#include "app/focus_listen.h"
#include "engine/core/device.h"
#include "engine/storage/files.h"
#include "engine/storage/folders.h"
#include "engine/text/fonts.h"
#include "engine/ui/mirror.h"
#include "i18n/device_language.h"

namespace devava {

MulitLanguageManagerText& MulitLanguageManagerText::Instance() {
  MulitLanguageManagerText& manager = Singleton::Instance();
  // The exchange lets only one call subscribe. While there is no FocusListen the flag is not
  // touched, so a later call tries again.
  if (const Handle<FocusListen> focus = FocusListen::Instance(); focus && !std::exchange(manager.RegistFocus, true)) {
    // Not before the start has loaded a table once: until then the data folder may hold no language list, and reading
    // none would turn localisation off for the whole run.
    focus->onEvent_Resume.Add(&manager, [&manager] {
      if (manager.FinishInit) manager.Init();
    });
  }
  return manager;
}

void MulitLanguageManagerText::Init() {
  if (NoUseMulitLanguage) return DeBug_My::Log("MulitLanguageManagerText Init NoUseMulitLanguage  ==true");
  // Goes first, because the next lines read the IsRTL and currentLanguageType that it sets.
  GetSystemLanguage_STCN();
  ui::Mirror::SetRightToLeft(IsRTL);
  Fonts::Instance().SetLanguage(LanguageTag(currentLanguageType));
  dicConfig = ReadLanguageList();
  LoadLanguageRes();
}

std::string MulitLanguageManagerText::GetStringByID(std::string_view key, std::string_view DefaultString) const {
  if (NoUseMulitLanguage || key.empty()) return std::string(DefaultString);
  // An entry with nothing after its "=" counts as found and gives an empty text, not the default.
  if (const auto found = dicStrDef.find(std::string(key)); found != dicStrDef.end()) return found->second;
  logging::Warning("No multi language data. Target Language: {}, Word: {}  DefaultString:{}", currentLanguageType, key,
                   DefaultString);
  return std::string(DefaultString);
}

const std::string* MulitLanguageManagerText::Find(const std::string& key) const {
  if (NoUseMulitLanguage) return nullptr;
  // The pointer leads into dicStrDef and is valid only until the table is next replaced, which a
  // resume can do.
  const auto found = dicStrDef.find(key);
  return found != dicStrDef.end() ? &found->second : nullptr;
}

void MulitLanguageManagerText::SetLang(std::string_view language) {
  currentLanguageType = HaveLanguage(language) ? language : defaultLang;
  DeBug_My::Log("SetLang currentLanguageType:{}   SetLang:{}", currentLanguageType, language);
}

bool MulitLanguageManagerText::HaveLanguage(std::string_view language) {
  constexpr std::string_view kAccepted[] = {"Arabic",  "Danish",    "Dutch",      "English", "French",
                                            "German",  "Hindi",     "Indonesian", "Italian", "Japanese",
                                            "Korean",  "Malay",     "Norwegian",  "Polish",  "Portuguese",
                                            "Russian", "Spanish",   "Swedish",    "Thai",    "TraditionalChinese",
                                            "Turkish", "Ukrainian", "Vietnamese", "zh_Hans", "zh_Hant"};
  return std::ranges::find(kAccepted, language) != std::end(kAccepted);
}

void MulitLanguageManagerText::GetSystemLanguage_STCN() {
  if (const auto name = DeviceLanguageName()) {
    SetLang(*name);
    if (*name == "Arabic") IsRTL = true;
  }
  DeBug_My::Log("GetAndroidSystemLanguage:{}", Device::Instance().Language());
}

// The start copies each listed file from the packaged folder into the data folder, so a name that leads elsewhere
// would reach outside both.
MulitLanguageManagerText::LanguageList MulitLanguageManagerText::ReadLanguageList() {
  return ReadLanguageList(Folders::Data() / LangData);
}

MulitLanguageManagerText::LanguageList MulitLanguageManagerText::ReadLanguageList(const std::filesystem::path& folder) {
  LanguageList list;
  for (const std::string& line : strings::Lines(files::Read(folder / LangConfig).value_or(""))) {
    const std::vector<std::string> parts = strings::Split(line, '=');
    if (parts.size() != 2) continue;
    if (!IsPlainFileName(parts[1])) {
      // The list is read again at each resume, and insert succeeds only the first time, so a line
      // is warned of once.
      if (Singleton::Instance().refusedLines.insert(line).second) {
        logging::Warning("{} lists \"{}\", which is no plain file name; the line is skipped", LangConfig, line);
      }
      continue;
    }
    if (!list.emplace(parts[0], parts[1]).second) {
      // Init passes this on to its caller, while ReadTableBeforeTheStart logs it and tries the
      // next folder.
      throw std::runtime_error("the language " + parts[0] + " is listed twice");
    }
  }
  return list;
}

bool MulitLanguageManagerText::IsPlainFileName(std::string_view name) {
  // The length 3 is given because a view of the bare literal would end before the \0 and leave
  // that character out of the search.
  return !name.empty() && name != "." && name != ".." && name.find_first_of(std::string_view("/\\\0", 3)) == name.npos;
}

std::filesystem::path MulitLanguageManagerText::GetLanguageResPath(const std::string& language) const {
  if (language.empty() || !dicConfig.contains(language)) return {};
  // The file goes by the language's name, as "German" gives German.ini, and not by the value in
  // the list.
  return Folders::Data() / LangData / (language + ".ini");
}

void MulitLanguageManagerText::LoadLanguageRes() {
  dicStrDef.clear();
  if (!dicConfig.contains(currentLanguageType)) {
    // Init returns at once from now on, so a resume does not read the list again.
    NoUseMulitLanguage = true;
    return;
  }
  const std::filesystem::path file = GetLanguageResPath(currentLanguageType);
  const auto table = files::Read(file);
  if (!table && files::Exists(file)) DeBug_My::LogError("LoadLanguageRes:{} cannot be read", file.string());
  dicStrDef = ReadTable(table.value_or(""));
  // After an empty table the flag stays as it was, so resumes do not run Init before a first load
  // has succeeded.
  if (!dicStrDef.empty()) FinishInit = true;
}

std::unordered_map<std::string, std::string> MulitLanguageManagerText::ReadTable(std::string_view text) {
  std::unordered_map<std::string, std::string> table;
  for (const std::string& line : strings::Lines(text)) {
    const size_t equals = line.find('=');
    if (equals == std::string::npos || line.starts_with('#')) continue;
    // Only the first "=" divides, so "a=b=c" stores "b=c" under "a". A repeated key takes its last
    // text.
    table[line.substr(0, equals)] = line.substr(equals + 1);
  }
  return table;
}

void MulitLanguageManagerText::ReadTableBeforeTheStart() {
  if (FinishInit || NoUseMulitLanguage || !dicStrDef.empty()) return;
  std::string language(defaultLang);
  // The choice stays in a local variable; currentLanguageType, mirroring and fonts are left to
  // Init.
  if (const auto name = DeviceLanguageName(); name && HaveLanguage(*name)) language = *name;
  // The data folder has precedence, and the packaged one serves while the first yields no texts.
  for (const std::filesystem::path& folder : {Folders::Data() / LangData, Folders::Packaged() / LangData}) {
    try {
      if (!ReadLanguageList(folder).contains(language)) continue;
    } catch (const std::runtime_error& error) {
      DeBug_My::LogError("ReadTableBeforeTheStart: the language list {} is passed over: {}",
                         (folder / LangConfig).string(), error.what());
      continue;
    }
    dicStrDef = ReadTable(files::Read(folder / (language + ".ini")).value_or(""));
    if (!dicStrDef.empty()) return;
  }
}

}  // namespace devava
