#include "engine/ui/text.h"
#include "framework/analysis/analysis_setting.h"
#include "services/ad_manager.h"
#include "tests/support/scenario.h"

namespace devava {
namespace {

using PrivacyDialog = Scenario;

TEST_F(PrivacyDialog, HoldsTheFirstStartUntilItIsAccepted) {
  game.Start();
  game.WaitFor("PrivacyScene/Accept");
  game.Wait(5s);
  game.Shot("privacy");
  EXPECT_EQ(game.Scene(), "FirstPage");
  // The links are underlined, meet at their separator, and are centred in the box as a pair, though one is longer.
  const Handle<ui::Text> policy = game.Get<ui::Text>("PrivacyScene/PrivacyPolicy");
  const Handle<ui::Text> terms = game.Get<ui::Text>("PrivacyScene/TermsOfService");
  ASSERT_GT(std::abs(policy->PreferredWidth() - terms->PreferredWidth()), 40);
  const float from = policy->object->WorldBounds().max.x - policy->PreferredWidth();
  const float to = terms->object->WorldBounds().min.x + terms->PreferredWidth();
  EXPECT_NEAR((from + to) / 2, game.CentreOf("PrivacyScene/Dialog").x, 1);
  EXPECT_THAT(game.TextOf("PrivacyScene/PrivacyPolicy/Underline"), testing::MatchesRegex("_{5,}"));

  game.Tap("PrivacyScene/PrivacyPolicy");
  game.WaitFor(Labelled("What the game keeps"));
  game.Shot("privacy-policy");
  EXPECT_FALSE(game.CanTap("PrivacyScene/Accept"));
  EXPECT_FALSE(game.IsShown(Labelled("Removing your data")));
  game.Wheel({540, 1000}, -40);
  game.WaitFor(Labelled("Removing your data"));
  game.Tap("DefaultAgreeButtonContainer/CloseButton");
  game.Tap("PrivacyScene/TermsOfService");
  game.WaitFor(Labelled("Coins and rewards"));
  game.Tap("DefaultAgreeButtonContainer/CloseButton");

  game.Tap("PrivacyScene/Accept");
  game.WaitForScene("Home");
  EXPECT_EQ(game.Preference("confirm_privacy"), 1);
  EXPECT_EQ(game.Preference("privacyAgreedVersion"), 1);
  game.Restart();
  game.WaitForScene("Home");
  EXPECT_EQ(game.Journal("firebase", "event", "privacy_pv").size(), 1u);
}

TEST_F(PrivacyDialog, ButtonsUnderThePageStoreNoConsent) {
  game.options.locale = "de_DE";
  game.prepare = [] {
    zorvan::LoadSetting<zorvan::AnalysisSetting>()->PrivacySetting.PrivacyType = zorvan::PrivacyType::AgreeOrRefused;
  };
  game.Start();
  for (const std::string button : {"AgreeButton", "RefuseButton", "CloseButton"}) {
    game.Tap("PrivacyScene/TermsOfService");
    game.WaitFor(Labelled("Coins and rewards"));
    game.Shot("privacy-terms");
    game.Tap("AgreeOrRefuseButtonContainer/" + button);
    game.WaitUntilGone("WebViewObject");
  }
  game.Shot("privacy-german");
  EXPECT_TRUE(game.CanTap("PrivacyScene/Accept"));
  EXPECT_TRUE(game.Preference("privacyAgreedVersion").is_null());
}

TEST_F(PrivacyDialog, ConsentIsStoredWithoutTheAnalysisModule) {
  game.options.locale = "ar_EG";
  game.prepare = [] { zorvan::LoadSetting<zorvan::AnalysisSetting>()->Enable = false; };
  game.Start();
  game.Tap("PrivacyScene/PrivacyPolicy");
  game.Shot("privacy-arabic");
  game.Tap("PrivacyScene/Accept");
  game.WaitForScene("Home");
  EXPECT_EQ(game.Preference("confirm_privacy"), 1);
}

using AdCardStory = Scenario;

TEST_F(AdCardStory, CoversTheGameAndPaysAfterItsCountdown) {
  game.Start();
  game.WaitFor("PrivacyScene/Accept");
  game.WaitUntil(ADManager::HadCachedReward);
  ADManager::ShowBanner("Game");
  game.Shot("ad-banner");
  bool paid = false;
  ADManager::ShowReward("story", {Owner::Forever(), [&](bool succeed, ADManager::FailReason) { paid = succeed; }});
  game.Wait(1.2s);
  game.Shot("ad-waiting");
  EXPECT_FALSE(game.CanTap("PrivacyScene/Accept"));
  game.WaitFor("AdCard/Reward/Earned");
  game.Shot("ad-earned");
  game.Tap("AdCard/Close");
  EXPECT_TRUE(paid);
  EXPECT_TRUE(game.CanTap("PrivacyScene/Accept"));
}

}  // namespace
}  // namespace devava
