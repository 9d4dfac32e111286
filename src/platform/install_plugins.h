#pragma once

#include <string>

#include "engine/core/callback.h"
#include "platform/outside_service.h"

namespace devava::platform {

/// The phone's plug-ins that tell how the game was installed and how much it is used.
class InstallPlugins : public OutsideService<InstallPlugins> {
 public:
  static std::unique_ptr<InstallPlugins> MakeLocal();

  /// Calls one of the two, on the main thread: with the install referrer, or with the reason why there is none.
  virtual void GetReferrer(Callback<const std::string&> onSuccess, Callback<const std::string&> onError) = 0;
  virtual void StartUsageReporter() = 0;
};

}  // namespace devava::platform
