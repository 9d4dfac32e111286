#pragma once

#include <string>

#include "framework/ad/ad_record.h"
#include "framework/ad/ad_setting.h"
#include "framework/core/service_base.h"
#include "platform/ad_sdk.h"

namespace devava::zorvan {

/// One ad form's calls to the mediation SDK. A disabled service still passes loads on, but nothing counts as loaded.
class AdService : public ServiceBase<ModuleBase> {
 public:
  /// `setting` is null when the asset is missing.
  AdService(AdForm form, const AdSetting* setting);

  /// For a banner, whose readiness the SDK does not tell, only whether the service has started.
  bool IsLoaded(const std::string& id) const;
  void Load(const std::string& id, const std::string& scene) const;
  void Show(const std::string& id, const std::string& scene) const;
  void Hidden(const std::string& id) const;

  platform::AdSdk::Callbacks& Callbacks() const { return platform::AdSdk::Instance().CallbacksOf(form); }

 protected:
  void Start() override { SetStatus(ServiceStatus::Initialized); }

 private:
  platform::AdSdk::Form form;
};

/// Starts the mediation SDK. It runs after the modules have subscribed to its answer.
namespace AdLauncher {
void Launcher();
}

}  // namespace devava::zorvan
