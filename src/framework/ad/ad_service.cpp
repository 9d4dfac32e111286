/*
 * Passes one ad form's calls to the mediation SDK, and starts that SDK with the key from the
 * setting. The constructor translates the form once, and the later calls use the SDK's own value.
 */
#include "framework/ad/ad_service.h"

#include "framework/ad/ad_log.h"

namespace devava::zorvan {
namespace {

using platform::AdSdk;

struct ServiceKind {
  std::string_view fullName;
  AdSdk::Form form;
};

const ServiceKind& KindOf(AdForm form) {
  // Indexed by the value of AdForm, so the rows must keep the enum's order: Interstitial is 1 and
  // takes the second row.
  static constexpr ServiceKind kKinds[] = {
      {"Zorvan.Ad.BannerAdService", AdSdk::Form::Banner},
      {"Zorvan.Ad.InterstitialAdService", AdSdk::Form::Interstitial},
      {"Zorvan.Ad.RewardAdService", AdSdk::Form::Rewarded},
  };
  return kKinds[static_cast<int>(form)];
}

}  // namespace

AdService::AdService(AdForm form, const AdSetting* setting)
    : ServiceBase(KindOf(form).fullName, setting ? &setting->MaxServiceSetting : nullptr, "MAX", AdLogger::Instance()),
      form(KindOf(form).form) {}

bool AdService::IsLoaded(const std::string& id) const {
  return InitSucceed() && (form == AdSdk::Form::Banner || AdSdk::Instance().IsReady(form, id));
}

void AdService::Load(const std::string& id, const std::string& scene) const {
  AdSdk::Instance().Load(form, id, scene);
  if (form == AdSdk::Form::Banner) AdSdk::Instance().SetBannerExtraParameter(id, "adaptive_banner", "false");
}

void AdService::Show(const std::string& id, const std::string& scene) const { AdSdk::Instance().Show(form, id, scene); }

void AdService::Hidden(const std::string& id) const { AdSdk::Instance().HideBanner(id); }

void AdLauncher::Launcher() {
  const AdSetting* setting = A::ResolveSetting<AdSetting>();
  // The setting can be null when its asset is missing, so it is tested before the key is read.
  AdSdk::Instance().Initialize(setting ? setting->SdkKey : "");
  AdLog(LogLevel::Debug, "Launcher MaxSdk");
}

}  // namespace devava::zorvan
