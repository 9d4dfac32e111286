#pragma once

#include <optional>
#include <string>

#include "engine/core/callback.h"
#include "platform/analytics_parameters.h"
#include "platform/outside_service.h"

namespace devava::platform {

/// Facebook's app events and deferred app link.
class FacebookSdk : public OutsideService<FacebookSdk> {
 public:
  struct AppLink {
    std::string url;
    std::string targetUrl;
  };

  static std::unique_ptr<FacebookSdk> MakeLocal();

  virtual bool IsInitialized() const = 0;
  /// `gameShown` is called with false while the service's own screens cover the game, and with true afterwards.
  virtual void Init(Action done, Callback<bool> gameShown) = 0;
  virtual void ActivateApp() = 0;
  /// No key may occur twice.
  virtual void LogAppEvent(const std::string& name, std::optional<float> valueToSum,
                           const AnalyticsParameters& parameters) = 0;
  virtual void FetchDeferredAppLink(Callback<const AppLink&> done) = 0;
};

}  // namespace devava::platform
