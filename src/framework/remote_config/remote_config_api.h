#pragma once

#include <string_view>

#include "engine/core/task.h"
#include "framework/core/api.h"
#include "framework/remote_config/config_value.h"

namespace devava::zorvan {

enum class RemoteSource { Debug, Firebase };
enum class FetchResult { Success, Failure };

/// The values that are fetched once at every start. Both operations throw `std::runtime_error` for a source that is
/// not enabled.
class IRemoteConfig : public IAPI {
 public:
  static constexpr std::string_view kFullName = "Zorvan.RemoteConfig.IRemoteConfig";

  virtual Task<FetchResult> GetFetchResultAsync(RemoteSource remoteSource) = 0;
  /// After a failed fetch: the value of an earlier run, or else the packaged default.
  virtual ConfigValue GetValue(std::string_view key, RemoteSource remoteSource) = 0;
};

}  // namespace devava::zorvan
