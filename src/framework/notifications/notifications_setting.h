/*
 * Adds the Firebase service's setting to the common module setting, and names the logger type.
 */
#pragma once

#include "framework/core/module_logger.h"
#include "framework/core/settings.h"

namespace devava::zorvan {

struct NotificationsSetting : ModuleSetting {
  static constexpr std::string_view kFullName = "Zorvan.Notifications.NotificationsSetting";
  static constexpr std::string_view kLogTag = "A_NOTIFICATIONS";

  // FirebaseService's constructor passes on this member's address, not a copy.
  ServiceSetting FirebaseSetting;

  void Read(const nlohmann::ordered_json& json) override;
};

using NotificationsLogger = ModuleLogger<NotificationsSetting>;

}  // namespace devava::zorvan
