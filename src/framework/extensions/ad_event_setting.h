#pragma once

#include "framework/core/settings.h"

namespace devava::zorvan {

/// Shared by the extensions that report the life cycle of ads.
struct AdEventSetting : ExtensionSetting {
  static constexpr std::string_view kFullName = "Zorvan.Extension.AdEvent.AdEventSetting";
};

}  // namespace devava::zorvan
