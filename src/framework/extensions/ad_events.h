#pragma once

#include <string>
#include <vector>

#include "framework/ad/ad_api.h"
#include "framework/analysis/analysis_api.h"
#include "framework/core/a.h"
#include "framework/core/extension.h"
#include "framework/extensions/ad_event_setting.h"

namespace devava::zorvan {

/// Base of the extensions that report each step in the life of one form's ads as an analytics event. Without its ad
/// module or the analysis module, one reports nothing.
class AdEventBase : public IExtension {
 public:
  const ExtensionSetting* GetExtensionSetting() const override { return setting; }

 protected:
  /// Requests, fills, failures and clicks, under names that begin with `prefix`.
  void ReportLoadsAndClicks(IAd& ad, const std::string& prefix);
  /// Triggers, shows and impressions.
  void ReportShows(IFullScreenAd& ad, const std::string& prefix);

  /// Sends `name` whenever the event is raised, with the parameters of its step before the common ones.
  template <class Args, class Describe>
  void Report(Event<const Args&>& event, std::string name, Describe step) {
    event.Add(this, [=, this](const Args& args) { SendEvent(name, *args.AdRecord, step(args)); });
  }

 private:
  void SendEvent(const std::string& name, const AdRecord& record, std::vector<EventParameter> parameters) const;

  const AdEventSetting* setting = A::ResolveSetting<AdEventSetting>();
  IAnalysis* analysis = A::Resolve<IAnalysis>();
};

class BannerAdEvent : public AdEventBase {
 public:
  static constexpr std::string_view kFullName = "Zorvan.Extension.AdEvent.BannerAdEvent";
  void Init() override;
};

class InterstitialAdEvent : public AdEventBase {
 public:
  static constexpr std::string_view kFullName = "Zorvan.Extension.AdEvent.InterstitialAdEvent";
  void Init() override;
};

class RewardAdEvent : public AdEventBase {
 public:
  static constexpr std::string_view kFullName = "Zorvan.Extension.AdEvent.RewardAdEvent";
  void Init() override;
};

}  // namespace devava::zorvan
