/*
 * Lists the settings, modules, extensions and launcher that the framework is to run, and starts it
 * from such a list. `StartFramework` gives the registry to the container first, and then installs
 * the minute clock and the runtime host.
 */
#include "main/framework.h"

#include "framework/ad/banner_ad_module.h"
#include "framework/ad/full_screen_ad_modules.h"
#include "framework/analysis/analysis_module.h"
#include "framework/core/runtime_host.h"
#include "framework/extensions/ad_events.h"
#include "framework/extensions/core_event_reporter.h"
#include "framework/extensions/minute_clock.h"
#include "framework/extensions/user_value_event_reporter.h"
#include "framework/notifications/notifications_module.h"
#include "framework/remote_config/remote_config_module.h"

namespace devava {

zorvan::Registry FrameworkRegistry() {
  using namespace zorvan;
  Registry registry;
  registry.AddSettings<AdSetting, AnalysisSetting, RemoteConfigSetting, AdEventSetting, CoreEventSetting,
                       UserValueEventSetting, NotificationsSetting, CoreSetting>();

  // The registration order is the start order, so moving one of these lines changes when its
  // module starts.
  registry.AddModule<BannerAdModule, IBannerAd>();
  registry.AddModule<InterstitialAdModule, IInterstitialAd>();
  registry.AddModule<RewardAdModule, IRewardAd>();
  // One module is registered under four interfaces here, where the other modules have one each.
  registry.AddModule<AnalysisModule, IAnalysis, IAttribution, ICrash, IPrivacy>();
  registry.AddModule<RemoteConfigModule, IRemoteConfig>();
  registry.AddModule<NotificationsModule, INotificationsModule>();

  registry
      .AddExtensions<BannerAdEvent, InterstitialAdEvent, RewardAdEvent, CoreEventReporter, UserValueEventReporter>();
  registry.AddLauncher(AdLauncher::Launcher);
  return registry;
}

void StartFramework(zorvan::Registry registry) {
  // The registry is taken by value and moved on, so a caller can pass a list of its own in place
  // of the default.
  zorvan::AContainer::Instance().SetRegistry(std::move(registry));
  zorvan::MinuteClock::Install();
  zorvan::RuntimeHost::Install();
}

}  // namespace devava
