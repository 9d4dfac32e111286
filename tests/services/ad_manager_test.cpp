/*
 * Runs the ad facade against a simulated ad service, and checks the answers its requests get
 * together with what the journal recorded. Outside() sets how ads fill and how long they load,
 * Noted collects the answers in one shared vector, and Watch plays the user who waits for the card
 * and closes it. Time moves by the step calls, so the tests can stop just before and just after a
 * load, the ten-second wait or the sixty-second cool-down ends.
 */
#include "services/ad_manager.h"

#include "engine/core/clock.h"
#include "engine/core/time.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "framework/ad/ad_api.h"
#include "framework/ad/ad_setting.h"
#include "tests/services/services_test.h"

namespace devava {
namespace {

using enum ADManager::FailReason;

class Ads : public ServicesTest {
 protected:
  // Answers are kept in the order they arrive, and success must go with None alone.
  ADManager::AdAction Noted(Owner owner = Owner::Forever()) {
    return {owner, [this](bool succeed, ADManager::FailReason reason) {
              EXPECT_EQ(succeed, reason == None);
              answers.push_back(reason);
            }};
  }

  static bool CardIsUp() { return FindInScene("AdCard") != nullptr; }

  void Watch(double seconds) {
    // A failed ASSERT leaves this helper, not the test that called it.
    ASSERT_TRUE(StepUntil(CardIsUp, 5));
    StepSeconds(seconds);
    InScene<ui::Button>("AdCard/Close")->Press();
  }

  static std::vector<std::string> Shows() {
    std::vector<std::string> shows;
    for (const Json& show : JournalEntries("ads", "show")) {
      shows.push_back(json::Get<std::string>(show, "name") + " " + json::Get<std::string>(show["params"], "placement"));
    }
    return shows;
  }

  static std::vector<std::string> EventsOf(std::string_view prefix) {
    auto names = JournalNames("firebase", "event");
    std::erase_if(names, [&](const std::string& name) { return !name.starts_with(prefix); });
    return names;
  }

