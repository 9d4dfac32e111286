#include "i18n/device_language.h"

#include <algorithm>
#include <utility>

#include "engine/core/device.h"

namespace devava {
namespace {

constexpr std::pair<std::string_view, std::string_view> kNames[] = {
    {"ar", "Arabic"},    {"da", "Danish"},    {"nl", "Dutch"},      {"en", "English"},
    {"fr", "French"},    {"de", "German"},    {"id", "Indonesian"}, {"it", "Italian"},
    {"ja", "Japanese"},  {"ko", "Korean"},    {"ms", "Malay"},      {"no", "Norwegian"},
    {"nb", "Norwegian"}, {"nn", "Norwegian"}, {"pl", "Polish"},     {"pt", "Portuguese"},
    {"ru", "Russian"},   {"es", "Spanish"},   {"sv", "Swedish"},    {"th", "Thai"},
    {"tr", "Turkish"},   {"uk", "Ukrainian"}, {"vi", "Vietnamese"}, {"zh", "TraditionalChinese"},
    {"fi", "fu"},
};

constexpr std::string_view kBareCodes[] = {"eu", "be", "bg", "ca", "cs", "et", "fo", "el", "he",
                                           "hu", "is", "lv", "lt", "ro", "sr", "sk", "sl"};

}  // namespace

std::optional<std::string_view> DeviceLanguageName() {
  const std::string_view code = Device::Instance().Language();
  if (code == "af") return std::nullopt;
  for (const auto& [known, name] : kNames) {
    if (known == code) return name;
  }
  const auto bare = std::ranges::find(kBareCodes, code);
  return bare != std::end(kBareCodes) ? *bare : "English";
}

}  // namespace devava
