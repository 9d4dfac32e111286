/*
 * Works out language and region from a locale name, at first the environment's, and tells
 * listeners when the focus really changes.
 */
#include "engine/core/device.h"

#include <cstdlib>

#include "engine/core/strings.h"

namespace devava {
namespace {

std::string_view LocaleOfEnvironment() {
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    if (const char* value = std::getenv(name); value && *value) return value;
  }
  return "";
}

}  // namespace

Device::Device() { SetLocale(LocaleOfEnvironment()); }

void Device::SetLocale(std::string_view locale) {
  // The encoding goes first, so that "C.UTF-8" is also seen as "C" and becomes "en".
  locale = locale.substr(0, locale.find_first_of(".@"));
  if (locale.empty() || locale == "C" || locale == "POSIX") locale = "en";
  const size_t divider = locale.find_first_of("_-");
  language = strings::ToLower(locale.substr(0, divider));
  region = divider == locale.npos ? "" : strings::ToUpper(locale.substr(divider + 1));
}

void Device::SetFocus(bool on) {
  if (std::exchange(focused, on) != on) onFocusChanged.Raise(on);
}

}  // namespace devava
