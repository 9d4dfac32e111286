#include "tests/support/home_steps.h"

namespace devava {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class AdsInTheGame : public Scenario {
 protected:
  /// Name and placement of each load or show of that form, the oldest first.
  std::vector<std::string> Calls(std::string_view call, std::string_view form) const {
    std::vector<std::string> calls;
    for (const Json& entry : game.Journal("ads", call)) {
      if (json::Get<std::string>(entry["params"], "form") != form) continue;
      calls.push_back(json::Get<std::string>(entry, "name") + " " +
                      json::Get<std::string>(entry["params"], "placement"));
    }
    return calls;
  }

  std::vector<Json> Events(std::string_view name) const { return game.Journal("firebase", "event", name); }
};

TEST_F(AdsInTheGame, FailingInterstitialsBackOffAndRewardsClimbToTheirPriceTier) {
  game.platform["ads"]["interstitial"] = {{"fill", false}, {"load_seconds", 0}};
  game.platform["ads"]["rewarded"]["revenue"] = 0.03;
  BootToHome(game);
  game.Wait(70s);

  const std::vector<std::string> interstitials = Calls("load", "interstitial");
  ASSERT_THAT(interstitials, SizeIs(testing::Ge(6)));
  EXPECT_THAT(std::vector(interstitials.begin(), interstitials.begin() + 6),
              ElementsAre("interstitial-unit Init", "interstitial-unit retry", "interstitial-unit retry",
                          "interstitial-unit retry", "interstitial-unit retry", "interstitial-unit retry"));
  const std::vector<Json> failures = Events("interstitial_ad_failed");
  ASSERT_THAT(failures, SizeIs(testing::Ge(1)));
  EXPECT_EQ(json::Get<std::string>(failures[0]["params"], "error_massage"), "NoFill");

  // An eCPM of 30 lies above the middle tier's floor of 25, so the high tier is asked for as well.
  EXPECT_THAT(Calls("load", "rewarded"), ElementsAre("rewarded-unit Init", "rewarded-unit-high Init"));
  EXPECT_THAT(Events("reward_ad_fill"), SizeIs(2));
}

TEST_F(AdsInTheGame, RewardClosedEarlyEarnsNothingAndTheNextIsLoaded) {
  BootToHome(game);
  game.Tap("GalleryPanel/CoinButton");
  game.Wait(0.5s);
  game.Tap("EarnFreeCoinsPanel/RewardButton");
  game.WaitFor("AdCard");
  game.Wait(1s);
  game.Shot("ad-card-counting");
  game.Tap("AdCard/Close");
  game.WaitUntilGone("AdCard");
  game.Wait(2s);

  EXPECT_THAT(Calls("show", "rewarded"), ElementsAre("rewarded-unit-low rewarded_freecoin_temp"));
  EXPECT_THAT(Events("reward_ad_over"), IsEmpty());
  EXPECT_THAT(Events("reward_ad_impression"), SizeIs(1));
  // The base unit was still loaded, so only the tier that was shown is asked for again.
  EXPECT_THAT(Calls("load", "rewarded"),
              ElementsAre("rewarded-unit Init", "rewarded-unit-low Init", "rewarded-unit-low reload"));
}

}  // namespace
}  // namespace devava
