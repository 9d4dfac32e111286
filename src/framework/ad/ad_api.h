#pragma once

#include <string>
#include <string_view>

#include "engine/core/event.h"
#include "engine/core/task.h"
#include "framework/ad/ad_event_args.h"
#include "framework/core/api.h"

namespace devava::zorvan {

enum class AdLoadResult { NoInit, Loaded, LoadFailed };
enum class AdTriggerResult { Complete, NoInit, NoFill, NoComplete, DisplayFailed };

/// What the three ad forms share. A `key` is an entry of ad_config.json, and a `scene` is a placement.
class IAd : public IAPI {
 public:
  /// Only the key's base unit counts.
  virtual bool IsLoaded(const std::string& key) = 0;
  /// Overlapping loads of one unit share their result, and so do overlapping triggers.
  virtual Task<AdLoadResult> LoadAsync(const std::string& key, const std::string& scene, bool autoReload) = 0;
  /// Shows the key's best-paying loaded unit.
  virtual Task<AdTriggerResult> TriggerAsync(const std::string& key, const std::string& scene, bool autoReload) = 0;

  /// A load request goes to the SDK.
  Event<const AdEventArgs&> OnLoadEvent;
  /// The game asks for a show, whether or not an ad is ready.
  Event<const AdEventArgs&> OnTriggerEvent;
  /// A show begins.
  Event<const AdEventArgs&> OnShowEvent;
  Event<const AdInfoEventArgs&> OnAdClickedEvent;
  Event<const AdInfoEventArgs&> OnAdLoadedEvent;
  Event<const AdErrorInfoEventArgs&> OnAdLoadFailedEvent;
};

class IBannerAd : public IAd {
 public:
  static constexpr std::string_view kFullName = "Zorvan.Ad.IBannerAd";

  /// Hides the key's banner.
  virtual void Hidden(const std::string& key) = 0;
};

/// What the two forms that cover the screen share.
class IFullScreenAd : public IAd {
 public:
  Event<const AdInfoEventArgs&> OnAdDisplayedEvent;
  Event<const AdErrorInfoEventArgs&> OnAdDisplayFailedEvent;
};

class IInterstitialAd : public IFullScreenAd {
 public:
  static constexpr std::string_view kFullName = "Zorvan.Ad.IInterstitialAd";
};

class IRewardAd : public IFullScreenAd {
 public:
  static constexpr std::string_view kFullName = "Zorvan.Ad.IRewardAd";

  Event<const AdRewardEventArgs&> OnAdReceivedRewardEvent;
};

}  // namespace devava::zorvan
