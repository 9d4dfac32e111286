#include "board/pieces/boundary.h"
#include "board/pieces/devava_grid.h"
#include "board/pieces/one_piece_group.h"
#include "board/pieces/piece_group_manger.h"
#include "engine/ui/raw_image.h"
#include "services/audio_manger.h"
#include "tests/support/board_steps.h"

namespace devava {
namespace {

using enum PiecesCount;
using enum PieceDirection;
using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;
using testing::SizeIs;

/// A turn, and the gate that follows it.
constexpr TestGame::Duration kTurn = 0.35s;

/// Turns a saved group and its pieces.
Arrangement Turned(int groupIndex, PieceDirection direction) {
  return [=](OneMapInfo& board) {
    for (OneGroupInfo& group : board.oneGroupInfos) {
      if (group.groupIndex == groupIndex) group.groupDirection = direction;
    }
    for (OnePieceInfo& piece : board.onePieceInfos) {
      if (piece.groupIndex == groupIndex) piece.pieceDirection = direction;
    }
  };
}

/// Lays a piece from the tray on the board, upright, from the middle of "NoParentPanel".
Arrangement Free(BoardCell home, Vec2 at) {
  return [=](OneMapInfo& board) {
    for (OnePieceInfo& piece : board.onePieceInfos) {
      if (piece.Home() != home) continue;
      piece.inList = false;
      piece.anchorsPos = at;
      piece.pieceDirection = TOP;
    }
  };
}

Arrangement Cells(std::initializer_list<BoardCell> cells, int groupIndex, Vec2 at) {
  const std::vector<BoardCell> list(cells);
  return Grouped([=](BoardCell cell) { return std::ranges::find(list, cell) != list.end(); }, groupIndex, at);
}

class PieceGroups : public Scenario {
 protected:
  void ListenToSounds() {
    AudioManger::Instance()->Get<AudioSource>()->onPlay.Add(
        Owner::Forever(), [this](const std::string& clip) { sounds.push_back(clip); });
  }
  static const std::vector<Handle<OnePieceGroup>>& InUse() { return Board()->GetPieceGroupManger()->GetUseGroup(); }

  void TapUntilUpright(Handle<Piece> piece) {
    for (int tap = 0; tap < 4 && !piece->GetIsRoutation(); ++tap) {
      game.TapAt(PositionOf(piece));
      game.Wait(kTurn);
    }
  }

