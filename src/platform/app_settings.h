#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/core/singleton.h"

namespace devava::platform {

/// What differs between deployments of the game: identifiers, addresses, keys and digests. It is the flat object of
/// texts in assets/text/AppSettings.json, with the file of `--settings` laid over it.
class AppSettings : public Singleton<AppSettings> {
 public:
  static constexpr std::string_view kVersion = DEVAVA_VERSION;

  AppSettings();

  /// Throws `std::out_of_range` for a key that the packaged file lacks.
  static const std::string& Get(std::string_view key);
  static void Set(std::string_view key, std::string value);
  /// Throws `std::invalid_argument`, changing nothing, unless the text is a JSON object of known keys and texts.
  static void Overlay(std::string_view jsonText);

 private:
  std::map<std::string, std::string, std::less<>> values;
};

}  // namespace devava::platform
