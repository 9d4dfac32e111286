/*
 * Plays whole puzzles, from the first piece to the stored win, and checks the pieces against the
 * saved row, the win list and the journal. Many scenarios kill the game and continue it: Snapshot
 * turns the board into text before and after, and the two must be equal. ExpectOneStoredWin then
 * closes a solved game. The helpers read the live board and the model, so they need a game that
 * has been started or stored first.
 */
#include "app/scene_utils.h"
#include "board/pieces/boundary.h"
#include "board/pieces/one_piece_group.h"
#include "board/tray/list_manger.h"
#include "engine/render/screen.h"
#include "engine/storage/files.h"
#include "engine/ui/image.h"
#include "model/game_configuration.h"
#include "services/ad_manager.h"
#include "tests/support/board_steps.h"
#include "tests/support/journal_entries.h"

namespace devava {
namespace {

using enum PiecesCount;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

/// The strip of table above the board.
constexpr Vec2 kAboveBoard{300, 1650};

// Given to Locked, it locks the whole board.
bool IsAny(BoardCell) { return true; }

class Playing : public Scenario {
 protected:
  static GameConfiguration& Model() { return GameConfiguration::Instance(); }
  // Returns a copy, so a value read before a move stays as it was. It needs a game under way:
  // at(0) throws once a win has emptied the list.
  static BuildingPuzzleInfo Saved() { return *Model().buildingPuzzleInfo.at(0); }
  static int TraySize() { return Board()->GetDownListManger()->GetContent()->ChildCount(); }

  /// Everything about the board that a restore must bring back.
  static std::vector<std::string> Snapshot() {
    std::vector<std::string> pieces;
    for (const Handle<Piece>& piece : Board()->GetPieces()) {
      // Pieces in the tray count as (0, 0), so the scroll of the strip makes no difference. The
      // others are rounded to whole units. The 0.01 keeps a half from tipping either way: 540.5
      // and 540.4999 both give 541.
      const Vec2 at = piece->inList ? Vec2(0, 0) : glm::round(PositionOf(piece) + 0.01f);
      pieces.push_back(fmt::format("{}_{} type {} at {},{} turned {} ({}) tray {} locked {} group {}",
                                   piece->currentRow, piece->currentCol, int(piece->fragments), at.x, at.y,
                                   int(piece->pieceDirection), WrapDegrees(std::round(piece->object->WorldAngle())),
                                   piece->inList, piece->inLock_Map, piece->groupIndex));
    }
    return pieces;
  }

  void Hint() {
    // Gives the player one hint to spend, so the tap does not depend on what earlier hints have
    // used up. The wait lets the pieces arrive, since callers compare positions right away.
    Model().SetTooldata(GameConfiguration::Tool::Tip, 1, "Test");
    game.Tap("tipButton");
    game.Wait(0.3s);
  }

