#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/core/enum_names.h"
#include "framework/ad/ad_api.h"
#include "framework/ad/ad_service.h"

namespace devava::zorvan {

/// What the modules of the three ad forms share: a record for each unit, pending results, price tiers and reloads.
/// Until the SDK is ready, loads are queued and everything answers `NoInit`. `Api` is one of the three form interfaces.
template <class Api>
class AdModuleBase : public ModuleBase, public Api {
 public:
  bool IsLoaded(const std::string& key) override;
  Task<AdLoadResult> LoadAsync(const std::string& key, const std::string& scene, bool autoReload) override;
  Task<AdTriggerResult> TriggerAsync(const std::string& key, const std::string& scene, bool autoReload) override;

  Event<const AdInfoEventArgs&> OnRevenuePaidEvent;

 protected:
  enum class Reload { Immediately, AfterBackOff };

  explicit AdModuleBase(AdForm form, const AdSetting* setting = A::ResolveSetting<AdSetting>());

  void Start() override;
  /// The SDK is ready: starts the service and subscribes to its callbacks. An override calls its base's first.
  virtual void OnInit();
  virtual bool IsUnitLoaded(const std::string& id) const { return service.IsLoaded(id); }
  virtual void OnLoaded(const std::string& id, const platform::AdInfo& info);
  virtual void OnLoadFailed(const std::string& id, const platform::AdErrorInfo& error);

  /// Made at first use.
  const std::shared_ptr<AdRecord>& GetAdRecord(const std::string& id);
  AdInfoEventArgs Args(const std::string& id, std::optional<platform::AdInfo> info = {});
  /// Does nothing when no trigger of the unit is pending.
  void SetAdTriggerResult(const std::string& id, AdTriggerResult result) { Complete(triggers, "Trigger", id, result); }
  /// Loads the base unit of the record's key again, if the record allows it. `reason` serves as the placement.
  void TryAutoReload(const std::string& id, const std::string& reason, Reload when);

  AdService service;

 private:
  template <class Result>
  using Pending = std::map<std::string, Task<Result>>;

  void OnSdkReady();
  Task<AdLoadResult> LoadUnit(const std::string& key, const std::string& id, const std::string& scene, bool autoReload);
  void LoadHigher(const std::string& key, const std::string& id, const std::string& scene);

  template <class Result>
  void Complete(Pending<Result>& pending, std::string_view kind, const std::string& id, Result result) {
    const auto entry = pending.extract(id);
    if (!entry) return;
    Log(LogLevel::Info, "[{}]{}Result => {}", id, kind, EnumName(result));
    entry.mapped().Complete(result);
  }

  template <class... Values>
  void Log(LogLevel level, fmt::format_string<Values...> format, Values&&... values) const {
    logger.Log(EnumName(form) + " : " + fmt::format(format, std::forward<Values>(values)...), level);
  }

  AdForm form;
  std::vector<std::shared_ptr<AdRecord>> waitQueue;
  std::map<std::string, std::shared_ptr<AdRecord>> records;
  Pending<AdLoadResult> loads;
  Pending<AdTriggerResult> triggers;
};

extern template class AdModuleBase<IBannerAd>;
extern template class AdModuleBase<IInterstitialAd>;
extern template class AdModuleBase<IRewardAd>;

}  // namespace devava::zorvan
