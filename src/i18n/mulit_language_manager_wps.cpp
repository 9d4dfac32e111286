/*
 * Loads one language's column of a spreadsheet into a map from key to text, and answers lookups
 * from that map. A lookup that finds the map empty runs the load itself, so callers need not call
 * `Init` first.
 */
#include "i18n/mulit_language_manager_wps.h"

#include "app/debug_my.h"
#include "engine/storage/folders.h"
#include "i18n/csv_stream_reader_rt.h"
#include "i18n/device_language.h"

namespace devava {
namespace {

constexpr std::string_view kFallback = "English";
constexpr std::string_view kAccepted[] = {"Arabic",     "Dutch",   "English",  "French",   "German",     "Hindi",
                                          "Indonesian", "Italian", "Japanese", "Korean",   "Portuguese", "Russian",
                                          "Spanish",    "Thai",    "Turkish",  "Ukrainian"};

}  // namespace

void MulitLanguageManagerWps::Init() {
  const std::string_view name = DeviceLanguageName().value_or(kFallback);
  // A device language outside the accepted list falls back: "Polish" becomes "English".
  currentLanguageType = std::ranges::count(kAccepted, name) ? name : kFallback;
  dicStrDef.clear();
  const std::filesystem::path file = Folders::Data() / kFileName;
  try {
    const CsvStreamReader_RT sheet(file);
    // If no header matches, `find` gives the end, so `column` equals the header count and the test
    // below skips every row.
    const size_t column = std::ranges::find(sheet.columns, currentLanguageType) - sheet.columns.begin();
    for (const std::vector<std::string>& row : sheet.rows) {
      // Rows too short for the column are left out; the test also ensures that `row.front()`
      // exists. A repeated key keeps its last text.
      if (column < std::min(row.size(), sheet.columns.size())) dicStrDef[row.front()] = row[column];
    }
  } catch (const std::runtime_error& error) {
    currentLanguageType = kFallback;
    DeBug_My::LogError("LoadLanguageConfig:csvStreamReader == null  {}: {}", file.string(), error.what());
  }
}

std::string MulitLanguageManagerWps::GetStringByID(const std::string& key) {
  if (dicStrDef.empty()) Init();
  if (const auto found = dicStrDef.find(key); found != dicStrDef.end()) return found->second;
  logging::Warning("No multi language data. Target Language: {}, Word: {}", currentLanguageType, key);
  return key;
}

}  // namespace devava
