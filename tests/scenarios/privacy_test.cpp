#include "engine/core/device.h"
#include "engine/ui/text.h"
#include "framework/analysis/analysis_setting.h"
#include "i18n/mulit_language_manager_text.h"
#include "services/ad_manager.h"
#include "tests/support/policy_steps.h"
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
  // The links are underlined, meet at their separator, and are centred in the box as a pair, though in English one is
  // much longer (other languages may name them alike).
  const Handle<ui::Text> policy = game.Get<ui::Text>("PrivacyScene/PrivacyPolicy");
  const Handle<ui::Text> terms = game.Get<ui::Text>("PrivacyScene/TermsOfService");
  if (MulitLanguageManagerText::Instance().CurrentLanguage() == "English") {
    ASSERT_GT(std::abs(policy->PreferredWidth() - terms->PreferredWidth()), 40);
  }
  // Either may read first; the pair runs from the left link's text to the right one's.
  const bool policyFirst = policy->object->WorldBounds().min.x < terms->object->WorldBounds().min.x;
  const Handle<ui::Text> left = policyFirst ? policy : terms, right = policyFirst ? terms : policy;
  // The width of a link's ink on the screen, at the size to which it shrinks, where the dialog may be drawn smaller.
  const auto ink = [](ui::Text& link) {
    return link.PreferredWidth() * link.FittedSize() / link.size * link.object->WorldScale().x;
  };
  const float from = left->object->WorldBounds().max.x - ink(*left);
  const float to = right->object->WorldBounds().min.x + ink(*right);
  EXPECT_NEAR((from + to) / 2, game.CentreOf("PrivacyScene/Dialog").x, 1);
  EXPECT_THAT(game.TextOf("PrivacyScene/PrivacyPolicy/Underline"), testing::MatchesRegex("_{5,}"));

  game.Tap("PrivacyScene/PrivacyPolicy");
  game.WaitFor(Labelled(PolicyPageText("privacy", 2)));
  game.Shot("privacy-policy");
  EXPECT_FALSE(game.CanTap("PrivacyScene/Accept"));
  const std::string removing = PolicyPageText("privacy", 18);
  EXPECT_FALSE(game.IsShown(Labelled(removing)));
  game.Wheel({540, 1000}, -40);
  game.WaitFor(Labelled(removing));
  game.Tap("DefaultAgreeButtonContainer/CloseButton");
  game.Tap("PrivacyScene/TermsOfService");
  game.WaitFor(Labelled(PolicyPageText("terms", 4)));
  game.Tap("DefaultAgreeButtonContainer/CloseButton");

  game.Tap("PrivacyScene/Accept");
  game.WaitForScene("Home");
  EXPECT_EQ(game.Preference("confirm_privacy"), 1);
  EXPECT_EQ(game.Preference("privacyAgreedVersion"), 1);
  game.Restart();
  game.WaitForScene("Home");
  EXPECT_EQ(game.Journal("firebase", "event", "privacy_pv").size(), 1u);
}

TEST_F(PrivacyDialog, WhereOneLinkShrinksBothReadAtItsSizeAndThePairStaysCentred) {
  game.options.locale = "vi_VN";
  game.Start();
  game.WaitFor("PrivacyScene/Accept");
  const Handle<ui::Text> policy = game.Get<ui::Text>("PrivacyScene/PrivacyPolicy");
  const Handle<ui::Text> terms = game.Get<ui::Text>("PrivacyScene/TermsOfService");
  ASSERT_LT(policy->FittedSize(), 40) << "the layout sets the links at 40";
  EXPECT_EQ(terms->FittedSize(), policy->FittedSize());
  const Rect first = policy->object->WorldTransform().Bounds(policy->DrawnRect());
  const Rect second = terms->object->WorldTransform().Bounds(terms->DrawnRect());
  EXPECT_NEAR((first.min.x + second.max.x) / 2, game.CentreOf("PrivacyScene/Dialog").x, 1);
}

TEST_F(PrivacyDialog, ButtonsUnderThePageStoreNoConsent) {
  game.PreferLocale("de_DE");
  game.prepare = [] {
    zorvan::LoadSetting<zorvan::AnalysisSetting>()->PrivacySetting.PrivacyType = zorvan::PrivacyType::AgreeOrRefused;
  };
  game.Start();
  for (const std::string button : {"AgreeButton", "RefuseButton", "CloseButton"}) {
    game.Tap("PrivacyScene/TermsOfService");
    game.WaitFor(Labelled(PolicyPageText("terms", 4)));
    if (button == "AgreeButton") game.Shot("privacy-terms");
    game.Tap("AgreeOrRefuseButtonContainer/" + button);
    game.WaitUntilGone("WebViewObject");
  }
  game.Shot("privacy-german");
  EXPECT_TRUE(game.CanTap("PrivacyScene/Accept"));
  EXPECT_TRUE(game.Preference("privacyAgreedVersion").is_null());
}

TEST_F(PrivacyDialog, ConsentIsStoredWithoutTheAnalysisModule) {
  game.allowedErrors = {"IAnalysis", "there is no privacy service"};
  game.options.locale = "ar_EG";
  game.prepare = [] { zorvan::LoadSetting<zorvan::AnalysisSetting>()->Enable = false; };
  game.Start();
  game.Tap("PrivacyScene/PrivacyPolicy");
  game.Shot("privacy-arabic");
  game.Tap("PrivacyScene/Accept");
  game.WaitForScene("Home");
  EXPECT_EQ(game.Preference("confirm_privacy"), 1);
}

