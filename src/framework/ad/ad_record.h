#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "framework/core/time_util.h"

namespace devava::zorvan {

enum class AdForm { Banner, Interstitial, Reward };
enum class AdStatus { None, Loading, Loaded, LoadFailed, Showing, Displayed, DisplayFailed, Hidden };

/// What a module knows of one ad unit. Times are Unix seconds; a "scene" is a placement. A text that has never been
/// set is absent, which analytics reports as "null".
struct AdRecord {
  std::string Id;
  /// The key of the last load or trigger.
  std::string AdKey;
  zorvan::AdStatus AdStatus = AdStatus::None;
  /// Identifies the last load request that went to the SDK.
  std::optional<std::string> RequestKey;
  int64_t BeginLoadTime = 0;
  int64_t LastLoadedTime = 0;
  int64_t BeginImpressionTime = 0;
  std::optional<std::string> ImpressionScene;
  /// Also the reason of a reload: "requested", "reload" or "retry".
  std::optional<std::string> RequestScene;
  bool AutoReload = false;
  /// Back-off reloads since the last success.
  int RetryAttempt = 0;
  bool IsTriggered = false;

  int64_t RequestTime() const { return TimeUtil::TimeSeconds() - BeginLoadTime; }
  int64_t ImpressionTime() const { return TimeUtil::TimeSeconds() - BeginImpressionTime; }
  int64_t StorageTime() const { return TimeUtil::TimeSeconds() - LastLoadedTime; }
};

}  // namespace devava::zorvan
