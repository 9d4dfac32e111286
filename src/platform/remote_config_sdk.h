#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/callback.h"
#include "engine/core/date_time.h"
#include "platform/outside_service.h"

namespace devava::platform {

/// Firebase's remote configuration. Fetched values count once they are activated, and then last across runs.
class RemoteConfigSdk : public OutsideService<RemoteConfigSdk> {
 public:
  enum class RequestEnd { Completed, Failed, Cancelled };
  enum class FetchStatus { Success, Failure, Pending };
  enum class FailureReason { Invalid, Throttled, Error };
  enum class Source { StaticValue, RemoteValue, DefaultValue };

  struct FetchInfo {
    FetchStatus status = FetchStatus::Pending;
    FailureReason reason = FailureReason::Invalid;
    DateTime fetchTime;
    DateTime throttledEndTime;
  };

  struct Value {
    std::string text;
    Source source = Source::StaticValue;
  };

  using Values = std::map<std::string, std::string, std::less<>>;

  static std::unique_ptr<RemoteConfigSdk> MakeLocal();

  virtual void SetDefaults(Values defaults, Action done) = 0;
  virtual void Fetch(TimeSpan cacheExpiration, Callback<RequestEnd> done) = 0;
  virtual FetchInfo LastFetch() const = 0;
  virtual void Activate(Action done) = 0;

  virtual std::vector<std::string> Keys() const = 0;
  /// The active value, or else the default, or else an empty static value.
  virtual Value GetValue(std::string_view key) const = 0;
};

}  // namespace devava::platform
