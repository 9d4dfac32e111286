/*
 * Tracks which banner units have loaded, in a set that IsUnitLoaded consults besides the service,
 * and completes the trigger on the show event.
 */
#include "framework/ad/banner_ad_module.h"

#include "framework/ad/ad_utils.h"

namespace devava::zorvan {

void BannerAdModule::Hidden(const std::string& key) { service.Hidden(AdUtils::Instance().config.GetId(key)); }

void BannerAdModule::OnInit() {
  AdModuleBase::OnInit();
  OnShowEvent.Add(
      this, [this](const AdEventArgs& args) { SetAdTriggerResult(args.AdUnitIdentifier, AdTriggerResult::Complete); });
}

void BannerAdModule::OnLoaded(const std::string& id, const platform::AdInfo& info) {
  AdLoadedSet.insert(id);
  AdModuleBase::OnLoaded(id, info);
}

void BannerAdModule::OnLoadFailed(const std::string& id, const platform::AdErrorInfo& error) {
  // Without this, a unit that loaded once could still count as loaded after a failure.
  AdLoadedSet.erase(id);
  AdModuleBase::OnLoadFailed(id, error);
}

}  // namespace devava::zorvan
