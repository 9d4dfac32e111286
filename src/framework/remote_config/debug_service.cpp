/*
 * Answers from the setting's ConfigList without any network call, so Start itself completes the
 * fetch task with success and a waiting caller goes on at once.
 */
#include "framework/remote_config/debug_service.h"

#include "framework/remote_config/remote_config_module.h"

namespace devava::zorvan::remote_config {
namespace {

constexpr ServiceSetting kSwitchedOn;

}  // namespace

DebugService::DebugService(const RemoteConfigSetting* setting)
    : IRemoteConfigService("Zorvan.RemoteConfig.DebugService", setting && setting->Debug ? &kSwitchedOn : nullptr,
                           "DEBUG", RemoteConfigLogger::Instance()),
      setting(setting) {}

void DebugService::Start() {
  Module->Register(RemoteSource::Debug, *this);
  for (const auto& [key, text] : setting->ConfigList) LogValue("Local", key, text);
  SetStatus(ServiceStatus::Initialized);
  fetchTask.Complete(FetchResult::Success);
}

ConfigValue DebugService::OnGetConfigValue(std::string_view key) const {
  const auto found = setting->ConfigList.find(key);
  // A missing key gives an empty text with source None, which sets it apart from a key whose local
  // text is empty: that one has source Local.
  if (found == setting->ConfigList.end()) return {"", ValueSource::None};
  return {found->second, ValueSource::Local};
}

}  // namespace devava::zorvan::remote_config
