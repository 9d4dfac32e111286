/*
 * Pauses a running game through its back button and checks the ways out of the pause panel:
 * Continue, Close, Back and Restart. PauseWithAnAdDue first makes an interstitial ad due, so that
 * Continue and Back have to let it play before they act, whereas Restart goes on without one. The
 * journal shows which events and ads were reported, and how often.
 */
#include "analytics/analytic_scene_data.h"
#include "app/scene_utils.h"
#include "engine/ui/button.h"
#include "game_screen/pause_panel.h"
#include "model/game_configuration.h"
#include "services/ad_manager.h"
#include "tests/support/board_steps.h"
#include "tests/support/journal_entries.h"

namespace devava {
namespace {

using testing::HasSubstr;
using testing::SizeIs;

class Pausing : public Scenario {
 protected:
  void Pause() {
    game.Tap("backButton");
    game.Wait(0.4s);
  }

  /// In a game of a player who is past the ad-free start, with the cool-down over.
  void PauseWithAnAdDue() {
    // The count is a stored preference and has to be there before the puzzle starts; the cool-down
    // is ended once the game runs. The assertion then makes sure that an ad is both due and
    // loaded, without which the tests that wait for its card would prove nothing.
    game.preferences["KEY_GamePlayCount"] = 10;
    StartPuzzle(game);
    ADManager::SetInterstitalCD(0);
    game.Wait(2s);
    ASSERT_TRUE(ADManager::CanShowInterstitalAd() && ADManager::HadCachedInterstital());
    Pause();
  }
};

TEST(PauseTime, IsCutToWholeSeconds) {
  EXPECT_EQ(Pause_Panel::TimeText(0), "00:00:00");
  // 3725.9 is 3600 + 2 * 60 + 5.9, and the fraction is dropped, not rounded. Hours may take more
  // than two digits, as the next line shows.
  EXPECT_EQ(Pause_Panel::TimeText(3725.9f), "01:02:05");
  EXPECT_EQ(Pause_Panel::TimeText(360000), "100:00:00");
}

TEST_F(Pausing, StopsTheClockUntilContinueOrClose) {
  StartPuzzle(game);
  game.Wait(7s);
  Pause();
  game.Shot("pause");
  const std::string time = game.TextOf("Pause_Timer");
  EXPECT_GE(time, "00:00:07");
  game.Wait(5s);
  game.Tap("Pause_Continue");
  EXPECT_FALSE(game.IsShown("PausePanel"));
  Pause();
  EXPECT_LE(game.TextOf("Pause_Timer").back(), time.back() + 1);
  game.Tap("Pause_Close");
  EXPECT_FALSE(game.IsShown("PausePanel"));
  // The panel was opened twice and left once by Continue and once by Close, so the game resumed
  // twice but continued once.
  for (const auto& [event, count] :
       {std::pair{"game_back_click", 2}, {"game_pause_pv", 2}, {"game_pause_continue", 1}, {"game_resume", 2}}) {
    EXPECT_THAT(JournalEvents(event), SizeIs(count)) << event;
  }
}

TEST_F(Pausing, ContinueWaitsForItsAd) {
  PauseWithAnAdDue();
  game.Tap("Pause_Continue");
  game.WaitFor("AdCard");
  EXPECT_TRUE(game.IsShown("PausePanel"));
  EXPECT_EQ(game.Journal("ads", "show").back()["params"]["placement"], "interstitial_gamepause_temp");
  game.Tap("AdCard/Close");
  game.WaitUntilGone("PausePanel");
  EXPECT_THAT(JournalEvents("game_play_pv").back(), HasSubstr(R"("type":"ad")"));
  EXPECT_EQ(AnalyticSceneData::Instance().TypeData, "onresume");
}

TEST_F(Pausing, BackGoesHomeAfterItsAd) {
  PauseWithAnAdDue();
  game.Tap("Pause_Back");
  game.WaitFor("AdCard");
  EXPECT_EQ(game.Journal("ads", "show").back()["params"]["placement"], "interstitial_gameback_temp");
  game.Tap("AdCard/Close");
  game.WaitForScene(SceneUtils::Home, 1s);
}

TEST_F(Pausing, BackWhileContinuesAdIsPendingGoesHomeOnce) {
  PauseWithAnAdDue();
  // Within one frame, before the ad covers the buttons.
  for (const char* button : {"Pause_Continue", "Pause_Back", "Pause_Back"}) game.Get<ui::Button>(button)->Press();
  game.Tap("AdCard/Close");
  game.WaitForScene(SceneUtils::Home, 1s);
  EXPECT_THAT(JournalEvents("game_back"), SizeIs(1));
}

TEST_F(Pausing, RestartReopensTheStartDialogWithoutAnAd) {
  PauseWithAnAdDue();
  const GameConfiguration& model = GameConfiguration::Instance();
  const std::string savedAt = model.GetOneBuildingPuzzleInfo(model.chooseMapname)->saveTimeinfo;
  const size_t adsBefore = game.Journal("ads", "show").size();
  game.Tap("Pause_Restart");
  game.WaitForScene(SceneUtils::Home, 1s);
  game.WaitFor("SelectionPanel");
  EXPECT_THAT(game.Journal("ads", "show"), SizeIs(adsBefore));
  EXPECT_EQ(model.GetOneBuildingPuzzleInfo(model.chooseMapname)->saveTimeinfo, savedAt) << "not saved again";
  EXPECT_THAT(JournalEvents("game_pause_restart"), SizeIs(1));
}

}  // namespace
}  // namespace devava
