/*
 * Walks from the My Puzzles tab through the settings card to the about page, checking the sound
 * switch, the policy links and the ways into the developer mode. The tests that concern that mode
 * change the build's settings before booting, then knock on the about page until the phrase panel
 * opens or the mode starts. Results are read from the screen, the stored preferences, the journal
 * and the game's configuration.
 */
#include "app/md5_my.h"
#include "engine/ui/mirror.h"
#include "model/game_configuration.h"
#include "platform/app_settings.h"
#include "tests/support/board_steps.h"
#include "tests/support/home_steps.h"
#include "tests/support/policy_steps.h"

namespace devava {
namespace {

class HomeSettings : public Scenario {
 protected:
  void BootToSettings() {
    // Starting without coins gives the developer buttons a known balance to change.
    BootToHome(game, 0);
    OpenHomeTab(game, HomeTabId::MyPuzzles);
    game.Tap("MyPuzzlesButtonGroup/SettingButton");
    game.Wait(0.3s);
  }
  void BootToAbout() {
    BootToSettings();
    game.Tap("AboutButton");
    game.Wait(0.5s);
  }
  // The presses count only on the about page and within one short window, where the fifteenth
  // takes effect.
  void Knock(int times) {
    for (int i = 0; i < times; ++i) game.TapAt({100, 900});
  }
  void Enter(std::string_view phrase) {
    // The field may still hold an earlier attempt, so it is cleared before typing. The label must
    // show dots in place of the phrase.
    game.Tap("TestPanel/ClearButton");
    game.Tap("TestPanel/InputField");
    game.Type(phrase);
    EXPECT_THAT(game.TextOf("TestPanel/InputField/Label"), testing::StartsWith("•••"));
    // The first phrase's picture: the later ones are dots alike.
    if (!phraseShown) game.Shot("pass-phrase");
    phraseShown = true;
    game.Tap("TestPanel/ConfirmButton");
  }
  size_t Events(std::string_view name) { return game.Journal("firebase", "event", name).size(); }
  static bool DeveloperMode() { return GameConfiguration::Instance().HaveTestButtonGroup; }

