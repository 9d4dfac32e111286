#pragma once

#include <map>
#include <string>

#include "framework/core/module_logger.h"
#include "framework/core/settings.h"

namespace devava::zorvan {

struct RemoteConfigSetting : ModuleSetting {
  static constexpr std::string_view kFullName = "Zorvan.RemoteConfig.RemoteConfigSetting";
  static constexpr std::string_view kLogTag = "A_REMOTE_CONFIG";

  struct Firebase : ServiceSetting {
    /// In hours.
    double CacheExpiration = 6;

    void Read(const nlohmann::ordered_json& json);
  };

  Firebase FirebaseSetting;
  /// The local values in their text form. In the asset: an object of texts, numbers and flags ("True", "False").
  std::map<std::string, std::string, std::less<>> ConfigList = {{"config_test_string", "Hello RemoteConfig!"}};

  void Read(const nlohmann::ordered_json& json) override;
};

using RemoteConfigLogger = ModuleLogger<RemoteConfigSetting>;

}  // namespace devava::zorvan
