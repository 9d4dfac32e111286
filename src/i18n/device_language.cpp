/*
 * Turns the device's language code into the name that the game uses, and such a name into its BCP
 * 47 tag. Both are look-ups in constant tables, so the views returned stay valid for the whole
 * run. DeviceLanguageName settles Afrikaans and Chinese with a region first, then tries kNames and
 * kBareCodes, and ends with English.
 */
#include "i18n/device_language.h"

#include <algorithm>
#include <utility>

#include "engine/core/device.h"

namespace devava {
namespace {

constexpr std::pair<std::string_view, std::string_view> kNames[] = {
    {"ar", "Arabic"},     {"da", "Danish"},     {"nl", "Dutch"},      {"en", "English"},   {"fr", "French"},
    {"de", "German"},     {"id", "Indonesian"}, {"it", "Italian"},    {"ja", "Japanese"},  {"ko", "Korean"},
    {"ms", "Malay"},      {"no", "Norwegian"},  {"nb", "Norwegian"},  {"nn", "Norwegian"}, {"pl", "Polish"},
    {"pt", "Portuguese"}, {"ru", "Russian"},    {"es", "Spanish"},    {"sv", "Swedish"},   {"th", "Thai"},
    {"tr", "Turkish"},    {"uk", "Ukrainian"},  {"vi", "Vietnamese"}, {"fi", "fu"},
};

// These come back unchanged. HaveLanguage accepts none of them, so SetLang turns "sk" into
// defaultLang.
constexpr std::string_view kBareCodes[] = {"eu", "be", "bg", "ca", "zh", "cs", "et", "fo", "el",
                                           "he", "hu", "is", "lv", "lt", "ro", "sr", "sk", "sl"};

// The names are the same ones that HaveLanguage accepts, so a new language has to be added to
// both. A name that is absent here gets an empty tag, for which IcuLocaleOf takes English.
constexpr std::pair<std::string_view, std::string_view> kTags[] = {
    {"Arabic", "ar"},       {"Danish", "da"},    {"Dutch", "nl"},      {"English", "en"},
    {"French", "fr"},       {"German", "de"},    {"Hindi", "hi"},      {"Indonesian", "id"},
    {"Italian", "it"},      {"Japanese", "ja"},  {"Korean", "ko"},     {"Malay", "ms"},
    {"Norwegian", "nb"},    {"Polish", "pl"},    {"Portuguese", "pt"}, {"Russian", "ru"},
    {"Spanish", "es"},      {"Swedish", "sv"},   {"Thai", "th"},       {"TraditionalChinese", "zh-Hant"},
    {"Turkish", "tr"},      {"Ukrainian", "uk"}, {"Vietnamese", "vi"}, {"zh_Hans", "zh-Hans"},
    {"zh_Hant", "zh-Hant"},
};

}  // namespace

std::string_view LanguageTag(std::string_view name) {
  const auto found = std::ranges::find(kTags, name, &std::pair<std::string_view, std::string_view>::first);
  return found != std::end(kTags) ? found->second : "";
}

std::optional<std::string_view> DeviceLanguageName() {
  const std::string_view code = Device::Instance().Language();
  // Without a name, GetSystemLanguage_STCN leaves the current language as it was.
  if (code == "af") return std::nullopt;
  // Simplified and Traditional Chinese both read the one Chinese table; Chinese that says neither, with no region or
  // script, is only known by its code.
  if (code == "zh" && !Device::Instance().Region().empty()) return "TraditionalChinese";
  for (const auto& [known, name] : kNames) {
    if (known == code) return name;
  }
  const auto bare = std::ranges::find(kBareCodes, code);
  return bare != std::end(kBareCodes) ? *bare : "English";
}

}  // namespace devava
