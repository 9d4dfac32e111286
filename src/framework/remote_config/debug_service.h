#pragma once

#include "framework/remote_config/remote_config_service.h"
#include "framework/remote_config/remote_config_setting.h"

namespace devava::zorvan::remote_config {

/// Serves the local values as they are. The module setting's `Debug` flag switches it on.
class DebugService : public IRemoteConfigService {
 public:
  explicit DebugService(const RemoteConfigSetting* setting);

  ConfigValue OnGetConfigValue(std::string_view key) const override;

 private:
  void Start() override;

  const RemoteConfigSetting* setting;
};

}  // namespace devava::zorvan::remote_config
