/*
 * Plays the buttons above a running puzzle with simulated taps, drags and wheel turns, then checks
 * what the screen shows, which tools were paid for and which events were journalled. A typical
 * test starts a puzzle, makes a LedgerWatch where payments matter, acts with waits in between, and
 * reads the results from the scene, the ledger and JournalEvents. The second half of the suite
 * names, Celebrations, covers the reveal at the start, the win and the cheer for a block. Both
 * suite names are aliases of the one Scenario fixture, which supplies the game object.
 */
#include "app/scene_utils.h"
#include "board/tray/list_manger.h"
#include "config/player_configuration.h"
#include "engine/scene/layout.h"
#include "game_screen/game_button_panel.h"
#include "game_screen/one_step_particle.h"
#include "i18n/mulit_language_manager_text.h"
#include "model/game_configuration.h"
#include "tests/support/board_steps.h"
#include "tests/support/journal_entries.h"
#include "tests/support/ledger_watch.h"

namespace devava {
namespace {

using enum PiecesCount;
using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;
using testing::SizeIs;

using TopBar = Scenario;
using Celebrations = Scenario;

// The whole payload of a switch event. Tests compare it complete, so an event with an extra key
// would not match.
constexpr char kOn[] = R"({"mode":"on"})";
constexpr char kOff[] = R"({"mode":"off"})";
// Where wheel turns, drags and the resting finger go; x 540 is the middle of a screen 1080 wide.
constexpr Vec2 kOnBoard{540, 1050};

// Counts the slots in the strip, so it falls when the edge filter takes slots out: 16 for a fresh
// 4x4 puzzle, 12 while filtered.
int TraySize() { return Board()->GetDownListManger()->GetContent()->ChildCount(); }

TEST_F(TopBar, EachHintCostsOneUntilThePackIsOffered) {
  StartPuzzle(game, {P_4X4});
  const LedgerWatch ledger(game);
  game.Shot("top-bar");
  // The count is read before each tap, so the loop sees 3, 2 and 1; the state at zero is checked
  // after it.
  for (const char* left : {"3", "2", "1"}) {
    EXPECT_EQ(game.TextOf("tipText"), left);
    game.Tap("tipButton");
    game.Wait(1s);
  }
  EXPECT_EQ(Board()->GetFinishPiecesCount(), 3);
  EXPECT_FALSE(game.IsShown("tipText"));
  EXPECT_THAT(game.SpriteOf("tipTextImage"), EndsWith("NeedAD"));

  game.Tap("tipButton");
  game.WaitFor("RewardPanel");
  // Still 3, because the fourth tap opened the offer and placed nothing. The ledger below likewise
  // holds three payments for four taps.
  EXPECT_EQ(Board()->GetFinishPiecesCount(), 3);
  EXPECT_THAT(ledger.Tools(), ElementsAre("Tip -1 UserUse", "Tip -1 UserUse", "Tip -1 UserUse"));
  EXPECT_THAT(JournalEvents("game_hint_pv"), SizeIs(1));
}

TEST_F(TopBar, ThePreviewIsPaidOnceAndHoldsTheOtherToolsOff) {
  StartPuzzle(game, {P_4X4});
  const LedgerWatch ledger(game);
  game.Tap("PreviewImageButton");
  game.Tap("PreviewImageButton");  // too soon to count
  game.Wait(0.5s);
  game.Shot("preview");
  EXPECT_EQ(game.Get<ui::RawImage>("ShowImage")->texture, Board()->GetNowPhoto());
  EXPECT_EQ(game.CentreOf("ShowImage"), game.CentreOf(Board()->GetGridPanel()));
  EXPECT_FALSE(game.IsShown("PreviewTextImage"));
  game.TapAt(game.CentreOf("tipButton"));
  game.Tap("edgeButton");
  // Covers both taps made under the open preview: the edge filter would have left 12 slots, and
  // the ledger check further down would show a paid hint.
  EXPECT_EQ(TraySize(), 16);

  // Closes the preview, so that the next tap opens it a second time in the same puzzle.
  game.Tap("PreviewImageButton");
  game.WaitUntilGone("ShowImagePanel");
  game.Step();
  game.Tap("PreviewImageButton");
  game.Wait(1s);
  EXPECT_TRUE(game.IsShown("ShowImage"));
  // Two openings, one payment. The events read on, off, on for four taps, as the early second tap
  // left no trace.
  EXPECT_THAT(ledger.Tools(), ElementsAre("Preview -1 UserUse"));
  EXPECT_THAT(JournalEvents("game_preview"), ElementsAre(kOn, kOff, kOn));
  EXPECT_THAT(JournalEvents("game_preview_continue"), ElementsAre(R"({"back":"button"})"));
}

// A zoom made before the preview opens must show in the preview, and a zoom and drag made over the
// preview must still hold on the board once it closes.
TEST_F(TopBar, ThePreviewAndTheBoardShareOneView) {
  StartPuzzle(game, {P_12X12});
  const Handle<Object> grid = Board()->GetGridPanel();
  // Comparing two opposite corners checks place and size together, with half a unit of room for
  // rounding.
  const auto expectAligned = [&] {
    const Rect picture = game.Get("ShowImage")->WorldBounds();
    EXPECT_LT(glm::distance(picture.min, grid->WorldBounds().min), 0.5f);
    EXPECT_LT(glm::distance(picture.max, grid->WorldBounds().max), 0.5f);
  };
  game.Wheel(kOnBoard, 3);
  game.Wait(0.5s);
  const float zoom = Board()->GetScalePanel()->Scale().x;
  // Without a real zoom the alignment check would pass on an untouched board and prove nothing.
  ASSERT_GT(zoom, 1.2f);
  game.Tap("PreviewImageButton");
  game.Wait(0.5s);
  expectAligned();

  game.Wheel(kOnBoard, 4);
  game.Wait(0.5s);
  game.Drag(kOnBoard, kOnBoard + Vec2(-200, 0));
  game.Shot("preview-zoomed");
  const Handle<Object> picture = game.Get("ShowImage");
  // Read before the preview closes, to be compared with the grid afterwards. A picture centred at
  // x 540 and dragged 200 to the left stands near 340, under the limit of 400.
  const Vec2 left = picture->Position();
  EXPECT_LT(left.x, 400);
  game.Tap("PreviewImageButton");
  game.Wait(0.5s);
  EXPECT_GT(Board()->GetScalePanel()->Scale().x, zoom * 1.3f);
  EXPECT_LT(glm::distance(game.CentreOf(grid), left), 0.5f);
}

TEST_F(TopBar, InBlockModeThePreviewLiesOverTheZoomedBoardToo) {
  StartArrangedPuzzle(game, {.size = P_12X12, .mode = GameMode::BLOKE}, {});
  // No wheel is turned in this test: the scale above 1.2 comes with the mode itself, so it is read
  // only once the board lets pieces move.
  game.WaitUntil([] { return Board()->CanMovePiece(); });
  ASSERT_GT(Board()->GetScalePanel()->Scale().x, 1.2f);
  game.Tap("PreviewImageButton");
  game.Wait(0.5s);
  game.Shot("preview-block");
  const Rect picture = game.Get("ShowImage")->WorldBounds();
  const Rect grid = Board()->GetGridPanel()->WorldBounds();
  EXPECT_LT(glm::distance(picture.min, grid.min), 0.5f);
  EXPECT_LT(glm::distance(picture.max, grid.max), 0.5f);
}

TEST_F(TopBar, TheEdgeButtonFiltersOnlyWhileEdgesAreLeft) {
  StartPuzzle(game, {P_4X4});
  game.Tap("edgeButton");
  game.Wait(0.3s);
  game.Shot("edge-filter");
  EXPECT_EQ(game.TextOf("NoticeImage"), Localised("Game_NoticeText_ShowIsEdge", "Edge Pieces Only"));
  EXPECT_THAT(game.SpriteOf("edgeImage"), EndsWith("/NoEdge"));
  // A 4x4 puzzle has 16 pieces, of which the 2 by 2 in the middle have no edge: 16 - 4 = 12.
  EXPECT_EQ(TraySize(), 12);
  game.Tap("edgeButton");
  EXPECT_EQ(game.TextOf("NoticeImage"), Localised("Game_NoticeText_ShowIsNoEdge", "All Pieces"));
  EXPECT_EQ(TraySize(), 16);
  game.WaitUntilGone("NoticeImage", 1.1s);

  // Rows and columns run from 0 to 3, so the remainder is 0 for 0 and 3 alone. This locks the 12
  // cells of the rim and leaves the four inner pieces, with no edge piece to filter for.
  StartArrangedPuzzle(game, {P_4X4}, {Locked([](BoardCell cell) { return cell.row % 3 == 0 || cell.col % 3 == 0; })});
  game.Tap("edgeButton");
  EXPECT_FALSE(game.IsShown("NoticeImage"));
  // The journal still holds the two switches of the first puzzle, so a tap without edges left must
  // add no event.
  EXPECT_THAT(JournalEvents("game_edge"), ElementsAre(kOn, kOff));
}

TEST_F(TopBar, TheSettingsButtonClearsItsDotForGoodAndTheSoundSwitchIsHeard) {
  // Set before the puzzle starts, so that it opens with the dot showing. The tap writes 0, and the
  // second puzzle at the end must read that.
  game.preferences["KEY_GameSettingShowRedPoint"] = 1;
  StartPuzzle(game, {P_4X4});
  EXPECT_TRUE(game.IsShown("changeBGReadPointImage"));
  game.Tap("changeBGButton");
  game.Wait(0.4s);
  EXPECT_TRUE(game.IsShown("GameSettingImage"));
  EXPECT_FALSE(game.IsShown("changeBGReadPointImage"));
  EXPECT_THAT(game.SpriteOf("changeBGImage"), EndsWith("/Settinging"));
  EXPECT_EQ(game.Preference("KEY_GameSettingShowRedPoint"), 0);

  game.Tap("SoundToggle");
  game.Wait(0.4s);
  EXPECT_EQ(game.Preference("KEY_SoundOnOff"), 0);
  EXPECT_THAT(JournalEvents("game_sound"), ElementsAre(R"({"mode":"off","from":"game"})"));
  game.TapAt({100, 600});
  game.Wait(0.4s);
  EXPECT_FALSE(game.IsShown("GameSettingImage"));
  // The open state ends in Settinging, which does not end in /Setting, so this check cannot pass
  // while the button still shows its open picture.
  EXPECT_THAT(game.SpriteOf("changeBGImage"), EndsWith("/Setting"));

  StartPuzzle(game, {P_4X4});
  EXPECT_FALSE(game.IsShown("changeBGReadPointImage"));
}

TEST_F(TopBar, NoButtonWorksWhileAnotherFingerIsDown) {
  StartPuzzle(game, {P_4X4});
  const LedgerWatch ledger(game);
  // Finger 1 stays down through all the taps below and is lifted only after the last.
  game.Press(kOnBoard, 1);
  for (const char* button : {"backButton", "PreviewImageButton", "edgeButton", "tipButton", "changeBGButton"}) {
    game.TapAt(game.CentreOf(button));
  }
  game.Release(1);
  for (const char* panel : {"PausePanel", "ShowImagePanel", "NoticeImage", "GameSetting"}) {
    EXPECT_FALSE(game.IsShown(panel)) << panel;
  }
  // The hint button has no panel in the list above, so the empty ledger is what shows that it did
  // nothing.
  EXPECT_THAT(ledger.Tools(), IsEmpty());
}

TEST_F(TopBar, TheFirstLoosePieceShowsThatATapTurnsIt) {
  game.preferences["KEY_ShowFirstRoutation"] = 1;
  StartPuzzle(game, {P_6X6, true});
  const Handle<Piece> piece = FirstInTray();
  DragPiece(game, piece, {400, 500});
  game.WaitFor("FirstRoutation");
  game.Shot("first-rotation-tray");
  EXPECT_EQ(game.CentreOf("FirstRoutation"), PositionOf(piece));
  // The test asks only that the tap changes the direction, not which one it leads to.
  const PieceDirection before = piece->pieceDirection;
  game.TapAt(PositionOf(piece));
  game.Wait(0.4s);
  EXPECT_FALSE(game.IsShown("FirstRoutationPanel"));
  EXPECT_NE(piece->pieceDirection, before);
}

TEST_F(TopBar, TheWaitForAnAdEndsInANotice) {
  // With no ad to be had, the wait can end only by running out.
  game.platform["ads"]["rewarded"]["fill"] = false;
  StartPuzzle(game);
  game.Get<GameButtonPanel>("ButtonPanel")->TipToLoad();
  // Brackets the time limit: still loading at 4.9 seconds, and the notice must come within the
  // next 0.2, so the limit lies near five seconds.
  game.Wait(4.9s);
  EXPECT_TRUE(game.IsShown("tipRetryLoad"));
  game.WaitFor("TopButton/ADNoticeImage", 0.2s);
  EXPECT_FALSE(game.IsShown("tipRetryLoad"));
  EXPECT_TRUE(game.IsShown("tipText"));
}

TEST_F(TopBar, NoTextOverflowsOnATallScreenInOtherLanguages) {
  // Screen and locale are set before a puzzle starts, and each round ends with Quit so that the
  // next one starts with its own locale.
  game.options.screen = {1080, 2400};
  for (const std::string locale : {"de_DE", "es_ES", "ar_EG"}) {
    game.options.locale = locale;
    game.preferences["KEY_GameBackGroundLightDark"] = "6";
    StartPuzzle(game);
    const auto look = [&](const char* button, const std::string& name) {
      game.Tap(button);
      game.Wait(0.45s);
      game.Shot(name + "-" + locale);
      for (const Handle<ui::Text>& text : game.All<ui::Text>()) EXPECT_FALSE(text->Overflows()) << text->GetText();
    };
    look("edgeButton", "edge-filter");
    look("changeBGButton", "game-settings");
    // Closes the settings before the pause panel is opened and measured.
    game.TapAt({100, 600});
    look("backButton", "pause");
    game.Tap("Pause_Close");
    GameConfiguration& model = GameConfiguration::Instance();
    // Adds the negative of the present count, for example 3 + (-3) = 0, so the hint button leads
    // to the offer and does not spend a hint.
    model.SetTooldata(GameConfiguration::Tool::Tip, -model.GetToolData_Count(GameConfiguration::Tool::Tip), "");
    look("tipButton", "buy-hints");
    game.Quit();
  }
}

TEST_F(Celebrations, TheRevealFliesIntoThePreviewButton) {
  BootToHome(game);
  // Chosen after the boot and before the new game, which is when the reveal is played.
  PlayerConfiguration::Instance().GameStartAnimation_ABTest.Set("b");
  JumpToNewGame({});
  game.WaitFor("FirstShowImage");
  game.Wait(1.8s);
  game.Shot("start-reveal");
  // The handle is taken while the reveal shows, because the last check reads the picture's place
  // after its panel has gone.
  const Handle<Object> picture = game.Get("FirstShowImage");
  EXPECT_EQ(game.CentreOf(picture), game.CentreOf(Board()->GetGridPanel()));
  game.WaitUntilGone("FirstShowImagePanel", 1s);
  EXPECT_EQ(picture->Position(), game.CentreOf("PreviewImageButton"));
}

TEST_F(Celebrations, TheWinHandsItsCapturesToTheWinScene) {
  // Every cell but (0, 0) has a sum above 0, so a single piece is left and solving it wins at
  // once.
  StartArrangedPuzzle(game, {}, {Locked([](BoardCell cell) { return cell.row + cell.col > 0; })});
  SolvePuzzle(game);
  // Checked straight after the win, with no wait: the player must not be able to leave during the
  // celebration.
  EXPECT_FALSE(game.IsInteractable("backButton"));
  game.Wait(1s);
  game.Shot("win-wave");
  game.WaitUntil([] { return SceneUtils::LastWinSceneData() != nullptr; }, 3s);
  const auto captures = SceneUtils::LastWinSceneData();
  EXPECT_EQ(captures->AllScreenImage_Win.Size(), Vec2(1080, 1920));
  EXPECT_EQ(captures->Photo_Win.Size(), Vec2(1024, 1024));
  game.WaitForScene(SceneUtils::WinScene, 1s);
}

TEST_F(Celebrations, ABlockIsCheeredAndThenItsActionRuns) {
  StartPuzzle(game);
  // The panel is made directly, without finishing a block, so the test can hand in its own action
  // and count its runs.
  const auto panel = Instantiate<OneStepParticle>("Prefabs/GameScene/OneStepWinPanel", InScene("Canvas"));
  panel->HidePanel(false);
  int finished = 0;
  for (int block = 1; block <= 2; ++block) {
    panel->ShowParticle_OneSetpPanel({panel, [&] { ++finished; }});
    game.Wait(1s);
    // The second cheer looks as the first does; one picture of it is enough.
    if (block == 1) game.Shot("block-cheer");
    EXPECT_TRUE(game.IsShown("WinText"));
    // The action is due between 1 + 1.6 = 2.6 and 3 seconds after the call. The second round shows
    // that a panel that has hidden itself can be used again.
    game.Wait(1.6s);
    EXPECT_EQ(finished, block - 1);
    game.Wait(0.4s);
    EXPECT_EQ(finished, block);
    EXPECT_FALSE(panel->object->IsActive());
  }
}

}  // namespace
}  // namespace devava