  bool phraseShown = false;
};

TEST_F(HomeSettings, SoundStaysOffAfterARestart) {
  BootToSettings();
  game.Shot("home-settings");
  game.Tap("SettingPanel/SoundToggle");
  game.Tap("FeedBackButton");
  EXPECT_THAT(game.Journal("system", "open_url").at(0).dump(), testing::HasSubstr("mailto:"));
  // Beside the card, which hangs below the settings button, on the header's side.
  game.TapAt({ui::Mirror::RightToLeft() ? 880.0f : 200.0f, 1200});
  EXPECT_FALSE(game.IsShown("SettingPanel"));

  game.options.locale = "de_DE";
  BootToSettings();
  game.Shot("home-settings-german");
  // The switch was turned off before the second boot. It must come up off, with its ball left of
  // centre, and restoring it must not report a second change.
  EXPECT_EQ(game.Preference("KEY_SoundOnOff"), 0);
  EXPECT_LT(game.CentreOf("SoundToggle/Ball").x, game.CentreOf("SoundToggle").x);
  EXPECT_EQ(Events("game_sound"), 1u);
  EXPECT_EQ(Events("settings_pv"), 2u);
}

TEST_F(HomeSettings, AboutShowsTheVersionAndBothPolicies) {
  BootToAbout();
  game.Shot("about");
  EXPECT_EQ(game.TextOf("Icon/Version"), platform::AppSettings::kVersion);
  for (const auto& [link, heading] : {std::pair{"Doc/Line/PrivacyPolicy", PolicyPageText("privacy", 2)},
                                      std::pair{"Doc/Line/TermsOfService", PolicyPageText("terms", 4)}}) {
    game.Tap(link);
    game.WaitFor(Labelled(heading));
    game.Tap("DefaultAgreeButtonContainer/CloseButton");
  }
  game.Tap("AboutPanel/BackButton");
  game.WaitUntilGone("AboutPanel");
  // Closing the about page leads back to the tab, not to the settings card it was opened from.
  EXPECT_FALSE(game.IsShown("SettingPanel"));
}

TEST_F(HomeSettings, WithoutADigestNoPhraseOpensTheDeveloperMode) {
  BootToAbout();
  // 14 and 14 make 28 presses, yet neither window reaches 15. One more press completes the second
  // window and opens the panel.
  Knock(14);
  game.Wait(1s);
  Knock(14);
  EXPECT_FALSE(game.IsShown("TestPanel")) << "presses of two windows do not add up";
  Knock(1);
  game.Tap("TestPanel/CloseButton");
  EXPECT_FALSE(game.IsShown("TestPanel"));
  // The pause lets the former window run out, so the next fifteen presses are counted from
  // nothing.
  game.Wait(1.2s);
  Knock(15);
  game.Tap("TestPanel/ConfirmButton");
  game.WaitFor("AdCard");
  EXPECT_FALSE(DeveloperMode());
}

TEST_F(HomeSettings, ThePassPhraseOpensTheDeveloperButtons) {
  // The settings hold a digest of the phrase, not the phrase, and have to be in place before the
  // boot. The first attempt differs only in a capital letter and must fail.
  game.settings["developer_digest"] = MD5_MY::Md5string("open sesame");
  BootToAbout();
  Knock(15);
  Enter("Open sesame");
  game.Tap("AdCard/Close");
  EXPECT_FALSE(DeveloperMode());
  Enter("open sesame");
  game.Shot("developer-home");

  game.Tap("TestButtonGroup/downcoin");
  // This button may take the balance below zero: 0 - 100 = -100.
  EXPECT_EQ(GameConfiguration::Instance().GetCoinData(), -100);
  // Each tap moves on to the next group, and the stored preference and the button's label must
  // agree on it.
  for (const std::string group : {"Default", "A", "B"}) {
    game.Tap("TestButtonGroup/CollectTest");
    EXPECT_EQ(game.Preference("KEY_Game_Collect_Test"), group);
    EXPECT_EQ(game.TextOf("CollectTest"), "C:" + group);
  }
  game.Tap("TestButtonGroup/PauseTest");
  EXPECT_EQ(game.TextOf("PauseTest"), "Pause:") << "a test without a group stays so";

  StartPuzzle(game);
  // The mode was switched on at home and carries over into the puzzle, which shows its own
  // developer buttons.
  game.Tap("GameTestButtonGroup/4");
  EXPECT_EQ(game.TextOf("GameTestButtonGroup/4"), "ad CD:\n9");
  game.Tap("GameTestButtonGroup/1");
  game.Wait(2s);
  game.Shot("developer-game");
  EXPECT_EQ(Board()->GetFinishPiecesCount(), 7);
}

TEST_F(HomeSettings, TheInternalBuildNeedsNoPhrase) {
  // Both identifiers get the same value, which marks the build as internal, so the knocking alone
  // turns the mode on.
  game.settings["app_id"] = game.settings["internal_app_id"] = "com.example.internal";
  BootToAbout();
  Knock(15);
  EXPECT_TRUE(DeveloperMode());
  EXPECT_TRUE(game.CanTap("TestButtonGroup/addcoin"));
  game.Wait(0.5s);
  EXPECT_FALSE(game.IsShown("TestPanel")) << "it opens once, at the fifteenth press";
}

TEST_F(HomeSettings, AnEmptyIdentifierMarksNoBuildAsInternal) {
  // The two identifiers are equal here as well, but a match of empty ones must not count, so the
  // phrase is still asked for.
  game.settings["app_id"] = game.settings["internal_app_id"] = "";
  BootToAbout();
  Knock(15);
  EXPECT_TRUE(game.IsShown("TestPanel"));
  EXPECT_FALSE(DeveloperMode());
}

}  // namespace
}  // namespace devava
