#pragma once

#include <string>

#include "engine/core/event.h"
#include "platform/analytics_parameters.h"
#include "platform/outside_service.h"

namespace devava::platform {

/// Firebase's dependency check, analytics and crash-report keys.
class FirebaseSdk : public OutsideService<FirebaseSdk> {
 public:
  static std::unique_ptr<FirebaseSdk> MakeLocal();

  /// Answers whether the dependencies are available.
  virtual void CheckAndFixDependencies(Callback<bool> done) = 0;
  virtual void LogEvent(const std::string& name, const AnalyticsParameters& parameters) = 0;
  virtual void SetUserProperty(const std::string& key, const std::string& value) = 0;
  virtual void SetCrashKey(const std::string& key, const std::string& value) = 0;
};

}  // namespace devava::platform