  std::vector<std::string> sounds;
};

// Each of the upper rows is laid out piece by piece along the bottom row, where the pieces join as they are turned
// upright. The row is turned a full round about its centre, then dropped onto its cells in one drag.
TEST_F(PieceGroups, ATurningBoardIsSolvedByRowsThatAreJoinedTurnedAndDroppedWhole) {
  StartPuzzle(game, {P_4X4, true});
  ListenToSounds();
  for (int row = 0; row < 3; ++row) {
    SCOPED_TRACE(fmt::format("row {}", row));
    for (int col = 0; col < 4; ++col) {
      const Handle<Piece> piece = PieceAt({row, col});
      DragPiece(game, piece, PositionOf(BoardCell{3, col}));
      ASSERT_FALSE(piece->inList);
      TapUntilUpright(piece);
    }
    const Handle<OnePieceGroup> group = PieceAt({row, 0})->onePieceGroup;
    ASSERT_TRUE(group);
    ASSERT_THAT(group->GetAllPieces(), SizeIs(4));
    ASSERT_THAT(InUse(), SizeIs(1));
    EXPECT_EQ(group->groupIndex, row + 1);
    for (int col = 0; col < 4; ++col) EXPECT_THAT(PositionOf(PieceAt({row, col})), IsAt(PositionOf(BoardCell{3, col})));

    // Upright, the row would reach under the tray: it comes back whole above it as it settles.
    sounds.clear();
    for (const PieceDirection after : {LEFT, DOWN, RIGHT, TOP}) {
      game.TapAt(group->object->Position());
      game.Wait(kTurn);
      EXPECT_EQ(group->groupDirection, after);
      for (const Handle<Piece>& member : group->GetAllPieces()) EXPECT_EQ(member->pieceDirection, after);
    }
    for (const Handle<Piece>& member : group->GetAllPieces()) {
      EXPECT_GE(member->GetMoveRectTransform()->WorldBounds().min.y, kTrayTop - 0.1f);
    }

    DragPiece(game, PieceAt({row, 0}), PositionOf(BoardCell{row, 0}));
    EXPECT_THAT(sounds, Contains(EndsWith("SurePos_Audio")).Times(1)) << "one for the group, none for its pieces";
    for (int col = 0; col < 4; ++col) {
      EXPECT_TRUE(PieceAt({row, col})->inLock_Map);
      EXPECT_THAT(PositionOf(PieceAt({row, col})), IsAt(PositionOf(BoardCell{row, col})));
    }
    EXPECT_THAT(InUse(), IsEmpty());
  }
  game.Shot("rows_solved");

  // The last row from two pairs: one above the board, and one on the row's cells that is turned away and carried up
  // beside it. It joins the other when it comes upright again, as its own drop still runs.
  const float cell = PositionOf(BoardCell{0, 1}).x - PositionOf(BoardCell{0, 0}).x;
  const Vec2 strip(PositionOf(BoardCell{3, 2}).x, 1650);
  for (int col = 0; col < 4; ++col) {
    const Handle<Piece> piece = PieceAt({3, col});
    DragPiece(game, piece, col < 2 ? PositionOf(BoardCell{3, col + 2}) : strip + Vec2(cell * (col - 2), 0));
    TapUntilUpright(piece);
  }
  const Handle<OnePieceGroup> left = PieceAt({3, 0})->onePieceGroup, right = PieceAt({3, 2})->onePieceGroup;
  ASSERT_TRUE(left && right && left != right);
  const int rightNumber = right->groupIndex;
  game.TapAt(left->object->Position());
  game.Wait(kTurn);
  ASSERT_EQ(left->groupDirection, LEFT);
  const Vec2 besideRight = strip - Vec2(1.5f * cell, 0);
  DragPiece(game, PieceAt({3, 1}), besideRight + Vec2(0, cell / 2));
  EXPECT_THAT(left->object->Position(), IsAt(besideRight));
  EXPECT_THAT(InUse(), SizeIs(2)) << "no join across a turn";
  for (int tap = 0; tap < 3; ++tap) {
    game.TapAt(besideRight);
    game.Wait(kTurn);
  }
  ASSERT_THAT(InUse(), SizeIs(1));
  EXPECT_EQ(InUse()[0], right);
  EXPECT_EQ(right->groupIndex, rightNumber);
  EXPECT_THAT(PositionOf(PieceAt({3, 0})), IsAt(strip - Vec2(2 * cell, 0)));

  DragPiece(game, PieceAt({3, 3}), PositionOf(BoardCell{3, 3}));
  EXPECT_TRUE(Board()->GetIsAlreadyWin());
}

// A restored group of one piece has nothing to lay out around its anchor, and lives on as any other group.
TEST_F(PieceGroups, ARestoredGroupOfOnePieceTurnsMovesAndEndsLikeAnyOther) {
  const std::function<void(Handle<OnePieceGroup>)> endings[] = {
      [&](Handle<OnePieceGroup>) {
        DragPiece(game, PieceAt({2, 2}), PositionOf(BoardCell{2, 2}));
      },
      [&](Handle<OnePieceGroup> group) {
        group->ForceLockToMap();
        game.Wait(0.3s);
      },
  };
  for (const auto& end : endings) {
    StartArrangedPuzzle(game, {P_6X6, true}, {Cells({{2, 2}}, 7, {-300, 300}), Turned(7, DOWN)});
    ASSERT_THAT(InUse(), SizeIs(1));
    const Handle<OnePieceGroup> group = InUse()[0];
    const Handle<Piece> piece = PieceAt({2, 2});
    EXPECT_EQ(piece->onePieceGroup, group);
    EXPECT_EQ(piece->groupIndex, 7);
    EXPECT_THAT(PositionOf(piece), IsAt(group->object->Position()));
    EXPECT_NEAR(piece->object->WorldAngle(), 180, 0.01);

    TapUntilUpright(piece);
    EXPECT_EQ(group->groupDirection, TOP);
    EXPECT_NEAR(piece->object->WorldAngle(), 0, 0.01);
    DragPiece(game, piece, PositionOf(BoardCell{1, 4}));
    EXPECT_EQ(piece->onePieceGroup, group) << "a group never snaps to a cell";

    end(group);
    EXPECT_TRUE(piece->inLock_Map);
    EXPECT_FALSE(piece->onePieceGroup);
    EXPECT_THAT(PositionOf(piece), IsAt(PositionOf(BoardCell{2, 2})));
    EXPECT_THAT(InUse(), IsEmpty());
    EXPECT_EQ(group->groupIndex, -1);
    game.Kill();
  }
}

// The re-drop after a turn joins the turned group to another, which takes its pieces while its own drop still runs.
TEST_F(PieceGroups, AGroupMergedByTheDropAfterItsTurnGoesToThePoolAndIsTakenAgain) {
  const Vec2 centre(250, -100);
  StartArrangedPuzzle(
      game, {P_6X6, true},
      {Cells({{1, 1}, {1, 2}}, 3, centre), Turned(3, RIGHT), Cells({{2, 1}, {2, 2}}, 4, centre - Vec2(0, kCell)),
       Cells({{4, 4}, {4, 5}}, 6, {-250, 350}), Free({0, 0}, {-300, -350}), Free({0, 1}, {300, 400})});
  const Handle<OnePieceGroup> turned = PieceAt({1, 1})->onePieceGroup;
  const Handle<OnePieceGroup> below = PieceAt({2, 1})->onePieceGroup;
  const Vec2 stays = PositionOf(PieceAt({2, 1}));
  EXPECT_NEAR(PositionOf(PieceAt({1, 1})).y - PositionOf(PieceAt({1, 2})).y, kCell, 0.1)
      << "turned a quarter clockwise";

  game.TapAt(turned->object->Position());
  game.Wait(kTurn);
  ASSERT_THAT(InUse(), SizeIs(2));
  EXPECT_THAT(below->GetAllPieces(), SizeIs(4));
  EXPECT_EQ(turned->groupIndex, -1);
  EXPECT_THAT(PositionOf(PieceAt({2, 1})), IsAt(stays));
  for (const BoardCell cell : {BoardCell{1, 1}, BoardCell{1, 2}, BoardCell{2, 2}}) {
    EXPECT_EQ(PieceAt(cell)->groupIndex, 4);
    const Vec2 cellsAway(cell.col - 1, 2 - cell.row);
    EXPECT_THAT(PositionOf(PieceAt(cell)), IsAt(stays + kCell * cellsAway));
  }

  // The pooled object serves the next join, numbered above every group in use.
  DragPiece(game, PieceAt({0, 1}), PositionOf(PieceAt({0, 0})) + Vec2(kCell, 0));
  ASSERT_TRUE(PieceAt({0, 0})->onePieceGroup);
  EXPECT_EQ(PieceAt({0, 0})->onePieceGroup, turned);
  EXPECT_EQ(turned->groupIndex, 7);

  SolvePuzzle(game);
  EXPECT_TRUE(Board()->GetIsAlreadyWin());
}

// The bounds hold the whole of a group within the sides and above the tray, and its centre below the top.
TEST_F(PieceGroups, AGroupDroppedBeyondTheBoardComesBackWithinIt) {
  StartArrangedPuzzle(game, {P_6X6}, {Cells({{3, 1}, {3, 2}}, 2, {0, 200})});
  ListenToSounds();
  const Handle<OnePieceGroup> group = InUse()[0];
  const Rect bounds = Boundary::Instance()->GetMoveBoundary();
  const struct {
    BoardCell held;
    Vec2 to;
    Vec2 centre;
  } cases[] = {
      {{3, 2}, {20, 1000}, {bounds.min.x + kCell, 1000}},
      {{3, 1}, {1060, 900}, {bounds.max.x - kCell, 900}},
      {{3, 1}, {500, 1850}, {500 + kCell / 2, bounds.max.y}},
  };
  for (const auto& [held, to, centre] : cases) {
    SCOPED_TRACE(fmt::format("to {}, {}", to.x, to.y));
    DragPiece(game, PieceAt(held), to);
    EXPECT_THAT(group->object->Position(), IsAt(centre));
    game.Wait(0.5s);
    EXPECT_THAT(group->object->Position(), IsAt(centre));
    EXPECT_THAT(PositionOf(PieceAt({3, 2})) - PositionOf(PieceAt({3, 1})), IsAt(Vec2(kCell, 0)));
  }
  // Brought back beside the board's sides, it lies over cells that are not its own; above the board, over none.
  EXPECT_THAT(sounds, ElementsAre(EndsWith("PutPos_Audio"), EndsWith("PutPos_Audio")));
}

// Zoomed in, a carried group keeps up with the finger in every frame, and what joins it is laid out at the zoom.
TEST_F(PieceGroups, AZoomedGroupFollowsTheFingerAndJoinsAtItsScale) {
  StartArrangedPuzzle(game, {P_10X10}, {Cells({{2, 2}, {2, 3}}, 2, {-100, 100}), Free({3, 3}, {200, -250})});
  game.Wheel({540, 1055}, 8);
  game.Wait(1s);
  const float zoom = Board()->GetScalePanel()->Scale().x;
  ASSERT_GT(zoom, 1.5f);
  const float cell = PositionOf(BoardCell{0, 1}).x - PositionOf(BoardCell{0, 0}).x;
  ASSERT_NEAR(cell, 102.4f * zoom, 0.01);
  const Handle<Piece> held = PieceAt({2, 3});
  ASSERT_NEAR(PositionOf(PieceAt({2, 3})).x - PositionOf(PieceAt({2, 2})).x, cell, 0.1);

  const Vec2 grip = PositionOf(held) + Vec2(20, -15);
  game.Press(grip);
  Vec2 finger = grip;
  for (const Vec2& step : {Vec2(0, 120), Vec2(-40, 60), Vec2(90, -30), Vec2(-60, -100)}) {
    finger += step;
    game.MoveTo(finger, 0s);
    EXPECT_THAT(PositionOf(held), IsAt(finger - Vec2(20, -15)));
    EXPECT_THAT(PositionOf(PieceAt({2, 2})), IsAt(finger - Vec2(20, -15) - Vec2(cell, 0)));
  }
  game.Shot("group_carried_zoomed");
  game.Release();
  game.Wait(0.2s);

  const Vec2 stays = PositionOf(held);
  DragPiece(game, PieceAt({3, 3}), stays - Vec2(0, cell) + Vec2(0.2f, -0.3f) * cell);
  EXPECT_EQ(PieceAt({3, 3})->onePieceGroup, held->onePieceGroup);
  EXPECT_THAT(PositionOf(held), IsAt(stays));
  EXPECT_THAT(PositionOf(PieceAt({3, 3})), IsAt(stays - Vec2(0, cell)));
}

// A hint may take the group that the player is dragging: the finger then holds locked pieces, which stay put.
TEST_F(PieceGroups, AHintTakesTheGroupInThePlayersHand) {
  StartArrangedPuzzle(game, {P_6X6}, {Cells({{3, 1}, {3, 2}, {4, 1}}, 2, {-200, 0})});
  const Handle<OnePieceGroup> group = InUse()[0];
  const Vec2 from = PositionOf(PieceAt({3, 1}));
  game.Press(from);
  game.MoveTo(from + Vec2(100, 150), 0.1s);
  group->ForceLockToMap();
  game.MoveTo(from + Vec2(300, 300), 0.1s);
  game.Release();
  game.Wait(0.3s);
  EXPECT_THAT(InUse(), IsEmpty());
  for (const BoardCell cell : {BoardCell{3, 1}, BoardCell{3, 2}, BoardCell{4, 1}}) {
    EXPECT_TRUE(PieceAt(cell)->inLock_Map);
    EXPECT_THAT(PositionOf(PieceAt(cell)), IsAt(PositionOf(cell)));
    EXPECT_EQ(PieceAt(cell)->GetPhoto()->material.color, kBlack) << "no piece is left faded";
  }
}

}  // namespace
}  // namespace devava
