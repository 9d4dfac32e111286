#pragma once

#include <map>
#include <mutex>

#include "framework/core/module_base.h"
#include "framework/remote_config/debug_service.h"
#include "framework/remote_config/firebase_service.h"

namespace devava::zorvan {

/// Passes each request on to the service of the source that it names.
class RemoteConfigModule : public ModuleBase, public IRemoteConfig {
 public:
  static constexpr std::string_view kFullName = "Zorvan.RemoteConfig.RemoteConfigModule";

  explicit RemoteConfigModule(const RemoteConfigSetting* setting = A::ResolveSetting<RemoteConfigSetting>());

  Task<FetchResult> GetFetchResultAsync(RemoteSource remoteSource) override;
  ConfigValue GetValue(std::string_view key, RemoteSource remoteSource) override;

  /// The first service of a source stays.
  void Register(RemoteSource remoteSource, IRemoteConfigService& service);

 private:
  void Start() override;
  /// Null, and logged, before the module has started.
  const IRemoteConfigService* ServiceOf(RemoteSource remoteSource) const;

  remote_config::DebugService debugService;
  remote_config::FirebaseService firebaseService;
  /// Services may register from an outside service's thread.
  mutable std::mutex sourcesLock;
  std::map<RemoteSource, const IRemoteConfigService*> sources;
};

}  // namespace devava::zorvan
