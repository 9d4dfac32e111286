/*
 * An interface to an attribution and event service. An implementation is started with a Config,
 * then takes events by token; what it learns of an install's origin goes to the config's callback
 * as an Attribution.
 */
#pragma once

#include <optional>
#include <string>

#include "engine/core/callback.h"
#include "platform/outside_service.h"

namespace devava::platform {

/// Adjust's attribution.
class AdjustSdk : public OutsideService<AdjustSdk> {
 public:
  // A field without a value is one that was not given, which differs from one given as an empty
  // text.
  struct Attribution {
    std::optional<std::string> network;
    std::optional<std::string> campaign;
    std::optional<std::string> adgroup;
    std::optional<std::string> creative;
    std::optional<std::string> trackerName;
    std::optional<std::string> trackerToken;
  };

  struct Config {
    std::string appToken;
    /// 0 for the sandbox, 1 for production.
    int environment = 0;
    bool allowSuppressLogLevel = false;
    /// From 1, verbose, to 7, suppressed.
    int logLevel = 1;
    bool sendInBackground = false;
    bool eventBuffering = false;
    bool launchDeferredDeeplink = true;
    Callback<const Attribution&> attributionChanged;
  };

  static std::unique_ptr<AdjustSdk> MakeLocal();

  virtual void Start(const Config& config) = 0;
  virtual void TrackEvent(const std::string& token) = 0;
};

}  // namespace devava::platform
