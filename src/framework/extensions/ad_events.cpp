/*
 * Turns the events of an ad into analytics events. An extension's `Init` resolves its ad and
 * subscribes a handler for each step, pairing the ad's event with a name and with one of the
 * functions below, which picks that step's parameters. When the event is raised, the handler
 * builds them from the ad's record and `SendEvent` adds the common ones.
 */
#include "framework/extensions/ad_events.h"

#include "engine/net/http.h"

// The misspelt "error_massage" and "reward_ad_display_faile" are what the dashboards match.
namespace devava::zorvan {
namespace {

using Parameters = std::vector<EventParameter>;

/// A desktop has no carrier network, so whatever is reachable counts as a local one.
std::string GetNetWorkStatus() { return Http::Instance().IsReachable() ? "WiFi" : "No"; }

Parameters Request(const AdEventArgs& args) { return {{"request_scene", args.AdRecord->RequestScene}}; }

Parameters Fill(const AdEventArgs& args) {
  return {{"request_scene", args.AdRecord->RequestScene}, {"request_time", args.AdRecord->RequestTime()}};
}

// Starts from the parameters of a fill, so both outcomes of a request can be compared by the same
// keys.
Parameters LoadFailure(const AdErrorInfoEventArgs& args) {
  Parameters parameters = Fill(args);
  parameters.emplace_back("error_massage", args.ErrorInfo.code);
  return parameters;
}

Parameters Impression(const AdEventArgs& args) {
  return {{"impression_scene", args.AdRecord->ImpressionScene}, {"ad_storage_time", args.AdRecord->StorageTime()}};
}

Parameters DisplayFailure(const AdErrorInfoEventArgs& args) {
  return {{"impression_scene", args.AdRecord->ImpressionScene}, {"error_massage", args.ErrorInfo.code}};
}

Parameters Reward(const AdEventArgs& args) {
  return {{"impression_scene", args.AdRecord->ImpressionScene}, {"impression_time", args.AdRecord->ImpressionTime()}};
}

// The scene sent as the click's is the one recorded for the impression.
Parameters Click(const AdEventArgs& args) {
  return {{"click_scene", args.AdRecord->ImpressionScene}, {"impression_time", args.AdRecord->ImpressionTime()}};
}

}  // namespace

void AdEventBase::ReportLoadsAndClicks(IAd& ad, const std::string& prefix) {
  // With the prefix "reward_ad", the names are "reward_ad_request", "reward_ad_fill",
  // "reward_ad_failed" and "reward_ad_click".
  Report(ad.OnLoadEvent, prefix + "_request", Request);
  Report(ad.OnAdLoadedEvent, prefix + "_fill", Fill);
  Report(ad.OnAdLoadFailedEvent, prefix + "_failed", LoadFailure);
  Report(ad.OnAdClickedEvent, prefix + "_click", Click);
}

void AdEventBase::ReportShows(IFullScreenAd& ad, const std::string& prefix) {
  Report(ad.OnTriggerEvent, prefix + "_trigger", Impression);
  Report(ad.OnShowEvent, prefix + "_show", Impression);
  Report(ad.OnAdDisplayedEvent, prefix + "_impression", Impression);
}

void AdEventBase::SendEvent(const std::string& name, const AdRecord& record, Parameters parameters) const {
  // Looked up once, when the extension is constructed; if it was null then, the handlers still run
  // but send nothing.
  if (!analysis) return;
  // These follow the step's own, so "reward_ad_show" carries impression_scene, ad_storage_time,
  // placement_id, net_status and request_key, in that order.
  parameters.emplace_back("placement_id", record.Id);
  parameters.emplace_back("net_status", GetNetWorkStatus());
  parameters.emplace_back("request_key", record.RequestKey);
  analysis->SendEvent(name, std::move(parameters));
}

void BannerAdEvent::Init() {
  IBannerAd* ad = A::Resolve<IBannerAd>();
  if (!ad) return;
  ReportLoadsAndClicks(*ad, "banner_ad");
  // A banner's show event is reported as the impression itself, whereas `ReportShows` keeps the
  // two apart.
  Report(ad->OnShowEvent, "banner_ad_impression", Impression);
}

void InterstitialAdEvent::Init() {
  IInterstitialAd* ad = A::Resolve<IInterstitialAd>();
  if (!ad) return;
  ReportLoadsAndClicks(*ad, "interstitial_ad");
  ReportShows(*ad, "interstitial_ad");
  Report(ad->OnAdDisplayFailedEvent, "interstitial_ad_display_failed", DisplayFailure);
}

void RewardAdEvent::Init() {
  IRewardAd* ad = A::Resolve<IRewardAd>();
  if (!ad) return;
  ReportLoadsAndClicks(*ad, "reward_ad");
  ReportShows(*ad, "reward_ad");
  Report(ad->OnAdDisplayFailedEvent, "reward_ad_display_faile", DisplayFailure);
  Report(ad->OnAdReceivedRewardEvent, "reward_ad_over", Reward);
}

}  // namespace devava::zorvan
