/*
 * Holds the remote key and the storage paths of the core-event extension, with their defaults, and
 * names its logger type.
 */
#pragma once

#include <string>

#include "framework/core/module_logger.h"
#include "framework/core/settings.h"

namespace devava::zorvan {

struct CoreEventSetting : ExtensionSetting {
  static constexpr std::string_view kFullName = "Zorvan.Extension.CoreEvent.CoreEventSetting";
  static constexpr std::string_view kLogTag = "A_CORE_EVENT";

  std::string RemoteConfigKey = "core_event_config";
  std::string CoreEventRecordStoragePath = "CoreEventRecord";
  // Keeps the last list that parsed, for a run whose fetch brings no usable text.
  std::string CoreEventConditionsStoragePath = "CoreEventConditions";

  void Read(const nlohmann::ordered_json& json) override;
};

using CoreEventLogger = ModuleLogger<CoreEventSetting>;

}  // namespace devava::zorvan
