#pragma once

#include "framework/remote_config/remote_config_service.h"
#include "framework/remote_config/remote_config_setting.h"
#include "platform/remote_config_sdk.h"

namespace devava::zorvan::remote_config {

/// Hands Firebase the local values as defaults, then fetches and activates once.
class FirebaseService : public IRemoteConfigService {
 public:
  explicit FirebaseService(const RemoteConfigSetting* setting);

  ConfigValue OnGetConfigValue(std::string_view key) const override;

 private:
  void Start() override;
  void OnDependenciesChecked(InitResult result);
  void Fetch();
  void OnFetchEnded(platform::RemoteConfigSdk::RequestEnd end);
  void OnActivated(DateTime fetchTime);

  const RemoteConfigSetting* setting;
};

}  // namespace devava::zorvan::remote_config