  void ExpectOneStoredWin() {
    // A win must move the game from one list to the other exactly once. A second win of the same
    // board would show as a second entry or a second event.
    EXPECT_TRUE(Board()->GetIsAlreadyWin());
    Model().GetBuildingPuzzleInfo();
    EXPECT_THAT(Model().buildingPuzzleInfo, IsEmpty());
    EXPECT_THAT(Model().finishPuzzleInfo, SizeIs(1));
    EXPECT_THAT(JournalEvents("game_win_pv"), SizeIs(1));
  }
};

TEST_F(Playing, ABoardIsSolvedByDraggingAndStoredAsWon) {
  StartPuzzle(game);
  EXPECT_EQ(TraySize(), 9);
  EXPECT_EQ(Saved().finishPersent, 0);
  game.Shot("board-9-new");

  PlaceFromTray(game, 8);
  // Eight of nine pieces are 88.9 percent, so the share is cut down to a whole number and not
  // rounded.
  EXPECT_EQ(Saved().finishPersent, 88);
  game.Shot("board-9");
  const float secondsAtLastSave = Saved().timeSpend;
  game.Wait(10s);
  SolvePuzzle(game);
  game.Wait(0.9s);
  game.Shot("board-win-wave");
  ExpectOneStoredWin();

  // The ten seconds waited come after the last save, so the stored time must hold them too. One
  // second is left as slack.
  EXPECT_GT(std::stof(Model().finishPuzzleInfo.at(0)->costTime), secondsAtLastSave + 9);
  // The first of nine pieces is already 11 percent and passes the marks of 1 and 10 together. Each
  // mark must still be reported, and only once.
  for (const char* once : {"game_start", "game_play", "game_play_pv", "game_first_action", "game_progress1",
                           "game_progress10", "game_progress25", "game_progress50", "game_progress75"}) {
    EXPECT_THAT(JournalEvents(once), SizeIs(1)) << once;
  }
  EXPECT_THAT(JournalEvents("game_pieces_unmatch"), IsEmpty());
}

TEST_F(Playing, PiecesAreMadeARowsWorthAFrameAfterAnEmptyOneAndTheLastRowFinishesTheBoard) {
  BootToHome(game);
  JumpToNewGame({});
  // Waits for the picture and not for play, so that the loop begins before the first piece is
  // made.
  game.WaitUntil([] { return Board() && Board()->GetNowPhoto(); });
  std::vector<std::pair<long, bool>> frames;
  do {
    // A cell whose piece is not made yet holds null, so this counts the pieces so far. The flag
    // beside it tells whether the game has a saved row, which must come only with the ninth piece.
    const auto made = std::ranges::count_if(Board()->GetPieces(), [](const Piece* piece) { return piece; });
    frames.emplace_back(made, !Model().buildingPuzzleInfo.empty());
    // Steps after recording, so the first entry is the frame in which the picture came. The limit
    // of ten entries ends the loop even if the board never fills.
    game.Step();
  } while (frames.back().first < 9 && frames.size() < 10);
  // The frame in which the picture comes makes nothing.
  EXPECT_THAT(frames,
              ElementsAre(std::pair(0L, false), std::pair(3L, false), std::pair(6L, false), std::pair(9L, true)));
}

TEST_F(Playing, AGameKilledAtAnyMoveContinuesAsSaved) {
  StartPuzzle(game, {P_4X4});
  const float cell = PositionOf(BoardCell{0, 1}).x - PositionOf(BoardCell{0, 0}).x;
  // The moves build on each other, each played on the board restored after the one before, so
  // their order matters.
  const std::function<void()> moves[] = {
      [&] {
        PlacePiece(game, PieceAt({3, 3}));
      },
      [&] {
        DragPiece(game, PieceAt({1, 1}), kAboveBoard);
      },
      [&] {
        // One cell to the right of (1, 1), off by (20, 10), which is near enough for the two to
        // join.
        DragPiece(game, PieceAt({1, 2}), kAboveBoard + Vec2(cell + 20, 10));
      },
      [&] {
        // Carries the pair by its right piece to a cell that belongs to neither, so it stays loose
        // and must be restored as a group.
        DragPiece(game, PieceAt({1, 2}), PositionOf(BoardCell{2, 1}) + Vec2(30, 30));
      },
      [&] { Hint(); },
  };
  for (const auto& move : moves) {
    move();
    const std::vector<std::string> before = Snapshot();
    game.Kill();
    ContinuePuzzle(game);
    ASSERT_EQ(Snapshot(), before);
  }
  EXPECT_THAT(PieceAt({1, 1})->onePieceGroup->GetAllPieces(), SizeIs(2));
  // One start and five continues make six plays.
  EXPECT_EQ(Saved().ThisMapPlayCount, 6);
  EXPECT_EQ(Saved().TipCount, 1);

  SolvePuzzle(game);
  ExpectOneStoredWin();
  for (const char* once : {"game_start", "game_group1", "game_progress1", "game_progress10"}) {
    EXPECT_THAT(game.Journal("firebase", "event", once), SizeIs(1)) << once;
  }
}

TEST_F(Playing, TurnedPiecesAndGroupsComeBackTurned) {
  StartArrangedPuzzle(game, {P_4X4, true}, {Grouped([](BoardCell c) { return c.row == 0 && c.col < 3; }, 5, {0, 0})});
  game.TapAt(PositionOf(PieceAt({0, 0})));
  game.Wait(0.5s);
  // The tap was on (0, 0), so the far end of the group shows that all three turned together.
  ASSERT_EQ(PieceAt({0, 2})->pieceDirection, PieceDirection::LEFT);
  DragPiece(game, PieceAt({2, 2}), kAboveBoard);
  const std::vector<std::string> before = Snapshot();
  game.Kill();
  ContinuePuzzle(game);
  EXPECT_EQ(Snapshot(), before);
  SolvePuzzle(game);
  ExpectOneStoredWin();
}

TEST_F(Playing, WhatATurnMakesIsSavedAsADropIs) {
  // Edits the save so that (2, 2) starts out of the tray, turned to the RIGHT.
  const auto turnedOnItsCell = [](OneMapInfo& board) {
    for (OnePieceInfo& piece : board.onePieceInfos) {
      if (piece.currentRow != 2 || piece.currentCol != 2) continue;
      piece.inList = false;
      piece.pieceDirection = PieceDirection::RIGHT;
    }
  };
  StartArrangedPuzzle(game, {P_4X4, true},
                      {Grouped([](BoardCell c) { return c.row == 0 && c.col < 2; }, 5, {0, -300}), turnedOnItsCell});
  const Handle<Piece> piece = PieceAt({2, 2});
  DragPiece(game, piece, PositionOf(BoardCell{2, 2}));
  // On its own cell but turned wrongly, the piece must not lock yet. Only then does the lock after
  // the tap come from the turn.
  ASSERT_FALSE(piece->inLock_Map);
  const std::function<void()> turns[] = {
      [&] {
        game.TapAt(PositionOf(piece));
        game.Wait(0.5s);
        EXPECT_TRUE(piece->inLock_Map);
      },
      [&] {
        // Looks the piece up again, because the handle taken above belongs to the board that was
        // killed.
        game.TapAt(PositionOf(PieceAt({0, 0})));
        game.Wait(0.5s);
        EXPECT_EQ(PieceAt({0, 1})->pieceDirection, PieceDirection::LEFT);
      },
  };
  for (const auto& turn : turns) {
    turn();
    // No drop comes between the turn and the kill, so the turn itself must have saved the board.
    const std::vector<std::string> before = Snapshot();
    game.Kill();
    ContinuePuzzle(game);
    ASSERT_EQ(Snapshot(), before);
  }
}

TEST_F(Playing, HintsTakeFreePiecesThenTheTrayAndAtLastEveryGroupWithAnEdge) {
  // Leaves a 3 by 3 board with two loose rows, (1, 0) locked, and (1, 1) and (1, 2) in the tray.
  // The drag below makes (1, 2) the only free single piece.
  StartArrangedPuzzle(game, {},
                      {Grouped([](BoardCell cell) { return cell.row == 0; }, 1, {0, -500}),
                       Grouped([](BoardCell cell) { return cell.row == 2; }, 2, {0, -100}), Locked([](BoardCell cell) {
                         return cell == BoardCell{1, 0};
                       })});
  DragPiece(game, PieceAt({1, 2}), kAboveBoard);
  Hint();
  EXPECT_EQ(PositionOf(PieceAt({1, 2})), PositionOf(BoardCell{1, 2}));
  Hint();
  EXPECT_EQ(TraySize(), 0);
  Hint();
  const auto hint = [](const char* from, const char* type) { return testing::AllOf(HasSubstr(from), HasSubstr(type)); };
  // Three hints give four entries, because the last one takes both groups. By then the middle row
  // is locked, and no single piece is left.
  EXPECT_THAT(JournalEvents("game_hint"), ElementsAre(hint("canvas", "piece"), hint("list", "piece"),
                                                      hint("canvas", "group"), hint("canvas", "group")));
  ExpectOneStoredWin();
  // Once won, coming back to the app leaves the pause dialog closed.
  game.SetFocus(false);
  game.SetFocus(true);
  game.Step();
  EXPECT_FALSE(game.IsShown("PausePanel"));
}

TEST_F(Playing, TheEdgeFilterShowsEdgesUntilTheFrameIsDone) {
  StartPuzzle(game, {P_4X4});
  DragPiece(game, PieceAt({1, 1}), kAboveBoard);
  game.Tap("edgeButton");
  // A 4 by 4 board has 12 edge pieces and 4 inner ones. The inner piece on the table is hidden as
  // well, not just those in the tray.
  EXPECT_EQ(TraySize(), 12);
  EXPECT_FALSE(game.IsShown(PieceAt({1, 1})));

  PlaceFromTray(game, 11);
  game.Shot("board-edge-filter");
  Hint();
  // The hint places the twelfth edge piece and so ends the filter. Of the four inner pieces one
  // lies on the table, which leaves three in the tray.
  EXPECT_EQ(TraySize(), 3);
  EXPECT_TRUE(game.IsShown(PieceAt({1, 1})));
  // One tap on the button but two events: the filter's end counts as well.
  EXPECT_THAT(JournalEvents("game_edge"), SizeIs(2));
  SolvePuzzle(game);
  ExpectOneStoredWin();
}

TEST_F(Playing, AGameKilledDuringItsLastHintIsWonWhenContinued) {
  StartArrangedPuzzle(game, {},
                      {Locked([](BoardCell cell) { return cell.row != 1; }),
                       Grouped([](BoardCell cell) { return cell.row == 1; }, 1, {0, -500})});
  // Taps the button directly, since Hint would wait until the pieces have arrived. The save must
  // already say 100 percent at this moment, as the kill follows at once.
  game.Tap("tipButton");
  ASSERT_EQ(Saved().finishPersent, 100);
  game.Kill();
  ContinuePuzzle(game);
  ExpectOneStoredWin();
}

TEST_F(Playing, ASaveThatLacksAPieceIsReportedKeptAsideAndCutAnew) {
  game.allowedErrors = {"Readmap_ExceptionHaveNoneMessage", "The saved game of"};
  BootToHome(game);
  // Locks all 16 pieces and then drops the last entry, so the save has 15 pieces for 16 cells.
  StoreGame({P_4X4}, {Locked(IsAny), [](OneMapInfo& board) { board.onePieceInfos.pop_back(); }});
  // Taken before the game continues, because the row is overwritten when the board is cut anew.
  const std::string unreadable = Saved().mapInfo;
  ContinuePuzzle(game);
  EXPECT_THAT(JournalEvents("game_read_fail"), ElementsAre(HasSubstr("pieceinfos")));
  EXPECT_EQ(TraySize(), 16);
  EXPECT_THAT(ReadBoard(Saved().mapInfo, 4).onePieceInfos, SizeIs(16));

  // The new board has replaced the player's row, but not the text of the old one.
  std::vector<std::filesystem::path> aside;
  for (const auto& entry : std::filesystem::directory_iterator(game.DataFolder())) {
    // Only the start of the name is compared; what follows the last dash is left open.
    if (entry.path().filename().string().starts_with(fmt::format("Save-{}.unreadable-", Saved().puzzleName))) {
      aside.push_back(entry.path());
    }
  }
  ASSERT_THAT(aside, SizeIs(1));
  const std::filesystem::path kept = aside[0];
  EXPECT_EQ(files::Read(kept), unreadable);
  // One log line must name both the file and the reason, so that the old text can be found again.
  EXPECT_EQ(std::ranges::count_if(game.logLines,
                                  [&](const std::string& line) {
                                    return line.find(kept.string()) != line.npos &&
                                           line.find("pieceinfos") != line.npos;
                                  }),
            1);
}

TEST_F(Playing, LeavingWhileTheBoardIsBuiltKeepsTheSave) {
  BootToHome(game);
  // 400 pieces take many frames to make, which leaves time to go away in between. The five locked
  // rows give the wait below something to count.
  StoreGame({P_20X20}, {Locked([](BoardCell cell) { return cell.row < 5; })});
  const std::string stored = Saved().mapInfo;
  JumpToSavedGame();
  game.WaitUntil([] { return Board() && Board()->GetFinishPiecesCount() > 0; });
  game.SetFocus(false);
  game.Step();
  EXPECT_THAT(JournalEvents("game_load_leave"), SizeIs(1));
  Board()->BackHome();
  game.WaitForScene(SceneUtils::Home);
  // A half-built board knows only part of its pieces. Saving it on the way out would lose the
  // rest, so the text must be unchanged.
  EXPECT_EQ(Saved().mapInfo, stored);
}

TEST_F(Playing, PlayBeginsAfterTheStartInterstitialAndIsNotPausedByIt) {
  game.preferences["KEY_GamePlayCount"] = 50;
  BootToHome(game);
  // An interstitial must be both allowed and loaded before the jump; otherwise no AdCard would
  // come and the wait for it would fail.
  game.WaitUntil([] { return ADManager::CanShowInterstitalAd() && ADManager::HadCachedInterstital(); }, 90s);
  JumpToNewGame({});
  game.WaitFor("AdCard");
  // Leaves and returns while the ad is open. This must neither begin play nor bring up the pause
  // dialog.
  game.SetFocus(false);
  game.SetFocus(true);
  EXPECT_FALSE(Board()->HasPlayBegun());
  EXPECT_FALSE(game.IsShown("PausePanel"));
  WaitForPlay(game);
  EXPECT_THAT(JournalEvents("game_play_pv"), ElementsAre(HasSubstr("onresume")));
  EXPECT_THAT(JournalEvents("game_load_leave"), IsEmpty());
}

// A room too short for the board shows it smaller, so that no row lies under the bar or the tray.
TEST_F(Playing, TheBoardLiesBetweenBarAndTrayOnEveryShape) {
  for (const glm::ivec2& screen : {glm::ivec2(1080, 1920), glm::ivec2(1080, 2400), glm::ivec2(1440, 1920),
                                   glm::ivec2(1080, 1350), glm::ivec2(1536, 2048)}) {
    const std::string name = fmt::format("{}x{}", screen.x, screen.y);
    SCOPED_TRACE(name);
    game.options.screen = screen;
    StartPuzzle(game, {P_4X4});
    PlaceFromTray(game, 3);
    const Rect board = Board()->GetGridPanel()->WorldBounds();
    const float barBottom = game.Get("ButtonPanel")->WorldBounds().min.y;
    const float trayTop = Board()->GetDownListManger()->GetUpEdge();
    EXPECT_GT(board.min.y, trayTop);
    // The gaps above and below the board must be equal, as must those at its sides in the next
    // check, so the board is centred in the room.
    EXPECT_NEAR(barBottom - board.max.y, board.min.y - trayTop, 1);
    EXPECT_NEAR(board.min.x, Screen::Width() - board.max.x, 1);
    EXPECT_GE(board.min.x, 0);
    // Where the room has it, the board keeps its full size.
    if (barBottom - trayTop >= 1120) EXPECT_NEAR(board.Width(), 1024 * game.Get("Canvas")->WorldScale().x, 1);
    // World y grows upwards, so the upper left corner pairs the smallest x with the largest y.
    EXPECT_LT(glm::distance(game.CentreOf("GridLT"), Vec2(board.min.x, board.max.y)), 0.01f);
    // The touch area ends at the bar, and the pieces' bounds are the room between bar and tray.
    EXPECT_NEAR(game.Get("MutilLayer")->WorldBounds().max.y, barBottom, 0.01f);
    const Rect bounds = Boundary::Instance()->GetMoveBoundary();
    EXPECT_NEAR(bounds.max.y, barBottom, 0.01f);
    EXPECT_NEAR(bounds.min.y, trayTop, 0.01f);
    game.Shot(fmt::format("board-{}", name));
    // Ends this game so that the next pass starts with its own screen size.
    game.Quit();
  }
}

TEST_F(Playing, APictureWhoseDownloadWasCutOffByTheJumpStillComes) {
  BootToHome(game);
  // Asks for the picture and jumps without a wait, so the request is still open when the scene
  // changes.
  Model().GetOnePuzzleInfo(PuzzleSetup().Sid())->GetImageOneTime("Test", PuzzleImageType::PuzzleImage_1024, true);
  JumpToNewGame({});
  game.WaitUntil([] { return Board() && Board()->HasPlayBegun(); }, 7s);
}

TEST_F(Playing, AnUnknownPictureKeepsTheOverlayAndItsWayHome) {
  game.allowedErrors = {"is not in the catalogue"};
  BootToHome(game);
  JumpToNewGame({.sid = "nowhere"});
  game.Wait(3s);
  // Play must not begin without a picture, and leaving by the close button must not store a game
  // either.
  EXPECT_FALSE(Board()->HasPlayBegun());
  game.Tap("GameLoadingBig/CloseButton");
  game.WaitForScene(SceneUtils::Home);
  EXPECT_THAT(Model().buildingPuzzleInfo, IsEmpty());
}

TEST_F(Playing, TheClockStopsWhenThePlayerIsIdleOrAway) {
  // Turns interstitials off so that none falls into the timed waits.
  game.platform["ads"]["interstitial"]["fill"] = false;
  StartPuzzle(game);
  PlaceFromTray(game, 1);
  const float before = Saved().timeSpend;
  // Still short of the idle limit, so no dialog yet. The 12 seconds after it go past the limit.
  game.Wait(119s);
  EXPECT_FALSE(game.IsShown("PausePanel"));
  game.Wait(12s);
  game.Tap("Pause_Continue");
  game.SetFocus(false);
  game.Wait(10s);
  game.SetFocus(true);
  game.Wait(0.5s);
  game.Tap("Pause_Continue");
  PlaceFromTray(game, 1);
  // About 141 seconds pass in all, but only 120 may count: the rest falls while the dialog is open
  // or the app is away.
  EXPECT_NEAR(Saved().timeSpend - before, 120, 1);
}

TEST_F(Playing, BoardsOfEverySizeShowWhatWasSaved) {
  for (const PiecesCount size : {P_6X6, P_10X10, P_20X20}) {
    const int side = PiecesCountExtension::GetSide(size);
    // On a side of 6 this locks the first row, the first column and the cells whose row and column
    // add up to less than 6. The group lies in row 4, columns 3 to 5, with sums from 7, so the two
    // never overlap.
    const auto isLocked = [=](BoardCell c) { return c.row == 0 || c.col == 0 || c.row + c.col < side; };
    const auto isGrouped = [=](BoardCell c) { return c.row == side - 2 && c.col >= side - 3; };
    StartArrangedPuzzle(game, {size}, {Locked(isLocked), Grouped(isGrouped, 1, {190, -310})});
    for (const BoardCell cell : Board()->GetPieces().Cells()) {
      // Checked both ways: a locked piece lies on its cell, and a grouped one or one in the tray
      // does not.
      EXPECT_EQ(glm::distance(PositionOf(PieceAt(cell)), PositionOf(cell)) < 0.01f, isLocked(cell));
    }
    game.Shot(fmt::format("board-{}", side * side));
    game.Quit();
  }
}

TEST_F(Playing, NothingOfTheTableShowsThroughASolvedBoard) {
  StartArrangedPuzzle(game, {P_20X20}, {Locked(IsAny)});
  game.Shot("board-400-solved");
  const auto table = game.Get<ui::Image>("GridPanelParent");
  table->sprite = {};
  // Captures the same board on two table colours. Pixels that the pieces cover fully come out
  // alike, so a difference is table showing through. The inset leaves out the rim, where the
  // outline meets the table.
  const auto captureOn = [&](Color colour) {
    table->color = colour;
    return Screen::Capture(Insets{2, 2, 2, 2}.Shrink(Board()->GetGridPanel()->WorldBounds()));
  };
  const Bitmap onBlack = captureOn(kBlack), onWhite = captureOn(kWhite);
  ASSERT_FALSE(onBlack.IsEmpty());
  int widest = 0;
  for (int i = 0; i < onBlack.Width() * onBlack.Height(); ++i) {
    // Black and white differ equally in all channels, so green alone is enough.
    widest = std::max(widest, onWhite.Data()[i].g - onBlack.Data()[i].g);
  }
  // A gap would be 255. Where four corners meet, a little is left.
  EXPECT_LT(widest, 16);
}

}  // namespace
}  // namespace devava
