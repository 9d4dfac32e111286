#include "main/framework.h"

#include "framework/ad/ad_setting.h"
#include "framework/analysis/analysis_module.h"
#include "framework/core/runtime_host.h"
#include "framework/extensions/ad_event_setting.h"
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

  // INTERIM: the three ad modules go first here, the three ad-event extensions first below, and the ad launcher last.
  registry.AddModule<AnalysisModule, IAnalysis, IAttribution, ICrash, IPrivacy>();
  registry.AddModule<RemoteConfigModule, IRemoteConfig>();
  registry.AddModule<NotificationsModule, INotificationsModule>();

  registry.AddExtensions<CoreEventReporter, UserValueEventReporter>();
  return registry;
}

void StartFramework(zorvan::Registry registry) {
  zorvan::AContainer::Instance().SetRegistry(std::move(registry));
  zorvan::MinuteClock::Install();
  zorvan::RuntimeHost::Install();
}

}  // namespace devava
