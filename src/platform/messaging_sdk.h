#pragma once

#include <string>

#include "engine/core/event.h"
#include "platform/outside_service.h"

namespace devava::platform {

/// Firebase's push messages.
class MessagingSdk : public OutsideService<MessagingSdk> {
 public:
  static std::unique_ptr<MessagingSdk> MakeLocal();

  /// Raised with the device's new registration token.
  Event<const std::string&> onToken;
  /// Raised with the sender of a message.
  Event<const std::string&> onMessage;
};

}  // namespace devava::platform
