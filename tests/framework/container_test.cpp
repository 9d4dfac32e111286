/*
 * Checks how the container fills itself from a registry of settings, modules and launchers, and
 * what it hands out afterwards. The first Resolve or the start of the framework registers the
 * modules in order, skipping those that are disabled or have no setting. A module that throws ends
 * the registration at that point. Several tests turn the log level up before the start and then
 * compare the log lines, also to prove that keys and tokens stay out of them.
 */
#include "engine/scene/component.h"
#include "framework/ad/ad_setting.h"
#include "framework/analysis/analysis_module.h"
#include "framework/extensions/core_event_reporter.h"
#include "framework/notifications/notifications_module.h"
#include "framework/remote_config/remote_config_module.h"
#include "platform/app_settings.h"
#include "platform/messaging_sdk.h"
#include "tests/framework/framework_test.h"

namespace devava::zorvan {
namespace {

using Container = FrameworkTest;

// Throws from Start to break a registration, and makes SetStatus public so that a test can drive
// the status by hand.
struct FaultyModule : ModuleBase {
  static constexpr std::string_view kFullName = "FaultyModule";
  FaultyModule() : ModuleBase(nullptr, AdLogger::Instance()) {}
  void Start() override { throw std::runtime_error("cannot start"); }
  using ModuleBase::SetStatus;
};

TEST_F(Container, PackagedSettingsAreAllThereAndTakeTheirKeysFromTheDeployment) {
  // The overlay has to be in place before the settings are first loaded, since they take their
  // keys from it.
  platform::AppSettings::Overlay(R"({"ad_sdk_key": "secret-1", "adjust_app_token": "secret-2"})");
  const Registry registry = FrameworkRegistry();
  EXPECT_THAT(registry.settings, SizeIs(8));
  for (const auto& [key, load] : registry.settings) {
    ASSERT_TRUE(load() && load()->Enable) << key.fullName;
    // With logging fully on, the search for the secrets below covers everything that the modules
    // would ever log during a start.
    load()->LogLevel = LogLevel::All;
  }
  Start();
  EXPECT_EQ(A::ResolveSetting<AdSetting>()->SdkKey, "secret-1");
  EXPECT_EQ(A::ResolveSetting<AnalysisSetting>()->AdjustSetting.AppToken, "secret-2");
  EXPECT_THAT(DataFile("journal.jsonl"), Not(HasSubstr("secret")));
  EXPECT_THAT(logLines, Not(Contains(HasSubstr("secret"))));
}

TEST_F(Container, FirstResolveFillsItOnce) {
  int launches = 0;
  Registry registry = FrameworkRegistry();
  // The launcher itself resolves a module, so it also checks that resolving during the launch
  // finds the modules and does not start a second filling. It adds 1 only if the reporter exists.
  registry.AddLauncher([&] { launches += A::Resolve<CoreEventReporter>() != nullptr; });
  AContainer::Instance().SetRegistry(registry);

  auto* module = dynamic_cast<AnalysisModule*>(A::Resolve<IAnalysis>());
  ASSERT_TRUE(module);
  // One module serves three interfaces. The comparison converts the module pointer to the
  // interface first, so it holds although the base parts may lie at different addresses.
  EXPECT_EQ(A::Resolve<IPrivacy>(), module);
  EXPECT_EQ(A::Resolve<ICrash>(), module);
  EXPECT_EQ(module->InitTask().Result(), InitResult::Success);
  Start(registry);
  // Starting the framework after the container was filled by Resolve must not run the launchers
  // again.
  EXPECT_EQ(launches, 1);
  EXPECT_TRUE(FindInScene("Zorvan Runtime"));
}

TEST_F(Container, WhatIsDisabledOrLacksItsSettingIsNotHandedOut) {
  LoadSetting<CoreSetting>()->LogLevel = LogLevel::All;
  LoadSetting<NotificationsSetting>()->Enable = false;
  LoadSetting<CoreEventSetting>()->Enable = false;
  Registry registry = FrameworkRegistry();
  // Removes the setting but leaves the module registered, which is a different case from a setting
  // with Enable off, as the log lines below show.
  std::erase_if(registry.settings, [](const auto& setting) { return setting.key.type == typeid(AnalysisSetting); });
  Start(registry);

  EXPECT_FALSE(A::Resolve<IAnalysis>());
  EXPECT_FALSE(A::Resolve<INotificationsModule>());
  EXPECT_FALSE(A::Resolve<CoreEventReporter>());
  EXPECT_TRUE(A::Resolve<IRemoteConfig>());
  EXPECT_THAT(
      logLines,
      testing::IsSupersetOf({
          "A_CORE : 没有找到Zorvan.Analysis.IAnalysis",
          "[Debug]A_CORE : RegisterModule : Continue : Zorvan.Analysis.AnalysisModule : ModuleSetting Not Found",
          "[Debug]A_CORE : RegisterModule : Continue : Zorvan.Notifications.NotificationsModule : Module Disabled",
          "[Debug]A_CORE : Zorvan.Analysis.FacebookService Disabled",  // So the module was still started.
      }));
}

TEST_F(Container, FaultyModuleEndsRegistrationForGood) {
  Registry registry = FrameworkRegistry();
  // The module is added behind those of the framework. Analysis is registered before it and stays
  // available, while the reporter, which would come later, is never reached.
  registry.AddModule<FaultyModule>();
  Start(registry);
  EXPECT_EQ(TakeFaults(), 1);
  EXPECT_TRUE(A::Resolve<IAnalysis>());
  EXPECT_FALSE(A::Resolve<CoreEventReporter>());
}

TEST_F(Container, InitTaskKeepsTheFirstOutcome) {
  FaultyModule module;
  EXPECT_FALSE(module.InitTask().IsComplete());
  module.SetStatus(ModuleStatus::InitializeFailed);
  // The task completes once, with the failure, but the status still moves on. The two can
  // therefore disagree, and whoever waits on the task sees only the first outcome.
  module.SetStatus(ModuleStatus::Initialized);
  EXPECT_EQ(module.CurrentStatus(), ModuleStatus::Initialized);
  EXPECT_EQ(module.InitTask().Result(), InitResult::Failure);
}

TEST_F(Container, PushMessagesAreLoggedButNotTheirToken) {
  LoadSetting<NotificationsSetting>()->LogLevel = LogLevel::All;
  Start();
  // Drops the lines of the start, so that ElementsAre can demand exactly one line for each
  // message. The text of the token is left out, while that of the message is logged.
  logLines.clear();
  platform::MessagingSdk::Instance().onToken.Raise("secret");
  platform::MessagingSdk::Instance().onMessage.Raise("news");
  EXPECT_THAT(logLines, ElementsAre("[Debug]A_NOTIFICATIONS : FIREBASE     : Received a registration token",
                                    "[Info]A_NOTIFICATIONS : FIREBASE     : Received a new message from: news"));
}

}  // namespace
}  // namespace devava::zorvan
