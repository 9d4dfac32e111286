#pragma once

#include "framework/ad/ad_module_base.h"

namespace devava::zorvan {

/// What interstitials and rewarded ads share: they keep the revenue book, and reload after a show or a failure.
template <class Api>
class FullScreenAdModule : public AdModuleBase<Api> {
 public:
  Event<const AdInfoEventArgs&> OnAdHiddenEvent;

 protected:
  /// `resultOnHidden` is what a trigger that is still pending answers when its ad closes.
  FullScreenAdModule(AdForm form, AdTriggerResult resultOnHidden)
      : AdModuleBase<Api>(form), resultOnHidden(resultOnHidden) {}

  void OnInit() override;
  void OnLoadFailed(const std::string& id, const platform::AdErrorInfo& error) override;

 private:
  using Reload = typename AdModuleBase<Api>::Reload;

  void OnDisplayed(const std::string& id, const platform::AdInfo& info);
  void OnDisplayFailed(const std::string& id, const platform::AdErrorInfo& error, const platform::AdInfo& info);
  void OnHidden(const std::string& id, const platform::AdInfo& info);

  AdTriggerResult resultOnHidden;
};

extern template class FullScreenAdModule<IInterstitialAd>;
extern template class FullScreenAdModule<IRewardAd>;

/// Its trigger completes when the ad closes.
class InterstitialAdModule : public FullScreenAdModule<IInterstitialAd> {
 public:
  static constexpr std::string_view kFullName = "Zorvan.Ad.InterstitialAdModule";

  InterstitialAdModule() : FullScreenAdModule(AdForm::Interstitial, AdTriggerResult::Complete) {}
};

/// Its trigger completes with the reward; an ad that closes without one answers `NoComplete`.
class RewardAdModule : public FullScreenAdModule<IRewardAd> {
 public:
  static constexpr std::string_view kFullName = "Zorvan.Ad.RewardAdModule";

  RewardAdModule() : FullScreenAdModule(AdForm::Reward, AdTriggerResult::NoComplete) {}

 protected:
  void OnInit() override;
};

}  // namespace devava::zorvan
