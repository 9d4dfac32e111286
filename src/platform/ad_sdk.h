#pragma once

#include <array>
#include <string>

#include "engine/core/event.h"
#include "platform/ad_info.h"
#include "platform/outside_service.h"

namespace devava::platform {

/// The ad-mediation SDK. Ads are addressed by form and ad-unit id.
class AdSdk : public OutsideService<AdSdk> {
 public:
  enum class Form { Banner, Interstitial, Rewarded };

  /// What the SDK reports of one form; each event names the unit. Banners have only loads, clicks and revenue.
  struct Callbacks {
    using AdEvent = Event<const std::string&, const AdInfo&>;

    AdEvent onLoaded;
    Event<const std::string&, const AdErrorInfo&> onLoadFailed;
    AdEvent onDisplayed;
    Event<const std::string&, const AdErrorInfo&, const AdInfo&> onDisplayFailed;
    AdEvent onClicked;
    AdEvent onRevenuePaid;
    /// Comes before `onHidden`, and only if the reward was earned.
    Event<const std::string&, const AdReward&, const AdInfo&> onReceivedReward;
    AdEvent onHidden;
  };

  static std::unique_ptr<AdSdk> MakeLocal();

  /// Answers through `onInitialized`.
  virtual void Initialize(const std::string& sdkKey) = 0;
  /// A banner is made hidden, at the bottom centre of the screen.
  virtual void Load(Form form, const std::string& id, const std::string& placement) = 0;
  /// A full-screen ad is ready from its load until it is shown.
  virtual bool IsReady(Form form, const std::string& id) const = 0;
  virtual void Show(Form form, const std::string& id, const std::string& placement) = 0;
  virtual void SetBannerExtraParameter(const std::string& id, const std::string& key, const std::string& value) = 0;
  virtual void HideBanner(const std::string& id) = 0;

  Callbacks& CallbacksOf(Form form) { return callbacks[static_cast<size_t>(form)]; }

  Event<> onInitialized;

 private:
  std::array<Callbacks, 3> callbacks;
};

}  // namespace devava::platform
