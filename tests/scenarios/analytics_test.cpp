/*
 * Plays one story over two runs of the game and checks which analytics events reach the journal.
 * Remote configuration and ad revenue are set before the first start, then each run visits the
 * home scene once and watches one rewarded ad. The two configured events need totals that a single
 * run can't reach, so they appear only if the counts survive the restart.
 */
#include "services/ad_manager.h"
#include "tests/support/scenario.h"

namespace devava {
namespace {

using AnalyticsStory = Scenario;

std::vector<std::string> EventNames(const std::vector<Json>& entries) {
  std::vector<std::string> names;
  for (const Json& entry : entries) names.push_back(json::Get<std::string>(entry, "name"));
  return names;
}

TEST_F(AnalyticsStory, FirstStartReportsBeforeConsentAndCountsLastAcrossRuns) {
  game.platform["remote_config"]["values"]["core_event_config"] =
      R"([{"event_name": "home_twice", "multi_shots_rate": 1, "time_limit": -1,
           "event_group": [{"event_name": "main_home_pv", "send_threshold": 2}]}])";
  game.platform["remote_config"]["values"]["user_value_event_config"] =
      R"([{"event_name": "ad_value", "value_threshold": 1}])";
  game.platform["ads"]["rewarded"]["revenue"] = 0.6;
  const auto watchAd = [&] {
    // An ad can be shown only once one is cached, and it is closed only after the reward is
    // earned, so that the view counts in full.
    game.WaitUntil(ADManager::HadCachedReward);
    ADManager::ShowReward("story", {Owner::Forever(), [](bool, ADManager::FailReason) {}});
    game.WaitFor("AdCard/Reward/Earned");
    game.Tap("AdCard/Close");
  };

  game.Start();
  game.WaitFor("PrivacyScene/Accept");
  EXPECT_THAT(EventNames(game.Journal("firebase", "event")),
              testing::IsSupersetOf({"app_first_open", "app_open", "privacy_pv"}));
  watchAd();
  game.Tap("PrivacyScene/Accept");
  game.WaitForScene("Home");
  game.Wait(1s);
  EXPECT_THAT(game.Journal("firebase", "event", "main_home_pv"), testing::SizeIs(1));
  EXPECT_THAT(game.Journal("firebase", "event", "home_twice"), testing::IsEmpty());
  // One ad has brought 0.6, still below the threshold of 1.
  EXPECT_THAT(game.Journal("firebase", "event", "ad_value"), testing::IsEmpty());

  game.Restart();
  game.WaitForScene("Home");
  game.Wait(1s);
  const auto coreEvents = game.Journal("firebase", "event", "home_twice");
  ASSERT_THAT(coreEvents, testing::SizeIs(1));
  // One home view from each run makes the threshold of 2.
  EXPECT_EQ(json::Write(coreEvents[0]["params"]), R"({"main_home_pv":2})");
  watchAd();
  const auto values = game.Journal("firebase", "event", "ad_value");
  ASSERT_THAT(values, testing::SizeIs(1));
  // The value is the sum over both runs, 0.6 + 0.6 = 1.2, not that of the last ad.
  EXPECT_EQ(json::Write(values[0]["params"]), R"({"currency":"USD","value":1.2})");
  // The second start must not report another first open.
  EXPECT_THAT(game.Journal("firebase", "event", "app_first_open"), testing::SizeIs(1));
}

}  // namespace
}  // namespace devava
