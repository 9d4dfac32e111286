/*
 * Plays games in block mode, where the picture is solved one rectangle of cells at a time and the
 * tray offers the pieces of the current one. Tests start from an arranged or stored board, wait
 * until pieces may be moved, place some by drags, and then compare the controller's step, the
 * tray's strip and the journal's segment entries. Steps count from 0 and segments from 1. The
 * helpers read the board of the running scene, so a game must have started before they are called,
 * and a drag must wait until the zoom to a block is over.
 */
#include "app/scene_utils.h"
#include "board/devava_puzzle_controller_bloke.h"
#include "board/pieces/devava_grid.h"
#include "board/tray/list_grid.h"
#include "board/tray/list_manger_bloke.h"
#include "engine/ui/raw_image.h"
#include "i18n/language_key.h"
#include "i18n/mulit_language_manager_text.h"
#include "model/game_configuration.h"
#include "rewards/win/one_step_finish_panel.h"
#include "services/ad_manager.h"
#include "tests/support/board_steps.h"
#include "tests/support/journal_entries.h"
#include "tests/support/ledger_watch.h"

namespace devava {
namespace {

using enum PiecesCount;
using testing::ElementsAre;
using testing::SizeIs;

using BlockMode = Scenario;

// Gives access to what the block controller adds to the board, such as its step data and its
// background slots.
Handle<DevavaPuzzleController_BLOKE> Blocks() { return Board().As<DevavaPuzzleController_BLOKE>(); }

/// The pieces of the tray's strip, from left to right.
PieceList Strip() {
  // The order of the children is the order on the screen. A parked slot is not among them: with
  // one of nine parked, the strip has eight.
  PieceList pieces;
  const Handle<Object> strip = Board()->GetDownListManger()->GetContent();
  for (int i = 0; i < strip->ChildCount(); ++i) pieces.push_back(strip->ChildAt(i)->Get<ListGrid>()->GetPiece());
  return pieces;
}

std::vector<BoardCell> HomesOf(const PieceList& pieces) {
  std::vector<BoardCell> homes;
  for (const Handle<Piece>& piece : pieces) homes.push_back(piece->GetRightRowCol());
  return homes;
}

// Both ranges include their first number and exclude their second, so {{0, 3}, {3, 6}} means rows
// 0 to 2 and columns 3 to 5, nine cells.
struct Range {
  int rows[2];
  int cols[2];
  bool Has(BoardCell cell) const {
    return cell.row >= rows[0] && cell.row < rows[1] && cell.col >= cols[0] && cell.col < cols[1];
  }
};

/// Whether the tray offers exactly the unlocked pieces of that block, and has parked every other one.
void ExpectTrayOf(Range block) {
  // Checks from both sides: no piece in the strip may belong elsewhere, and the count at the end
  // shows that none of the block's own is missing. A block of nine with three locked must
  // therefore show six.
  const PieceList strip = Strip();
  for (const BoardCell home : HomesOf(strip)) EXPECT_TRUE(block.Has(home)) << home.row << "_" << home.col;
  int unlocked = 0;
  const auto tray = Board()->GetDownListManger().As<ListManger_BLOKE>();
  for (const Handle<Piece>& piece : Board()->GetPieces()) {
    // A locked piece has left the tray for good, whichever block it belongs to.
    if (piece->inLock_Map) continue;
    if (block.Has(piece->GetRightRowCol())) ++unlocked;
    if (!block.Has(piece->GetRightRowCol()) && piece->inList) EXPECT_TRUE(tray->IsInUnUseList(piece));
  }
  EXPECT_EQ(std::ssize(strip), unlocked);
}

/// Waits for the zoom on the current block to end.
void WaitForBlock(TestGame& game) {
  game.WaitUntil([] { return Board()->CanMovePiece(); });
}

/// Places the tray's pieces by drags until the block is done.
void SolveBlock(TestGame& game) {
  // Without this wait the loop could find the board still zooming and place nothing. It ends by
  // itself, because the last piece of a block stops all moving until the next block is ready, and
  // the last one of the picture wins the game.
  WaitForBlock(game);
  while (Board()->CanMovePiece() && !Board()->GetIsAlreadyWin()) PlacePiece(game, FirstInTray());
}

TEST_F(BlockMode, ASixBySixIsSolvedBlockByBlock) {
  StartArrangedPuzzle(game, {.size = P_6X6, .mode = GameMode::BLOKE}, {});
  EXPECT_EQ(game.Scene(), SceneUtils::JizsawGame_BLOKE);
  // The opening zoom is still running, so neither pieces nor hints may be used yet.
  EXPECT_FALSE(Board()->CanMovePiece());
  EXPECT_FALSE(game.IsInteractable("tipButton"));
  game.Shot("block-start");
  WaitForBlock(game);
  EXPECT_TRUE(game.IsInteractable("tipButton"));

  // The blocks follow one another by rows: upper left, upper right, lower left, lower right.
  const Range blocks[] = {{{0, 3}, {0, 3}}, {{0, 3}, {3, 6}}, {{3, 6}, {0, 3}}, {{3, 6}, {3, 6}}};
  for (int block = 0; block < 4; ++block) {
    SCOPED_TRACE(block);
    WaitForBlock(game);
    EXPECT_EQ(Blocks()->GetBlokeStepData().GetNowStep(), block);
    ExpectTrayOf(blocks[block]);
    if (block == 1) {
      PlaceFromTray(game, 4);
      game.Shot("block-mid");
    }
    SolveBlock(game);
    // After the fourth block there is no next one to zoom to; the game is won instead.
    if (block < 3) {
      EXPECT_FALSE(Board()->CanMovePiece());
      EXPECT_FALSE(Board()->GetIsAlreadyWin());
      game.Wait(1.5s);
      if (block == 0) game.Shot("block-end");
    }
  }
  EXPECT_TRUE(Board()->GetIsAlreadyWin());
  EXPECT_THAT(JournalEvents("game_segment_win"), SizeIs(4));

  // The wave starts from the middle piece, which is drawn over those further out.
  const Handle<Object> holders = Board()->GetScalePanel()->Child("ReSortPanel");
  game.WaitUntil([&] { return holders->ChildCount() > 0; });
  std::vector<std::string> names;
  for (int i = 0; i < holders->ChildCount(); ++i) names.push_back(holders->ChildAt(i)->Name());
  // Later children are drawn over earlier ones, so the numbers run down to 0 to put the middle
  // piece on top.
  EXPECT_THAT(names, ElementsAre("ReSort_6", "ReSort_5", "ReSort_4", "ReSort_3", "ReSort_2", "ReSort_1", "ReSort_0"));
  EXPECT_EQ(PieceAt({3, 3})->GetMoveRectTransform()->Parent()->Name(), "ReSort_0");
  game.WaitForScene(SceneUtils::WinScene);
}

TEST_F(BlockMode, AnotherBackgroundStyleRetexturesEverySlot) {
  StartArrangedPuzzle(game, {.size = P_6X6, .mode = GameMode::BLOKE}, {});
  WaitForBlock(game);
  // Taken from the far corner, which is outside the current block, to show that slots not yet in
  // play change as well.
  const Texture before = Blocks()->GetBackgroundPiece({5, 5})->GetPhoto()->texture;
  game.Tap("changeBGButton");
  game.Tap("GameSetting/3");
  game.Wait(0.5s);
  // The two corners lie in the first and the last block, and both must now carry the same texture
  // as the game's background.
  for (const BoardCell cell : {BoardCell{0, 0}, BoardCell{5, 5}}) {
    const Texture now = Blocks()->GetBackgroundPiece(cell)->GetPhoto()->texture;
    EXPECT_NE(now, before) << cell.row << "_" << cell.col;
    EXPECT_EQ(now, game.Get<ui::RawImage>("GameBG")->texture) << cell.row << "_" << cell.col;
  }
}

TEST_F(BlockMode, ASizeWithoutBlocksIsPlayedAsOneUnzoomedBlock) {
  StartArrangedPuzzle(game, {.size = P_3X3, .mode = GameMode::BLOKE}, {});
  WaitForBlock(game);
  // The single block is the whole picture, so the scale stays at 1.
  EXPECT_EQ(Board()->GetScalePanel()->Scale(), Vec2(1, 1));
  ExpectTrayOf({{0, 3}, {0, 3}});
  SolveBlock(game);
  EXPECT_TRUE(Board()->GetIsAlreadyWin());
  EXPECT_THAT(JournalEvents("game_segment_win"), ElementsAre(testing::HasSubstr(R"("segment":"1")")));
}

TEST_F(BlockMode, TheContinueDialogOpensABlockGameInItsOwnScene) {
  BootToHome(game);
  const int picture = FirstFreeFeedPicture();
  const std::string sid = GameConfiguration::Instance().showHomePuzzleInfos[picture]->puzzleName;
  // Locking columns 0 to 4 places 50 pieces and completes the left half, which is block 0. The
  // game must therefore go on at step 1 with the right half.
  StoreGame({.size = P_10X10, .sid = sid, .mode = GameMode::BLOKE},
            {Locked([](BoardCell cell) { return cell.col < 5; })});
  // The game starts again so that the feed meets the stored save when it loads.
  BootToHome(game);
  OpenHomeTab(game, HomeTabId::Gallery);
  TapFeedPicture(game, picture);
  game.Tap("PuzzleInfo/ContinueButton");
  WaitForPlay(game);
  EXPECT_EQ(game.Scene(), SceneUtils::JizsawGame_BLOKE);
  WaitForBlock(game);
  EXPECT_EQ(Blocks()->GetBlokeStepData().GetNowStep(), 1);
  ExpectTrayOf({{0, 10}, {5, 10}});
}

TEST_F(BlockMode, AnInterstitialMayComeBetweenBlocksAndTheNextBlockFollowsIt) {
  game.preferences["KEY_GamePlayCount"] = 10;
  // Of the nine cells of block 0 just row 2, column 2 is left out, as 2 + 2 is not below 4. One
  // more piece therefore ends the block.
  const auto blockZeroButOne = [](BoardCell cell) { return cell.row < 3 && cell.col < 3 && cell.row + cell.col < 4; };
  StartArrangedPuzzle(game, {.size = P_6X6, .mode = GameMode::BLOKE}, {Locked(blockZeroButOne)});
  WaitForBlock(game);
  ADManager::SetInterstitalCD(0);
  game.Wait(2s);
  // Stops the test here if no ad is ready, instead of letting it run into the wait for the ad
  // below.
  ASSERT_TRUE(ADManager::CanShowInterstitalAd() && ADManager::HadCachedInterstital());

  PlacePiece(game, FirstInTray());
  game.WaitFor("AdCard");
  EXPECT_EQ(game.Journal("ads", "show").back()["params"]["placement"], "interstitial_game_segment_temp");
  EXPECT_FALSE(Board()->CanMovePiece());
  // Losing and regaining the focus imitates an ad that covers the game and then gives it back.
  game.SetFocus(false);
  game.SetFocus(true);
  game.Tap("AdCard/Close");
  WaitForBlock(game);
  EXPECT_EQ(Blocks()->GetBlokeStepData().GetNowStep(), 1);
  EXPECT_FALSE(game.IsShown("PausePanel")) << "coming back from the ad is no pause";
}

TEST_F(BlockMode, ACellOfAnotherBlockTakesNoPiece) {
  StartArrangedPuzzle(game, {.size = P_6X6, .mode = GameMode::BLOKE}, {});
  WaitForBlock(game);
  // A piece dropped near a cell of block 1 stays where it was let go; near one of block 0 it snaps to it.
  constexpr Vec2 kAside{30, 30};
  // Column 4 belongs to block 1, while row 1, column 1 lies in block 0. The piece is let go 30 to
  // the side and 30 up or down, about 42 from the centre, so a distance below 1 can only mean that
  // it snapped.
  for (const auto& [cell, snaps] : {std::pair{BoardCell{0, 4}, false}, std::pair{BoardCell{1, 1}, true}}) {
    const Handle<Piece> piece = FirstInTray();
    DragPiece(game, piece, PositionOf(cell) + kAside);
    // Neither drop may lock the piece; resting on a cell of the block is not the same as being
    // home.
    EXPECT_FALSE(piece->inLock_Map);
    EXPECT_EQ(glm::distance(PositionOf(piece), PositionOf(cell)) < 1, snaps) << cell.row << "_" << cell.col;
  }
}

TEST_F(BlockMode, TheTrayIsSortedForItsBlockAndParksSlotsOneByOne) {
  game.allowedErrors = {"In_UnUseList _piece==null", "Out_UnUseList _piece.ListGrid==null"};
  StartArrangedPuzzle(game, {.size = P_6X6, .mode = GameMode::BLOKE}, {});
  WaitForBlock(game);
  const auto tray = Board()->GetDownListManger().As<ListManger_BLOKE>();
  std::vector<BoardCell> order = HomesOf(Strip());
  tray->ResetListPieces();
  std::ranges::reverse(order);
  EXPECT_EQ(HomesOf(Strip()), order) << "a strip of the block's own pieces is reversed";

  const Handle<Piece> first = FirstInTray();
  tray->In_UnUseList(first);
  EXPECT_TRUE(tray->IsInUnUseList(first));
  EXPECT_THAT(Strip(), SizeIs(8));
  tray->Out_UnUseList(first);
  // A slot taken back goes to the end of the strip and not to its former place.
  EXPECT_EQ(Strip().back(), first);
  // Neither a missing piece nor one without a slot moves anything.
  PlacePiece(game, first);
  tray->In_UnUseList(nullptr);
  tray->Out_UnUseList(first);
  // Eight remain because the first piece was placed on the board; the two calls above changed
  // nothing.
  EXPECT_THAT(Strip(), SizeIs(8));
}

TEST_F(BlockMode, ARestoredGamePlaysItsFirstUnfinishedBlockZoomedIn) {
  // Blocks 0 and 1 are done, and block 2 lacks two pieces.
  const auto done = [](BoardCell cell) { return cell.row < 6 || (cell.col < 6 && !(cell.row == 11 && cell.col < 2)); };
  // Locks the 72 pieces of rows 0 to 5 and 34 of the 36 of block 2, leaving out row 11, columns 0
  // and 1.
  StartArrangedPuzzle(game, {.size = P_12X12, .mode = GameMode::BLOKE}, {Locked(done)});
  WaitForBlock(game);
  game.Wait(1s);
  game.Shot("block-zoomed");
  EXPECT_EQ(Blocks()->GetBlokeStepData().GetNowStep(), 2);
  EXPECT_NEAR(Board()->GetScalePanel()->Scale().x, 1.9f, 1e-3f);
  ExpectTrayOf({{6, 12}, {0, 6}});
  // Every cell of the block shows its slot, also those under locked pieces; no cell of block 3 does.
  for (const BoardCell cell : {BoardCell{6, 0}, BoardCell{11, 5}, BoardCell{11, 0}}) {
    EXPECT_TRUE(Blocks()->GetBackgroundPiece(cell)->GetPhoto()->IsEnabled()) << cell.row << "_" << cell.col;
  }
  // Row 6, column 6 is the first cell of block 3, right beside the current block.
  EXPECT_FALSE(Blocks()->GetBackgroundPiece({6, 6})->GetPhoto()->IsEnabled());

  // Locking a piece hides its cell's slot at once.
  const Handle<Piece> first = FirstInTray();
  PlacePiece(game, first);
  EXPECT_FALSE(Blocks()->GetBackgroundPiece(first->GetRightRowCol())->GetPhoto()->IsEnabled());
  PlacePiece(game, FirstInTray());
  EXPECT_FALSE(Board()->CanMovePiece());
  // Step 2 is reported as segment 3. It is the only entry, since the two blocks that were complete
  // in the save are not reported again.
  EXPECT_THAT(JournalEvents("game_segment_win"), ElementsAre(testing::HasSubstr(R"("segment":"3")")));

  WaitForBlock(game);
  EXPECT_EQ(Blocks()->GetBlokeStepData().GetNowStep(), 3);
  EXPECT_NEAR(Board()->GetScalePanel()->Scale().x, 1.9f, 1e-3f);
  ExpectTrayOf({{6, 12}, {6, 12}});
  EXPECT_THAT(Strip(), SizeIs(36));
}

TEST_F(BlockMode, AGameKilledMidBlockContinuesAsSaved) {
  StartArrangedPuzzle(game, {.size = P_6X6, .mode = GameMode::BLOKE}, {});
  WaitForBlock(game);
  PlaceFromTray(game, 3);
  // Notes the home cells and not the pieces, because the pieces belong to a board that is gone
  // after the kill.
  const std::vector<BoardCell> placed = [] {
    std::vector<BoardCell> homes;
    for (const Handle<Piece>& piece : Board()->GetPieces()) {
      if (piece->inLock_Map) homes.push_back(piece->GetRightRowCol());
    }
    return homes;
  }();
  game.Kill();
  ContinuePuzzle(game);
  WaitForBlock(game);
  EXPECT_EQ(game.Scene(), SceneUtils::JizsawGame_BLOKE);
  EXPECT_EQ(Board()->GetFinishPiecesCount(), 3);
  for (const BoardCell home : placed) EXPECT_TRUE(PieceAt(home)->inLock_Map);
  EXPECT_EQ(Blocks()->GetBlokeStepData().GetNowStep(), 0);
  ExpectTrayOf({{0, 3}, {0, 3}});
  // Three of the block's nine pieces were placed before the kill, so six are left to offer.
  EXPECT_THAT(Strip(), SizeIs(6));
}

TEST_F(BlockMode, AnUnreadableSaveIsReportedAndANewBoardOfItsSizeIsCut) {
  game.allowedErrors = {"Readmap_ExceptionHaveNoneMessage", "The saved game of"};
  const PuzzleSetup setup{.size = P_6X6, .mode = GameMode::BLOKE};
  BootToHome(game);
  // The save is written as raw text whose lists of pieces and groups are empty, so no board can be
  // restored from it.
  StoreGame(setup, R"({"mapid":"x","onePieceInfos":"{\"Items\":[]}","oneGroupInfos":"{\"Items\":[]}"})");
  ContinuePuzzle(game);
  WaitForBlock(game);
  EXPECT_THAT(JournalEvents("game_read_fail"), SizeIs(1));
  EXPECT_THAT(game.logLines,
              testing::Contains(testing::HasSubstr("a new board takes its place, and the save is kept as")));
  EXPECT_EQ(game.Scene(), SceneUtils::JizsawGame_BLOKE);
  // The size is taken from the setup: 6 by 6 gives 36 pieces, none of them placed.
  EXPECT_EQ(Board()->GetPieces().Count(), 36);
  EXPECT_EQ(Board()->GetFinishPiecesCount(), 0);
  ExpectTrayOf({{0, 3}, {0, 3}});
}

TEST_F(BlockMode, AFullyLockedBoardGoesStraightToTheWin) {
  StartArrangedPuzzle(game, {.size = P_6X6, .mode = GameMode::BLOKE}, {Locked([](BoardCell) { return true; })});
  EXPECT_TRUE(Board()->GetIsAlreadyWin());
  // The whole board counts as one finished segment here, not as four.
  EXPECT_THAT(JournalEvents("game_segment_win"), SizeIs(1));
  game.WaitForScene(SceneUtils::WinScene);
}

TEST_F(BlockMode, HintsAndTheEdgeFilterKeepToTheBlock) {
  // Block 0 of a 10 by 10 is the left half; its right column is a border of the block, not of the picture.
  StartArrangedPuzzle(game, {.size = P_10X10, .mode = GameMode::BLOKE}, {});
  WaitForBlock(game);
  EXPECT_NEAR(Board()->GetScalePanel()->Scale().x, 1.2f, 1e-3f);
  ExpectTrayOf({{0, 10}, {0, 5}});
  game.Tap("edgeButton");
  game.Wait(0.5s);
  for (const BoardCell home : HomesOf(Strip())) {
    EXPECT_TRUE(home.row == 0 || home.row == 9 || home.col == 0 || home.col == 4) << home.row << "_" << home.col;
  }
  // The border of 10 rows by 5 columns has 5 + 5 cells in its outer rows and 8 + 8 more in its
  // outer columns, 26 together.
  EXPECT_THAT(Strip(), SizeIs(26));

  for (int hint = 0; hint < 3; ++hint) {
    game.Tap("tipButton");
    // Lets the hint bring its piece home before the next one is asked for.
    game.Wait(1s);
  }
  EXPECT_EQ(Board()->GetFinishPiecesCount(), 3);
  for (const Handle<Piece>& piece : Board()->GetPieces()) {
    // The locked pieces must all stand in columns 0 to 4, so no hint has reached into the other
    // block.
    if (piece->inLock_Map) EXPECT_LT(piece->currentCol, 5);
  }
}

TEST_F(BlockMode, TheBlockCoinPanelPaysABlockPlainlyOrMultipliedByAWatchedAd) {
  game.allowedErrors = {"OneStepFinishPanel  ShowPanel"};
  StartArrangedPuzzle(game, {.size = P_6X6, .mode = GameMode::BLOKE}, {});
  WaitForBlock(game);
  const auto panel = InScene("Canvas")->Child<OneStepFinishPanel>("OneStepFinishPanel");
  EXPECT_FALSE(panel->object->IsActive()) << "the board hides it";
  const LedgerWatch ledger(game);
  int finished = 0;
  // Opens the panel for a block counted from 1, with a callback that counts how often the panel
  // reports that it is done.
  const auto show = [&](int block) {
    panel->ShowPanel(block, {panel, [&] { ++finished; }});
    game.Wait(0.5s);
  };

  show(1);
  game.Shot("block-panel-coins");
  // Block 1 pays 8, and the ad button offers three times that, 24.
  EXPECT_EQ(game.TextOf("OneStepFinishPanel/NoADText"), "+ 8");
  EXPECT_EQ(game.TextOf("OneStepFinishPanel/ADText"), "+ 24");
  game.Tap("OneStepFinishPanel/NoADGetCoin");
  game.WaitUntilGone("OneStepFinishPanel");
  EXPECT_EQ(finished, 1);

  // An ad closed early pays nothing and says so; one watched to its end pays the multiple.
  show(3);
  game.Tap("OneStepFinishPanel/ADGetCoin");
  game.WaitFor("AdCard");
  game.Wait(0.5s);
  // Closed after half a second, the ad was not watched to its end. The panel stays open and its
  // button works again, so the same offer can be tried once more; the second ad runs for 3.2 s.
  game.Tap("AdCard/Close");
  game.Wait(0.5s);
  EXPECT_EQ(game.TextOf("OneStepFinishPanel/ADNoticeImage"),
            Localised(LanguageKey::EarnFreeCoin_Net_Fail_TryAgain, "Network fail, please try again."));
  EXPECT_TRUE(game.IsInteractable("OneStepFinishPanel/ADGetCoin"));
  game.Tap("OneStepFinishPanel/ADGetCoin");
  game.WaitFor("AdCard");
  game.Wait(3.2s);
  game.Tap("AdCard/Close");
  game.WaitUntilGone("OneStepFinishPanel");
  EXPECT_EQ(finished, 2);
  // Just two payments are booked for three attempts, as the ad that was cut short left no entry.
  EXPECT_THAT(ledger.Coins(), ElementsAre("8 Win_NoAD_OneStep", "24 Win_AD_OneStep"));

  // A block that the coin file does not know pays nothing.
  show(4);
  EXPECT_EQ(game.TextOf("OneStepFinishPanel/NoADText"), "+ 0");
  EXPECT_EQ(game.TextOf("OneStepFinishPanel/ADText"), "+ 0");
}

}  // namespace
}  // namespace devava
