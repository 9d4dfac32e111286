/*
 * Drives the puzzle board's zoom with the wheel and with two fingers, then reads the scale panel,
 * the input mode and the piece positions to see what changed. Each test starts its own puzzle,
 * because the size decides how far the zoom goes: 20 by 20 stops at 3.5, eight notches take 10 by
 * 10 to 1.8, and 8 by 8 stays at 1. Wheel waits a second and LiftBoth runs two steps, so the
 * values read after them are settled ones.
 */
#include "board/pieces/boundary.h"
#include "board/pieces/devava_grid.h"
#include "engine/ui/raw_image.h"
#include "game_screen/arbiter/ui_scale_manger1.h"
#include "tests/support/board_steps.h"

namespace devava {
namespace {

using enum PiecesCount;
using enum JigaseInputMode;

constexpr Vec2 kMiddle{540, 1055};

class Zooming : public Scenario {
 protected:
  static Handle<Object> Panel() { return Board()->GetScalePanel(); }
  static float Zoom() { return Panel()->Scale().x; }
  static JigaseInputMode Mode() { return Panel()->Get<UIScaleManger1>()->jigaseInputMode; }

  void Wheel(float notches) {
    game.Wheel(kMiddle, notches);
    game.Wait(1s);
  }

  /// Puts a second finger down 200 units from the first, and takes it to 300.
  void AddFingerAndSpread() {
    game.Press(kMiddle + Vec2(200, 0), 1);
    game.MoveTo(kMiddle + Vec2(300, 0), 0.1s, 1);
  }

  void LiftBoth() {
    game.Release(1);
    game.Release(0);
    game.Step(2);
  }
};

TEST_F(Zooming, TheWheelZoomsUpToTheSizesLimitAndBackToRest) {
  // The grouped cells are rows 14 and 15, columns 12 to 14, so row plus col is at least 26 and
  // none of them is among the locked ones.
  StartArrangedPuzzle(game, {.size = P_20X20},
                      {Locked([](BoardCell cell) { return cell.row + cell.col < 18; }),
                       Grouped([](BoardCell cell) { return cell.row / 2 == 7 && cell.col / 3 == 4; }, 1, {50, -220})});
  const Vec2 rest = Panel()->Position();
  // At zoom 1 a drag must not pan the board.
  game.Drag(kMiddle + Vec2(300, 0), kMiddle);
  EXPECT_EQ(Panel()->Position(), rest);
  EXPECT_EQ(game.Preference("KEY_AlreadyScale"), 0);

  for (int turn = 0; turn < 3; ++turn) Wheel(6);
  EXPECT_EQ(Zoom(), 3.5f);
  EXPECT_EQ(game.Preference("KEY_AlreadyScale"), 1);
  game.Shot("zoomed");
  for (const Handle<Piece>& piece : Board()->GetPieces()) {
    const bool inSight = piece->object->WorldBounds().Overlaps(Boundary::Instance()->GetNoMoveBoundary());
    // A piece out of sight passes either way; one that overlaps the boundary must have its photo
    // running.
    EXPECT_TRUE(!inSight || piece->GetPhoto()->IsRunning()) << piece->object->Path();
  }

  for (int turn = 0; turn < 3; ++turn) Wheel(-6);
  EXPECT_EQ(Zoom(), 1);
  EXPECT_EQ(Panel()->Position(), rest);
}

TEST_F(Zooming, AZoomedBoardPansToItsEdgesAndTakesPiecesAtItsScale) {
  StartPuzzle(game, {.size = P_10X10});
  Wheel(8);
  ASSERT_EQ(Zoom(), 1.8f);
  const Vec2 before = Panel()->Position();
  game.Press(kMiddle);
  game.MoveTo(kMiddle + Vec2(100, 60));
  EXPECT_LT(glm::distance(Panel()->Position(), before + Vec2(100, 60)), 0.01);
  // This goes far past the edge, so the board's own limits decide where it stops, not the finger.
  game.MoveTo({1070, 1700});
  game.Release();
  EXPECT_NEAR(Boundary::Instance()->GetMoveBoundary().min.x, 0, 0.01);
  EXPECT_NEAR(Boundary::Instance()->GetMoveBoundary().min.y, 390, 0.01);

  const Vec2 panned = Panel()->Position();
  const Handle<Piece> dragged = PieceAt({8, 2});
  PlacePiece(game, dragged);
  EXPECT_EQ(Panel()->Position(), panned);

  // This one lands while the board zooms out.
  const Handle<Piece> hinted = PieceAt({0, 9});
  // The Wheel helper would wait a second here, and the zoom would be over before the piece starts
  // to move.
  game.Wheel(kMiddle, -3);
  hinted->ForceLockToMap_DoMove(Board()->GetOneDevavaGrid(0, 9), false);
  game.Wait(1s);
  ASSERT_LT(Zoom(), 1.5f);
  for (const Handle<Piece>& piece : {dragged, hinted}) {
    EXPECT_NEAR(piece->GetMoveRectTransform()->WorldBounds().Width(), 102.4f * Zoom(), 0.01);
    EXPECT_EQ(PositionOf(piece), PositionOf(piece->GetRightRowCol()));
  }
}

TEST_F(Zooming, TheFirstFingerDecidesWhetherASecondPinches) {
  StartPuzzle(game, {.size = P_10X10});
  const std::pair<Vec2, JigaseInputMode> refusals[] = {{PositionOf(FirstInTray()), SELECT}, {{216, 280}, UNDO}};
  for (const auto& [first, mode] : refusals) {
    game.Press(first);
    AddFingerAndSpread();
    EXPECT_EQ(Mode(), mode);
    EXPECT_EQ(Zoom(), 1);
    LiftBoth();
    EXPECT_EQ(Mode(), NONE);
  }

  game.Press(kMiddle);
  EXPECT_EQ(Mode(), MOVEPANEL);
  AddFingerAndSpread();
  // The distance grows from 200 to 300, and 300 / 200 = 1.5.
  EXPECT_FLOAT_EQ(Zoom(), 1.5f);

  // The finger that is left does not pan.
  game.Release(1);
  const Vec2 before = Panel()->Position();
  game.MoveTo(kMiddle + Vec2(50, 50));
  EXPECT_EQ(Panel()->Position(), before);
  game.Release(0);
  game.Step(2);

  // Two fingers on one point have no distance to compare with.
  game.Press(kMiddle);
  game.Press(kMiddle, 1);
  game.Step(2);
  LiftBoth();
  EXPECT_FLOAT_EQ(Zoom(), 1.5f);
  EXPECT_EQ(Panel()->Position(), before);
}

TEST_F(Zooming, SmallBoardsDoNotZoom) {
  StartPuzzle(game, {.size = P_8X8});
  game.Press(kMiddle);
  AddFingerAndSpread();
  // The first finger is accepted as on a larger board, but the same spread that gives 1.5 there
  // has no effect.
  EXPECT_EQ(Mode(), MOVEPANEL);
  EXPECT_EQ(Zoom(), 1);
}

}  // namespace
}  // namespace devava