  std::vector<ADManager::FailReason> answers;
};

TEST_F(Ads, WatchedRewardAnswersOnceAtTheCloseAndReloads) {
  StartServices();
  ADManager::ShowReward("rewarded_freecoin", Noted());
  StepSeconds(1.5);
  // The reward needs about three seconds, as 2.9 and 3.1 in the tests below show; after 1.5 the
  // remaining 1.5 is shown as 2.
  EXPECT_EQ(InScene<ui::Text>("AdCard/Reward/Waiting/Countdown")->GetText(), "2");
  StepSeconds(2);
  EXPECT_THAT(answers, IsEmpty());
  Watch(0);
  StepSeconds(1);

  EXPECT_THAT(answers, ElementsAre(None));
  // A cached ad is shown with _temp added to the placement; one that had to be waited for, as in
  // the slow-load test, is shown as reward_request.
  EXPECT_THAT(Shows(), ElementsAre("rewarded-unit-low rewarded_freecoin_temp"));
  // Two loads run before the trigger, and the last request and fill are the reload.
  EXPECT_THAT(
      EventsOf("reward_ad"),
      ElementsAre("reward_ad_request", "reward_ad_fill", "reward_ad_request", "reward_ad_fill", "reward_ad_trigger",
                  "reward_ad_show", "reward_ad_impression", "reward_ad_over", "reward_ad_request", "reward_ad_fill"));
  EXPECT_THAT(
      JournalEvents("reward_ad_over")[0],
      testing::StartsWith(
          R"({"impression_scene":"rewarded_freecoin_temp","impression_time":4,"placement_id":"rewarded-unit-low","net_status":)"));
  EXPECT_TRUE(ADManager::HadCachedReward());
}

TEST_F(Ads, ClosingEarlyEarnsNothing) {
  StartServices();
  ADManager::ShowReward("reward", Noted());
  Watch(2.9);
  EXPECT_THAT(answers, ElementsAre(NoComplete));
  EXPECT_THAT(JournalEvents("reward_ad_over"), IsEmpty());
}

TEST_F(Ads, SecondAdFailsWhileOneIsShowingAndLeavesItAlone) {
  StartServices();
  ADManager::ShowReward("reward", Noted());
  ADManager::ShowInterstitial("pause", Noted());
  Watch(3.1);
  // The interstitial is refused while the reward card is up, so its answer comes first.
  EXPECT_THAT(answers, ElementsAre(Other, None));
  EXPECT_THAT(JournalEvents("interstitial_ad_display_failed"),
              ElementsAre(HasSubstr(R"("error_massage":"AdAlreadyShowing")")));
}

TEST_F(Ads, RewardWaitsForASlowLoad) {
  Outside().rewarded.loadSeconds = 5;
  StartServices();
  ADManager::ShowReward("reward", Noted());
  Watch(3.1);
  EXPECT_THAT(answers, ElementsAre(None));
  EXPECT_THAT(Shows(), ElementsAre("rewarded-unit reward_request"));
  EXPECT_THAT(JournalEntries("ads", "load", "rewarded-unit"), SizeIs(2)) << "the shared first load, and the reload";
}

TEST_F(Ads, RewardWaitGivesUpAfterTenRealSeconds) {
  Outside().rewarded.fill = false;
  StartServices();
  // With the scale at 0 scaled time stands still, so a wait counted in it would not end.
  Time::SetScale(0);
  ADManager::ShowReward("reward", Noted());
  StepSeconds(9.9);
  EXPECT_THAT(answers, IsEmpty());
  StepSeconds(5);
  EXPECT_THAT(answers, ElementsAre(Other));
}

TEST_F(Ads, CancelledOrOrphanedWaitShowsNothingAndNeverAnswers) {
  Outside().rewarded.loadSeconds = 5;
  StartServices();
  int cancelled = 0;
  const Action count(Owner::Forever(), [&] { ++cancelled; });
  ADManager::CancelReward(count);
  EXPECT_EQ(cancelled, 0);

  const auto panel = Object::Create("Panel");
  ADManager::ShowReward("orphaned", Noted(panel));
  panel->DestroyNow();
  ADManager::ShowReward("cancelled", Noted());
  ADManager::CancelReward(count);
  // Twelve seconds outlast both the five-second load and the ten-second wait, so a late answer or
  // show would be seen here.
  StepSeconds(12);
  EXPECT_EQ(cancelled, 1);
  EXPECT_THAT(answers, IsEmpty());
  EXPECT_THAT(Shows(), IsEmpty());
  // The load itself goes on and leaves an ad for the next request.
  EXPECT_TRUE(ADManager::HadCachedReward());
}

TEST_F(Ads, WaitThatDiesWithTheFacadeAnswersFailure) {
  Outside().rewarded.fill = false;
  StartServices();
  ADManager::ShowReward("reward", Noted());
  StepSeconds(1);
  EXPECT_THAT(answers, IsEmpty());
  // The facade goes in the middle of the wait; the pending request still gets its answer, and a
  // later one gets NoInit at once.
  ADManager::Instance()->object->DestroyNow();
  Step(2);
  EXPECT_THAT(answers, ElementsAre(Other));
  ADManager::ShowReward("reward", Noted());
  EXPECT_THAT(answers, ElementsAre(Other, NoInit));
}

TEST_F(Ads, WhatIsMissingIsAnsweredAtOnce) {
  const auto askForBoth = [this] {
    answers.clear();
    ADManager::ShowReward("reward", Noted());
    ADManager::ShowInterstitial("pause", Noted());
    ADManager::ShowBanner("Game");
    return answers;
  };
  EXPECT_THAT(askForBoth(), ElementsAre(NoInit, NoInit)) << "no facade";
  zorvan::LoadSetting<zorvan::AdSetting>()->Enable = false;
  StartServices(0);
  EXPECT_THAT(askForBoth(), ElementsAre(Other, Other)) << "no keys yet";
  StepSeconds(2);
  EXPECT_THAT(askForBoth(), ElementsAre(NoInit, NoInit)) << "no modules";
}

TEST_F(Ads, ThrowingListenerLeavesNoAnswerPending) {
  StartServices();
  // The listener throws during the reward event; the request is still answered once, and the
  // exception is counted as one fault.
  zorvan::A::Resolve<zorvan::IRewardAd>()->OnAdReceivedRewardEvent.Add(
      Owner::Forever(), [](const auto&) { throw std::runtime_error("listener"); });
  ADManager::ShowReward("reward", Noted());
  Watch(3.1);
  EXPECT_THAT(answers, ElementsAre(None));
  EXPECT_EQ(TakeFaults(), 1);
}

TEST_F(Ads, NewPlayerSeesNoInterstitial) {
  StartServices();
  const std::tuple<int, int, bool> cases[] = {{1, 2, false}, {1, 3, true}, {2, 0, true}, {0, 0, false}};
  for (const auto& [days, games, allowed] : cases) {
    // The install is put at 23:00, so at 10:00 one from two days back is 35 hours old; it passes
    // as two days because calendar days count, not full spans of 24 hours.
    Player().InstallDay.Set(Clock::Now().Date().AddDays(-days).AddHours(23));
    Player().GamePlayCount.Set(games);
    EXPECT_EQ(ADManager::CanShowInterstitalAd(), allowed) << days << " days, " << games << " games";
  }
}

TEST_F(Ads, CoolDownFollowsEveryTriggerButOnlyAShownRequest) {
  Outside().interstitial.fill = false;
  // Three games lift the new-player rule, so what follows depends on the cool-down alone.
  Player().GamePlayCount.Set(3);
  StartServices();
  ADManager::ShowInterstitial("pause", Noted());
  // The unfilled ShowInterstitial starts no cool-down, while the TriggerInterstital after it does,
  // although it too gets NoFill.
  EXPECT_TRUE(ADManager::CanShowInterstitalAd());
  ADManager::TriggerInterstital("pause_temp", Noted());
  Outside().interstitial.fill = true;
  StepSeconds(59.9);
  EXPECT_FALSE(ADManager::CanShowInterstitalAd());
  StepSeconds(0.2);
  EXPECT_TRUE(ADManager::CanShowInterstitalAd());

  ADManager::LoadAndTriggerInterstital("pause_request", Noted());
  Watch(0);
  EXPECT_THAT(answers, ElementsAre(NoFill, NoFill, None));
  EXPECT_FALSE(ADManager::CanShowInterstitalAd());
}

TEST_F(Ads, BannerIsHiddenUntilShownAndReportsEveryShow) {
  StartServices();
  EXPECT_FALSE(FindInScene("AdBanner"));
  ADManager::ShowBanner("Game");
  ADManager::ShowBanner("Game");
  EXPECT_TRUE(FindInScene("AdBanner"));
  ADManager::HiddenBanner();
  EXPECT_FALSE(FindInScene("AdBanner"));
  // One load serves both shows, yet each show is reported as an impression.
  EXPECT_THAT(EventsOf("banner_ad"),
              ElementsAre("banner_ad_request", "banner_ad_fill", "banner_ad_impression", "banner_ad_impression"));
}

}  // namespace
}  // namespace devava
