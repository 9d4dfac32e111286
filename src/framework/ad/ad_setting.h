#pragma once

#include <string>

#include "framework/core/module_logger.h"
#include "framework/core/settings.h"

namespace devava::zorvan {

struct AdSetting : ModuleSetting {
  static constexpr std::string_view kFullName = "Zorvan.Ad.AdSetting";
  static constexpr std::string_view kLogTag = "A_AD";
  /// In the read-only data folder.
  static constexpr std::string_view ConfigFilePath = "ad_config.json";

  /// For the services of all three forms.
  ServiceSetting MaxServiceSetting;
  std::string SdkKey;

  void Read(const nlohmann::ordered_json& json) override;
};

using AdLogger = ModuleLogger<AdSetting>;

}  // namespace devava::zorvan
