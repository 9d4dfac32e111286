#pragma once

#include "framework/core/service_base.h"
#include "framework/notifications/notifications_setting.h"

namespace devava::zorvan {

class INotificationsModule : public IAPI {
 public:
  static constexpr std::string_view kFullName = "Zorvan.Notifications.INotificationsModule";
};

namespace notifications {

/// Subscribes to Firebase's push messages, and logs what arrives.
class FirebaseService : public ServiceBase<ModuleBase> {
 public:
  explicit FirebaseService(const NotificationsSetting* setting);

 private:
  void Start() override;
  void Subscribe();
};

}  // namespace notifications

/// Lets push messages reach the device. It offers the game nothing; the daily reminders are the game's own.
class NotificationsModule : public ModuleBase, public INotificationsModule {
 public:
  static constexpr std::string_view kFullName = "Zorvan.Notifications.NotificationsModule";

  explicit NotificationsModule(const NotificationsSetting* setting = A::ResolveSetting<NotificationsSetting>());

 private:
  void Start() override;

  notifications::FirebaseService firebaseService;
};

}  // namespace devava::zorvan
