#pragma once

#include <optional>
#include <string_view>

namespace devava {

/// The name by which the game knows the device's language: "German", or the bare code of a language that it knows but
/// has no name for, or "English" for one that it does not know. Afrikaans has neither name nor code.
std::optional<std::string_view> DeviceLanguageName();

/// The BCP 47 tag of a language that the game accepts, such as "ja" for "Japanese"; empty for any other name.
std::string_view LanguageTag(std::string_view name);

}  // namespace devava