// Each opens the page of the language that the texts read in at that moment, which a language chosen anew on the
// return to the game changes.
TEST_F(PrivacyDialog, PagesReadInTheLanguageOfTheGame) {
  game.options.locale = "ar_EG";
  game.Start();
  game.Tap("PrivacyScene/PrivacyPolicy");
  game.WaitFor(Labelled("ما تحفظه اللعبة"));
  const Handle<ui::Text> heading = game.Get<ui::Text>(Labelled("ما تحفظه اللعبة"));
  game.Shot("privacy-policy-arabic");
  EXPECT_EQ(heading->align, ui::Text::Align::BottomRight);
  EXPECT_GT(heading->object->WorldTransform().Bounds(heading->DrawnRect()).min.x, 540);
  game.Tap("DefaultAgreeButtonContainer/CloseButton");

  game.SetFocus(false);
  Device::Instance().SetLocale("th_TH");
  game.SetFocus(true);
  game.Step(2);
  game.Tap("PrivacyScene/TermsOfService");
  game.WaitFor(Labelled("เหรียญและรางวัล"));
  const Handle<ui::Text> coins = game.Get<ui::Text>(Labelled("เหรียญและรางวัล"));
  game.Shot("privacy-terms-thai");
  EXPECT_EQ(coins->align, ui::Text::Align::BottomLeft);
  game.Tap("DefaultAgreeButtonContainer/CloseButton");
  game.Tap("PrivacyScene/Accept");
  game.WaitForScene("Home");
}

// Each page scrolls from its top to its last paragraph, the Arabic ones reading from the right, and closes from there.
TEST_F(PrivacyDialog, EachPageScrollsDownToItsLastParagraph) {
  game.PreferLocale("ar_EG");
  game.Start();
  for (const auto& [page, link, last] : {std::tuple("privacy", "PrivacyScene/PrivacyPolicy", 21),
                                         std::tuple("terms", "PrivacyScene/TermsOfService", 13)}) {
    game.Tap(link);
    game.Wait(2s);
    game.Shot(fmt::format("privacy-{}-top", page));
    const std::string lastParagraph = PolicyPageText(page, last);
    for (int turn = 0; turn < 12; ++turn) {
      game.Wheel({540, 960}, -10);
      game.Step(10);
    }
    game.WaitFor(Labelled(lastParagraph));
    game.Shot(fmt::format("privacy-{}-bottom", page));
    game.Tap("DefaultAgreeButtonContainer/CloseButton");
    game.WaitUntilGone("WebViewObject");
  }
}

// Leaving the game and coming back as Accept is pressed, while the home screen loads or as the tutorial opens, must
// neither lose the consent nor start the first page's steps again.
TEST_F(PrivacyDialog, FocusLostAndRegainedAroundTheAcceptNeverBringsItBack) {
  enum class Loss { BeforePress, WhilePressed, AfterRelease };
  struct Case {
    Loss loss;
    int delay;  // frames after the release
    int away;   // frames without the focus
  };
  const Case cases[] = {
      {Loss::BeforePress, 0, 1},   {Loss::BeforePress, 0, 40},  {Loss::WhilePressed, 0, 1},
      {Loss::WhilePressed, 0, 30}, {Loss::AfterRelease, 0, 1},  {Loss::AfterRelease, 0, 120},
      {Loss::AfterRelease, 1, 1},  {Loss::AfterRelease, 1, 30}, {Loss::AfterRelease, 2, 1},
      {Loss::AfterRelease, 3, 5},  {Loss::AfterRelease, 8, 1},  {Loss::AfterRelease, 30, 240},
  };
  const std::filesystem::path folder = game.DataFolder();
  for (int run = 0; const auto& [loss, delay, away] : cases) {
    SCOPED_TRACE(testing::Message() << "case " << run);
    game.options.dataFolder = folder / std::to_string(run++);
    game.Start();
    game.WaitFor("PrivacyScene/Accept");
    const Vec2 accept = game.CentreOf("PrivacyScene/Accept");

    if (loss == Loss::BeforePress) game.SetFocus(false);
    game.Press(accept);
    if (loss == Loss::WhilePressed) game.SetFocus(false);
    game.Release();
    for (int frame = 0, back = -1; frame < 600; ++frame) {
      if (loss == Loss::AfterRelease && frame == delay) game.SetFocus(false);
      const int lostAt = loss == Loss::AfterRelease ? delay : -1;
      if (back < 0 && frame == lostAt + away) {
        back = frame;
        game.SetFocus(true);
      } else {
        game.Step();
      }
      ASSERT_FALSE(game.IsShown("PrivacyScene")) << "frame " << frame;
    }
    // A press that the focus loss ends is no answer, and the dialog waits for another.
    if (game.Scene() == "FirstPage") {
      EXPECT_NE(loss, Loss::AfterRelease);
      continue;
    }
    game.WaitFor("NewPlayerPanel/Step2_Panel");
    EXPECT_EQ(game.Preference("confirm_privacy"), 1);
    EXPECT_EQ(game.Journal("firebase", "event", "privacy_pv").size(), 1u);
    EXPECT_EQ(game.Journal("firebase", "event", "guide_tutorial_start").size(), 1u);
    game.Quit();
  }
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
