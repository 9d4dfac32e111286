/*
 * Carries a full-screen ad from its SDK callbacks to the module's events, the trigger's answer and
 * the next load. Each show callback stores the new status in the ad record before raising its
 * event, then settles the trigger and asks for a reload. The revenue book listens to the same
 * events.
 */
#include "framework/ad/full_screen_ad_modules.h"

#include "framework/ad/ad_utils.h"

namespace devava::zorvan {

template <class Api>
void FullScreenAdModule<Api>::OnInit() {
  AdModuleBase<Api>::OnInit();
  auto& sdk = this->service.Callbacks();
  sdk.onDisplayed.Add(this, [this](auto& id, auto& info) { OnDisplayed(id, info); });
  sdk.onDisplayFailed.Add(this, [this](auto& id, auto& error, auto& info) { OnDisplayFailed(id, error, info); });
  sdk.onHidden.Add(this, [this](auto& id, auto& info) { OnHidden(id, info); });

  // The revenue book is shared: each full-screen module subscribes it to its own events, with
  // utils and not the module as the listener's owner.
  AdUtils& utils = AdUtils::Instance();
  this->OnLoadEvent.Add(&utils, [&utils](auto& args) { utils.revenue.OnLoad(args); });
  this->OnAdLoadedEvent.Add(&utils, [&utils](auto& args) { utils.revenue.OnAdLoaded(args); });
  this->OnAdDisplayedEvent.Add(&utils, [&utils](auto& args) { utils.revenue.OnAdDisplayedEvent(args); });
}

template <class Api>
void FullScreenAdModule<Api>::OnLoadFailed(const std::string& id, const platform::AdErrorInfo& error) {
  AdModuleBase<Api>::OnLoadFailed(id, error);
  // A failed load waits before the next try, whereas a failed or finished show reloads at once.
  this->TryAutoReload(id, "retry", Reload::AfterBackOff);
}

template <class Api>
void FullScreenAdModule<Api>::OnDisplayed(const std::string& id, const platform::AdInfo& info) {
  this->GetAdRecord(id)->AdStatus = AdStatus::Displayed;
  this->OnAdDisplayedEvent.Raise(this->Args(id, info));
}

template <class Api>
void FullScreenAdModule<Api>::OnDisplayFailed(const std::string& id, const platform::AdErrorInfo& error,
                                              const platform::AdInfo& info) {
  this->GetAdRecord(id)->AdStatus = AdStatus::DisplayFailed;
  this->OnAdDisplayFailedEvent.Raise({this->Args(id, info), error});
  this->SetAdTriggerResult(id, AdTriggerResult::DisplayFailed);
  this->TryAutoReload(id, "retry", Reload::Immediately);
}

template <class Api>
void FullScreenAdModule<Api>::OnHidden(const std::string& id, const platform::AdInfo& info) {
  this->GetAdRecord(id)->AdStatus = AdStatus::Hidden;
  OnAdHiddenEvent.Raise(this->Args(id, info));
  // This answer reaches only a trigger that is still pending, so a reward that came before the
  // close keeps its Complete.
  this->SetAdTriggerResult(id, resultOnHidden);
  this->TryAutoReload(id, "reload", Reload::Immediately);
}

// The member templates are defined in this source file and the header declares these instances
// extern, so a further Api needs a line both here and there.
template class FullScreenAdModule<IInterstitialAd>;
template class FullScreenAdModule<IRewardAd>;

void RewardAdModule::OnInit() {
  FullScreenAdModule::OnInit();
  service.Callbacks().onReceivedReward.Add(this, [this](auto& id, auto& reward, auto& info) {
    OnAdReceivedRewardEvent.Raise({Args(id, info), reward});
    SetAdTriggerResult(id, AdTriggerResult::Complete);
  });
}

}  // namespace devava::zorvan
