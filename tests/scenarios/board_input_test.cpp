/*
 * Plays on a running board with presses, drags, taps and the wheel, and compares where pieces end
 * up with the cells, the tray and the rectangles of Boundary. A scenario starts a board plain or
 * with an arranged layout, sends its input through game, and then looks up pieces by cell.
 * Preferences and the screen size are set before the board starts.
 */
#include "board/pieces/boundary.h"
#include "board/pieces/devava_grid.h"
#include "board/tray/list_manger.h"
#include "engine/ui/raw_image.h"
#include "tests/support/board_steps.h"

namespace devava {
namespace {

using enum PiecesCount;
using enum PieceDirection;

class BoardInput : public Scenario {
 protected:
  static Handle<Object> Strip() { return Board()->GetDownListManger()->GetContent(); }
  static float AlphaOf(BoardCell cell) { return PieceAt(cell)->GetPhoto()->material.color.a; }
};

TEST_F(BoardInput, EachCellTakesItsShareOfTheBoardAndKnowsOnlyItsOwnPiece) {
  StartPuzzle(game, {P_10X10});
  // P_10X10 has ten cells a side, so 10 here must match the size passed to StartPuzzle.
  const Vec2 share = Board()->GetGridPanel()->Size() / 10.0f;
  for (const auto [row, col] : Board()->GetPieces().Cells()) {
    const Handle<DevavaGrid> cell = Board()->GetOneDevavaGrid(row, col);
    ASSERT_EQ(cell->currentRow, row);
    ASSERT_EQ(cell->currentCol, col);
    ASSERT_EQ(cell->Get<BoxCollider>()->size, share);
  }

  const Handle<DevavaGrid> cell = Board()->GetOneDevavaGrid(4, 7);
  // IsSureGrid is more than a query: a match also locks the cell. The swapped pair (7, 4) is
  // therefore asked first, which shows both that row and column are told apart and that a refusal
  // leaves the cell open.
  EXPECT_FALSE(cell->IsSureGrid(7, 4));
  EXPECT_FALSE(cell->GetIsLock());
  EXPECT_TRUE(cell->IsSureGrid(4, 7));
  EXPECT_TRUE(cell->GetIsLock());

  // A background cell of the block mode takes nothing, even when the cells are opened again.
  const Handle<DevavaGrid> background = Board()->GetOneDevavaGrid(0, 0);
  background->ChangeToBGGrid();
  game.Step();
  background->CanSnap(true);
  EXPECT_FALSE(background->IsSureGrid(0, 0));
  EXPECT_FALSE(background->TakesPieces());
  EXPECT_FALSE(background->Get<BoxCollider>());
}

TEST_F(BoardInput, TheMovingCornersCanBePutBackOnTheFixedOnes) {
  StartPuzzle(game, {P_10X10});
  game.Wheel({540, 1055}, 8);
  game.Wait(1s);
  const Handle<Boundary> bounds = Boundary::Instance();
  // Makes sure the wheel has widened the moving rectangle. Otherwise both would already be equal
  // and the checks after the reset would prove nothing.
  ASSERT_GT(bounds->GetMoveBoundary().Size().x, bounds->GetNoMoveBoundary().Size().x);
  bounds->ResetPosLTRB();
  EXPECT_THAT(bounds->GetMoveBoundary().min, IsAt(bounds->GetNoMoveBoundary().min));
  EXPECT_THAT(bounds->GetMoveBoundary().max, IsAt(bounds->GetNoMoveBoundary().max));
}

TEST_F(BoardInput, APieceDraggedDownOrSidewaysOnlyScrollsTheTray) {
  StartPuzzle(game, {P_6X6});
  const Handle<Piece> piece = FirstInTray();
  const Vec2 from = PositionOf(piece);
  const float scrolled = Strip()->Position().x;
  game.Press(from);
  // Goes 300 left and 150 down. The strip must follow by more than 200, which leaves some slack
  // for the start of the drag.
  game.MoveTo(from + Vec2(-300, -150), 0.2s);
  EXPECT_TRUE(piece->inList);
  EXPECT_LT(Strip()->Position().x, scrolled - 200);
  game.MoveTo(from + Vec2(-300, -250), 0.2s);
  game.Release();
  game.Wait(0.5s);
  EXPECT_TRUE(piece->inList);
  // Once let go, the piece must sit on its own slot again, with nothing left over from the drag.
  EXPECT_THAT(PositionOf(piece), IsAt(piece->listGrid->object->Position()));
}

TEST_F(BoardInput, WithoutSnappingADropStaysWhereItFallsAndComesBackWithinTheBoardAtOnce) {
  game.preferences["KEY_Game_AutoAttach_Test"] = "B";
  StartArrangedPuzzle(game, {.size = P_6X6}, {Loose({2, 2}, {0, 0})});
  const Handle<Piece> piece = PieceAt({2, 2});
  // Off the centre of cell (3, 4) by (40, -30), so that a snap to the cell would show as a changed
  // position.
  const Vec2 between = PositionOf(BoardCell{3, 4}) + Vec2(40, -30);
  DragPiece(game, piece, between);
  EXPECT_THAT(PositionOf(piece), IsAt(between));
  EXPECT_TRUE(piece->IsFree());

  const Rect board = Boundary::Instance()->GetMoveBoundary();
  game.Press(PositionOf(piece));
  game.MoveTo(PositionOf(piece) + Vec2(0, 150), 0.05s);
  // The centre goes 10 past the left edge, so more than half the piece is outside when it is let
  // go.
  game.MoveTo({board.min.x - 10, 1000}, 0.05s);
  game.Release();
  // The whole piece, not only its centre, comes back within the board area.
  EXPECT_THAT(PositionOf(piece), IsAt(Vec2(board.min.x + kCell / 2, 1000)))
      << "in the frame of the drop, with no glide";
}

// The board's rules are kept in its own units: on a room too short for the board, which shows it smaller, a drop joins
// at the same distance in cells, and a piece let go past an edge stays whole within the room.
TEST_F(BoardInput, ADropJoinsAndComesBackInCellsOfTheBoardAsItIsShown) {
  game.preferences["KEY_Game_AutoAttach_Test"] = "B";
  for (const glm::ivec2& screen : {glm::ivec2(1080, 1920), glm::ivec2(1080, 1350)}) {
    SCOPED_TRACE(fmt::format("{}x{}", screen.x, screen.y));
    game.options.screen = screen;
    StartArrangedPuzzle(game, {.size = P_6X6}, {Loose({2, 2}, {-300, -380}), Loose({2, 3}, {300, 200})});
    // Measured from the board as shown, because the shorter screen has smaller cells than kCell.
    const float cell = Board()->GetGridPanel()->WorldBounds().Width() / 6;
    const Handle<Piece> still = PieceAt({2, 2});
    const Handle<Piece> moved = PieceAt({2, 3});
    const Vec2 beside = PositionOf(still);

    // The fitting place is one cell to the right of the still piece. This drop is 0.55 cells off
    // and must stay free; the next is 0.45 off on both axes and must join. That one lies about
    // 0.64 cells away in a straight line, so the limit holds for each axis and is no radius.
    DragPiece(game, moved, beside + Vec2(1.55f * cell, 0));
    EXPECT_TRUE(moved->IsFree()) << "a piece and a half away is too far";
    DragPiece(game, moved, beside + Vec2(1.45f * cell, 0.45f * cell));
    EXPECT_EQ(moved->groupIndex, still->groupIndex);
    // Two pieces without a group could share a negative index, so equal numbers alone would not
    // prove a join.
    EXPECT_GE(moved->groupIndex, 0);
    EXPECT_THAT(PositionOf(moved), IsAt(beside + Vec2(cell, 0)));

    const Handle<Piece> loose = PieceAt({0, 0});
    const Rect room = Boundary::Instance()->GetNoMoveBoundary();
    // Past the right edge, and too near the lower one for half a piece, so both axes must be
    // corrected at once.
    DragPiece(game, loose, {room.max.x + 30, room.min.y + 10});
    const Rect kept = loose->GetMoveRectTransform()->WorldBounds();
    EXPECT_NEAR(kept.max.x, room.max.x, 0.1f);
    EXPECT_NEAR(kept.min.y, room.min.y, 0.1f);
    EXPECT_NEAR(kept.Width(), cell, 0.1f);
    game.Quit();
  }
}

TEST_F(BoardInput, APieceFollowsTheFingerInTheFrameOfEachMove) {
  StartArrangedPuzzle(game, {.size = P_6X6}, {Loose({2, 2}, {0, 0})});
  const Handle<Piece> piece = PieceAt({2, 2});
  const Vec2 grip(30, -20);
  game.Press(PositionOf(piece) + grip);
  for (const Vec2& to : {Vec2(600, 1200), Vec2(610, 1190), Vec2(200, 800)}) {
    // The finger stays 30 right of and 20 below the centre, so the piece must keep that offset.
    // With no time given and no wait before the check, a piece that trailed behind would be
    // caught.
    game.MoveTo(to + grip, 0s);
    EXPECT_THAT(PositionOf(piece), IsAt(to));
  }
  game.Release();
}

TEST_F(BoardInput, ATapBesideTheHintedPieceOnlyClosesTheHint) {
  game.preferences["KEY_ShowFirstRoutation"] = 1;
  StartArrangedPuzzle(game, {.size = P_6X6, .rotation = true}, {Loose({2, 2}, {0, 0}, LEFT)});
  const Handle<Piece> piece = PieceAt({2, 2});
  DragPiece(game, piece, PositionOf(BoardCell{3, 3}));
  game.WaitFor("FirstRoutation");
  // Two cells to the side misses the piece. A tap that reached it would turn it, which the
  // direction check at the end would show.
  game.TapAt(PositionOf(piece) + Vec2(2 * kCell, 0));
  game.Wait(0.5s);
  EXPECT_FALSE(game.IsShown("FirstRoutation"));
  EXPECT_EQ(piece->pieceDirection, LEFT);
}

TEST_F(BoardInput, HoldingALockedPieceOnAZoomedBoardFadesNothing) {
  StartArrangedPuzzle(game, {.size = P_10X10}, {Locked([](BoardCell cell) { return cell.row < 5; })});
  game.Wheel({540, 1055}, 8);
  game.Wait(1s);
  ASSERT_GT(Board()->GetScalePanel()->Scale().y, 1.001f);
  // Rows 0 to 4 are locked, so the held piece and its diagonal neighbour (4, 4) both are. The
  // alpha is read before the release, while the hold still lasts.
  game.Press(PositionOf(BoardCell{3, 5}));
  game.Wait(0.8s);
  EXPECT_EQ(AlphaOf({4, 4}), 1);
  game.Release();
}

TEST_F(BoardInput, ABoardWithoutAreaTakesNoDropAndLeavesThePieceWhole) {
  StartArrangedPuzzle(game, {.size = P_6X6}, {Loose({2, 2}, {0, 0})});
  const Handle<Piece> piece = PieceAt({2, 2});
  const Vec2 size = Board()->GetGridPanel()->Size();
  // A cell size taken from this panel is now zero, and dividing by it would give infinity or NaN.
  // The old size is kept so that the same piece can be placed normally afterwards.
  Board()->GetGridPanel()->SetSize({0, 0});
  DragPiece(game, piece, {500, 1000});
  EXPECT_TRUE(piece->IsFree());
  EXPECT_TRUE(std::isfinite(PositionOf(piece).x) && std::isfinite(PositionOf(piece).y));
  EXPECT_THAT(PositionOf(piece), IsAt(Vec2(500, 1000)));

  Board()->GetGridPanel()->SetSize(size);
  PlacePiece(game, piece);
  EXPECT_TRUE(piece->inLock_Map);
  EXPECT_GT(PositionOf(piece).y, kTrayTop);
}

}  // namespace
}  // namespace devava
