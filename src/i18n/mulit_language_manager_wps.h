#pragma once

#include <string>
#include <unordered_map>

#include "engine/core/singleton.h"

namespace devava {

/// Localised texts from one spreadsheet in the data folder, a column a language. The game's screens use
/// `MulitLanguageManagerText` instead.
class MulitLanguageManagerWps : public Singleton<MulitLanguageManagerWps> {
 public:
  static constexpr std::string_view kFileName = "jigsawtranslate.csv";

  void Init();
  /// The key itself when the table lacks it.
  std::string GetStringByID(const std::string& key);

 private:
  std::string currentLanguageType;
  std::unordered_map<std::string, std::string> dicStrDef;
};

}  // namespace devava
