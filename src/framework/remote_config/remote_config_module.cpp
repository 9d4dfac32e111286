/*
 * Starts both services and finds the right one for a request in `sources`, the map that they fill
 * through Register. A lookup has two ways to miss: before the module is initialized it logs and
 * gives a fallback result, and afterwards a source that has not registered throws.
 */
#include "framework/remote_config/remote_config_module.h"

#include "engine/core/enum_names.h"
#include "engine/core/log.h"

namespace devava::zorvan {

RemoteConfigModule::RemoteConfigModule(const RemoteConfigSetting* setting)
    : ModuleBase(setting, RemoteConfigLogger::Instance()), debugService(setting), firebaseService(setting) {}

void RemoteConfigModule::Start() {
  debugService.Init(*this);
  firebaseService.Init(*this);
  SetStatus(ModuleStatus::Initialized);
}

void RemoteConfigModule::Register(RemoteSource remoteSource, IRemoteConfigService& service) {
  logger.Log("Register " + EnumName(remoteSource), LogLevel::Info);
  const std::scoped_lock guard(sourcesLock);
  // The map does not own the service, which must live as long as its entry; the two services here
  // are members of the module.
  sources.emplace(remoteSource, &service);
}

Task<FetchResult> RemoteConfigModule::GetFetchResultAsync(RemoteSource remoteSource) {
  const auto* service = ServiceOf(remoteSource);
  // The completed Failure keeps a caller that asks too early from waiting on a task that nobody
  // would finish.
  return service ? service->OnGetFetchResultAsync() : Task<FetchResult>::Completed(FetchResult::Failure);
}

ConfigValue RemoteConfigModule::GetValue(std::string_view key, RemoteSource remoteSource) {
  const auto* service = ServiceOf(remoteSource);
  return service ? service->OnGetConfigValue(key) : ConfigValue();
}

const IRemoteConfigService* RemoteConfigModule::ServiceOf(RemoteSource remoteSource) const {
  if (!InitSucceed()) {
    logging::Error("IRemoteConfigModule 尚未初始化成功");
    return nullptr;
  }
  const std::scoped_lock guard(sourcesLock);
  const auto found = sources.find(remoteSource);
  if (found == sources.end())
    throw std::runtime_error(fmt::format("[RemoteSource]{} 没有启用", EnumName(remoteSource)));
  return found->second;
}

}  // namespace devava::zorvan
