/*
 * A game with a quarter of its pieces placed is left, and the tests return to the home screen to
 * see how it can be taken up again: through the dialog that its feed picture opens, or through the
 * resume window floating over the feed. The fixture's SetUp builds that game and comes back, so
 * each test begins on the feed with the game in progress. Tests that change a start option or want
 * a fresh look at the home screen call ComeBack again.
 */
#include "app/scene_utils.h"
#include "engine/ui/button.h"
#include "engine/ui/raw_image.h"
#include "model/game_configuration.h"
#include "tests/support/board_steps.h"
#include "tests/support/home_steps.h"

namespace devava {
namespace {

/// The player comes back to the feed, having left the top row of a 4 by 4 game done.
class GameInProgress : public Scenario {
 protected:
  // The picture's name is read from the feed before the puzzle starts and kept, since the later
  // steps find the game by it. Locking row 0 places 4 of 16 pieces, which is the 25% and the count
  // of 4 checked below.
  void SetUp() override {
    BootToHome(game, 0);
    sid = GameConfiguration::Instance().showHomePuzzleInfos[FirstFreeFeedPicture()]->puzzleName;
    StartArrangedPuzzle(game, {.size = PiecesCount::P_4X4, .sid = sid},
                        {Locked([](BoardCell cell) { return cell.row == 0; })});
    ComeBack();
  }
  void ComeBack() {
    BootToHome(game, 0);
    OpenHomeTab(game, HomeTabId::Gallery);
    game.Wait(0.5s);
  }
  void OpenContinueDialog() {
    const HomePuzzleInfoList& feed = GameConfiguration::Instance().showHomePuzzleInfos;
    // The position is looked up by name on each call, so it stays right if the feed is ordered
    // differently after a return. The picture must be in the feed.
    TapFeedPicture(game, std::ranges::find(feed, sid, &HomePuzzleInfo::puzzleName) - feed.begin());
    game.Wait(0.5s);
  }

  std::string sid;
};

TEST_F(GameInProgress, TheContinueDialogClosesOnItsBackdropAndContinues) {
  OpenContinueDialog();
  game.Shot("continue-dialog");
  EXPECT_EQ(game.TextOf("PuzzleInfo/Center/Persent"), "25%");
  EXPECT_EQ(game.TextOf("PuzzleInfo/Center/Pieces"), "16");
  // A tap on the dialog's own title must not count as one on the backdrop.
  game.TapAt(game.CentreOf("PuzzleInfo/Title"));
  game.Wait(0.5s);
  EXPECT_TRUE(game.IsShown("PuzzleInfo"));
  game.TapAt({540, 200});
  game.Wait(0.3s);
  EXPECT_FALSE(game.IsShown("PuzzleInfo"));

  OpenContinueDialog();
  game.Tap("PuzzleInfo/ContinueButton");
  WaitForPlay(game);
  EXPECT_EQ(Board()->GetFinishPiecesCount(), 4);
}

TEST_F(GameInProgress, RestartKeepsTheOldGameUntilANewOneIsCut) {
  game.options.locale = "de_DE";
  // SetUp has already booted in the default language, so the game has to start again for the new
  // one.
  ComeBack();
  game.Wait(0.5s);
  game.Shot("resume-window-de_DE");
  OpenContinueDialog();
  game.Shot("continue-dialog-de_DE");
  game.Tap("PuzzleInfo/RestartButton");
  game.Wait(1s);
  game.Tap("IsRoutation");
  game.Wait(0.3s);
  game.Shot("start-dialog-restart-de_DE");
  // Still the old game's progress: choosing restart and changing the options has not touched it
  // yet.
  EXPECT_EQ(GameConfiguration::Instance().GetOneBuildingPuzzleInfo(sid)->finishPersent, 25);
  game.Tap("StartButton");
  WaitForPlay(game);
  EXPECT_EQ(GameConfiguration::Instance().chooseMapname, sid);
  // 6 by 6, where the old game had 16 pieces, so this board is newly cut.
  EXPECT_EQ(Board()->GetPieces().Count(), 36);
  EXPECT_TRUE(Board()->isRotation);
  EXPECT_EQ(Board()->GetFinishPiecesCount(), 0);
}

TEST_F(GameInProgress, TheResumeWindowFollowsTheFeedAndItsJumpOutlivesIt) {
  game.WaitUntil([&] { return game.Get<ui::RawImage>("SuspensionImage")->IsEnabled(); });
  game.Wait(0.5s);
  game.Shot("resume-window");
  EXPECT_EQ(game.TextOf("LastPuzzlePersent"), "25%");
  // Screen y grows upwards: this drag moves up the screen and hides the window, and the shorter
  // one downwards brings it back.
  game.Drag({300, 600}, {300, 1400});
  game.WaitUntilGone("SuspensionPanel", 1s);
  game.Drag({300, 900}, {300, 700});
  game.WaitFor("SuspensionPanel", 1s);
  EXPECT_TRUE(game.Get<ui::RawImage>("SuspensionImage")->texture);

  const Handle<Object> window = game.Get("SuspensionPanel");
  game.Get<ui::Button>("SuspensionPlayButton")->Press();  // A tap would run frames, and the scene loads in two.
  ASSERT_TRUE(SceneUtils::AlreadyJump());
  // Switching the window off between the press and the scene change must not cancel the jump.
  window->SetActive(false);
  WaitForPlay(game);
  EXPECT_EQ(Board()->GetFinishPiecesCount(), 4);
}

TEST_F(GameInProgress, TheResumeWindowFloatsOverTheFeedAloneAndItsPlayAnswersATap) {
  game.WaitFor("SuspensionPanel", 1s);
  // Taken while the window is shown, so that the same spot can be tapped on tabs where it is gone;
  // a leftover button there would leave the Home scene.
  const Vec2 play = game.CentreOf("SuspensionPlayButton");
  for (const HomeTabId tab : {HomeTabId::Cateories, HomeTabId::MyPuzzles, HomeTabId::Daily}) {
    OpenHomeTab(game, tab);
    game.WaitUntilGone("SuspensionPanel", 1s);
    game.TapAt(play);
    game.Wait(0.5s);
    EXPECT_EQ(game.Scene(), "Home") << static_cast<int>(tab);
  }
  OpenHomeTab(game, HomeTabId::Gallery);
  game.WaitFor("SuspensionPanel", 1s);
  game.Tap("SuspensionPlayButton");
  WaitForPlay(game);
  EXPECT_EQ(Board()->GetFinishPiecesCount(), 4);
}

TEST_F(GameInProgress, AClosedResumeWindowStaysAwayUntilTheGameIsPlayedAgain) {
  game.allowedErrors = {"ErrorData bad param"};
  game.Tap("SuspensionClose");
  ComeBack();
  EXPECT_FALSE(game.IsShown("SuspensionPanel"));
  // Playing the game again is what lifts the closing: the next return shows the window.
  ContinuePuzzle(game);
  ComeBack();
  EXPECT_TRUE(game.IsShown("SuspensionPanel"));

  game.Wait(2s);
  BuildingPuzzleInfo other;
  other.puzzleName = "another picture";
  GameConfiguration::Instance().SaveFinish(other);
  ComeBack();
  EXPECT_FALSE(game.IsShown("SuspensionPanel")) << "a later win takes its place";
  EXPECT_EQ(game.Preference("KEY_ShowSuspension"), 0);
}

}  // namespace
}  // namespace devava
