#pragma once

#include <cstdint>
#include <string>

#include "platform/outside_service.h"

namespace devava::platform {

/// The phone's plug-in that shows local notifications.
class MessageServer : public OutsideService<MessageServer> {
 public:
  struct Notification {
    std::string appId;
    std::string title;
    std::string content;
    int64_t delaySeconds = 0;
    /// A notification replaces the scheduled one that has the same code.
    int requestCode = 0;
    std::string extra;
  };

  static std::unique_ptr<MessageServer> MakeLocal();

  virtual void InitMessageServer(const std::string& channelId, const std::string& name,
                                 const std::string& description) = 0;
  /// Removes those that are on show; the scheduled ones stay.
  virtual void ClearShowingNotifications() = 0;
  virtual void ShowNotification(const Notification& notification) = 0;
};

}  // namespace devava::platform
