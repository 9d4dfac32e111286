#pragma once

#include "framework/core/service_base.h"
#include "framework/remote_config/remote_config_api.h"

namespace devava::zorvan {

class RemoteConfigModule;

/// One source of remote values. It registers itself with its module as it starts.
class IRemoteConfigService : public ServiceBase<RemoteConfigModule> {
 public:
  using ServiceBase::ServiceBase;

  Task<FetchResult> OnGetFetchResultAsync() const { return fetchTask; }
  virtual ConfigValue OnGetConfigValue(std::string_view key) const = 0;

 protected:
  void LogValue(std::string_view source, std::string_view key, std::string_view text) const {
    logger.Log(fmt::format("[{}]{}:{}", source, key, text), LogLevel::Debug);
  }

  Task<FetchResult> fetchTask;
};

}  // namespace devava::zorvan
