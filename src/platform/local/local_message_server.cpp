/*
 * Records notification calls in the journal and shows nothing on the screen.
 */
#include "engine/core/json.h"
#include "platform/journal.h"
#include "platform/message_server.h"

namespace devava::platform {
namespace {

class LocalMessageServer : public MessageServer {
 public:
  void InitMessageServer(const std::string& channelId, const std::string& name,
                         const std::string& description) override {
    Journal::Write("notifications", "channel", channelId, {{"name", name}, {"description", description}});
  }

  void ClearShowingNotifications() override { Journal::Write("notifications", "clear"); }

  // The delay is written down, not waited for. Two calls with the same request code leave two
  // lines, as nothing is replaced here; `appId` is not recorded.
  void ShowNotification(const Notification& notification) override {
    Journal::Write("notifications", "schedule", notification.title,
                   {{"content", notification.content},
                    {"delay_seconds", notification.delaySeconds},
                    {"request_code", notification.requestCode},
                    {"extra", notification.extra}});
  }
};

}  // namespace

std::unique_ptr<MessageServer> MessageServer::MakeLocal() { return std::make_unique<LocalMessageServer>(); }

}  // namespace devava::platform
