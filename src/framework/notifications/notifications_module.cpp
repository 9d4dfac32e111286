/*
 * Starts Firebase through the shared utility and, if that succeeds, subscribes to messaging
 * events, which are only logged. The module hands itself to the service's Init and then reports
 * itself initialized whatever Firebase's result; that result shows in the service's own status.
 */
#include "framework/notifications/notifications_module.h"

#include "framework/core/firebase_util.h"
#include "platform/messaging_sdk.h"

namespace devava::zorvan {
namespace notifications {

// Without a module setting the base gets a null service setting, as there is no member to point
// to.
FirebaseService::FirebaseService(const NotificationsSetting* setting)
    : ServiceBase("Zorvan.Notifications.FirebaseService", setting ? &setting->FirebaseSetting : nullptr, "FIREBASE",
                  NotificationsLogger::Instance()) {}

void FirebaseService::Start() {
  FirebaseUtil::Instance().Init().Then(this, [this](InitResult result) {
    // Subscribes before the status changes, so the handlers are in place when the service shows as
    // initialized.
    if (result == InitResult::Success) Subscribe();
    SetStatus(result == InitResult::Success ? ServiceStatus::Initialized : ServiceStatus::InitializeFailed);
  });
}

void FirebaseService::Subscribe() {
  auto& messaging = platform::MessagingSdk::Instance();
  // The token lets its holder send to this device, so it stays out of the log.
  messaging.onToken.Add(this, [this](const auto&) { logger.Log("Received a registration token", LogLevel::Debug); });
  messaging.onMessage.Add(this, [this](const std::string& sender) {
    logger.Log("Received a new message from: " + sender, LogLevel::Info);
  });
}

}  // namespace notifications

NotificationsModule::NotificationsModule(const NotificationsSetting* setting)
    : ModuleBase(setting, NotificationsLogger::Instance()), firebaseService(setting) {}

void NotificationsModule::Start() {
  firebaseService.Init(*this);
  SetStatus(ModuleStatus::Initialized);
}

}  // namespace devava::zorvan
