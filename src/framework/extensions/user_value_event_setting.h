/*
 * Tells the user-value extension where to find its remote conditions and where to store its data,
 * with defaults for each.
 */
#pragma once

#include <string>

#include "framework/core/module_logger.h"
#include "framework/core/settings.h"

namespace devava::zorvan {

struct UserValueEventSetting : ExtensionSetting {
  static constexpr std::string_view kFullName = "Zorvan.Extension.UserValueEvent.UserValueEventSetting";
  static constexpr std::string_view kLogTag = "A_USER_VALUE_EVENT";

  std::string RemoteConfigKey = "user_value_event_config";
  // Holds the running sums and kept values, apart from the conditions below, which are replaced
  // whenever a new list parses.
  std::string UserValueRecordStoragePath = "UserValueRecord";
  std::string UserValueConditionsStoragePath = "UserValueConditions";

  void Read(const nlohmann::ordered_json& json) override;
};

using UserValueEventLogger = ModuleLogger<UserValueEventSetting>;

}  // namespace devava::zorvan
