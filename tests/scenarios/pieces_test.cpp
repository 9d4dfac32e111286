/*
 * Plays with the pieces of a 6 by 6 puzzle by simulated taps and drags: out of the tray and back,
 * onto the board, into groups, turning, locking and fading. Start sets up the board through a list
 * of arrangements, which place free, grouped or locked pieces, and then begins to record the
 * sounds. The tests find a piece by its home cell or its tray slot, move it, wait for the
 * animation and compare its position and state. World y grows upwards, and a quarter turn leads
 * from LEFT to DOWN, then RIGHT, then TOP.
 */
#include <random>

#include "board/cutting/edge_texture_data.h"
#include "board/pieces/boundary.h"
#include "board/pieces/one_piece_group.h"
#include "board/pieces/piece_group_manger.h"
#include "board/tray/list_manger.h"
#include "engine/core/log.h"
#include "engine/render/screen.h"
#include "engine/ui/raw_image.h"
#include "i18n/language_key.h"
#include "i18n/mulit_language_manager_text.h"
#include "services/audio_manger.h"
#include "tests/support/board_steps.h"

namespace devava {
namespace {

using enum PiecesCount;
using enum PieceDirection;
using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;
using testing::SizeIs;

constexpr Vec2 kAboveBoard{300, 1650};

MATCHER_P(IsColour, expected, fmt::format("is {}, {}, {}, {}", expected.r, expected.g, expected.b, expected.a)) {
  *result_listener << "is " << arg.r << ", " << arg.g << ", " << arg.b << ", " << arg.a;
  return std::max({std::abs(arg.r - expected.r), std::abs(arg.g - expected.g), std::abs(arg.b - expected.b),
                   std::abs(arg.a - expected.a)}) < 1e-3f;
}

/// Takes a piece out of the tray and lays it on the board, from the middle of the zoom panel.
Arrangement Free(BoardCell home, Vec2 at, PieceDirection direction = TOP) {
  // Captures by value, because the arrangement runs later, when the arguments are gone. Pieces of
  // other cells are passed over, so several arrangements can be put together.
  return [=](OneMapInfo& board) {
    for (OnePieceInfo& piece : board.onePieceInfos) {
      if (BoardCell{piece.currentRow, piece.currentCol} != home) continue;
      piece.inList = false;
      piece.anchorsPos = at;
      piece.pieceDirection = direction;
    }
  };
}

Arrangement Row(int row, int firstCol, int lastCol, int groupIndex, Vec2 at) {
  return Grouped([=](BoardCell cell) { return cell.row == row && cell.col >= firstCol && cell.col <= lastCol; },
                 groupIndex, at);
}

class Pieces : public Scenario {
 protected:
  void Start(const std::vector<Arrangement>& arrangements = {}, bool rotation = false) {
    StartArrangedPuzzle(game, {.size = P_6X6, .rotation = rotation}, arrangements);
    // Attached after the start, so the list holds the sounds of the test's own moves and none from
    // the setting up.
    AudioManger::Instance()->Get<AudioSource>()->onPlay.Add(
        Owner::Forever(), [this](const std::string& clip) { sounds.push_back(clip); });
  }

  static PieceList Tray() {
    PieceList pieces;
    for (const Handle<Object>& slot : Board()->GetDownListManger()->GetContent()->Children()) {
      pieces.push_back(slot->Get<ListGrid>()->GetPiece());
    }
    return pieces;
  }
  // A slot is 216 wide and its centre is 108 from its edges: slot 0 is centred on x 108, slot 2 on
  // 540 and slot 4 on 972, so five fill a width of 1080.
  static Vec2 SlotAt(int index) { return {108 + 216 * index, kTrayTop - 108}; }
  static const auto& Groups() { return Board()->GetPieceGroupManger()->GetUseGroup(); }
  static float AlphaOf(BoardCell cell) { return PieceAt(cell)->GetPhoto()->material.color.a; }

  void Turn(Handle<Piece> piece) {
    game.TapAt(PositionOf(piece));
    game.Wait(0.35s);
  }

  std::vector<std::string> sounds;
};

TEST_F(Pieces, APieceScrollsTheTrayUntilItIsPulledOutAndThenFollowsTheFinger) {
  Start();
  const PieceList before = Tray();
  const Handle<Piece> piece = before[2];
  // The finger holds the piece off its centre, which shows that the piece keeps its distance from
  // the finger and does not jump under it.
  const Vec2 grip(20, -30);
  game.Shot("tray");

  game.Press(SlotAt(2) + grip);
  // A sideways move scrolls the tray by one slot, while a rise of 99 leaves the piece in it; at
  // 101, in the next step, it comes out. The limit thus lies between the two.
  game.MoveTo(SlotAt(1) + grip + Vec2(0, 99));
  EXPECT_TRUE(piece->inList);
  EXPECT_THAT(PositionOf(piece), IsAt(SlotAt(1)));
  game.Wait(0.5s);

  game.MoveTo(SlotAt(1) + grip + Vec2(0, 101), 1.0s / 60);
  EXPECT_FALSE(piece->inList);
  EXPECT_NEAR(piece->GetMoveRectTransform()->WorldBounds().Width(), kCell, 0.01);
  EXPECT_GT(PositionOf(before[3]).x, SlotAt(1).x + 50) << "its follower glides, and does not jump";

  game.MoveTo(Vec2(600, 900) + grip, 1.0s / 60);
  EXPECT_THAT(PositionOf(piece), IsAt(Vec2(600, 900)));
  game.Wait(0.2s);
  EXPECT_THAT(PositionOf(before[3]), IsAt(SlotAt(1)));
  game.Shot("piece-carried");
}

TEST_F(Pieces, APieceDroppedOnTheTrayTakesThatSlotOrGoesLast) {
  // Locking the rest leaves the first four pieces of the top row in the tray, so slot 4 is empty
  // and a drop there goes last.
  Start({Locked([](BoardCell cell) { return cell.row > 0 || cell.col > 3; })});
  const PieceList was = Tray();
  // The drop is off the slot's centre by 40 across and 150 down and still counts as slot 1; the
  // pieces from there on move along by one.
  DragPiece(game, was[3], SlotAt(1) - Vec2(40, 150));
  EXPECT_THAT(Tray(), ElementsAre(was[0], was[3], was[1], was[2]));
  DragPiece(game, was[0], SlotAt(4));
  EXPECT_THAT(Tray(), ElementsAre(was[3], was[1], was[2], was[0]));
  for (int slot = 0; slot < 4; ++slot) {
    const Handle<Piece> piece = Tray()[slot];
    EXPECT_TRUE(piece->inList);
    EXPECT_THAT(PositionOf(piece), IsAt(SlotAt(slot)));
    EXPECT_FLOAT_EQ(piece->GetMoveRectTransform()->WorldScale().x, 0.265f);
  }
}

TEST_F(Pieces, AHintTakesAPieceThatIsStillGlidingAlongTheTray) {
  Start();
  const PieceList was = Tray();
  for (const int index : {0, 1, 2}) {
    // One hint a frame: by the second call the rest of the tray is already sliding to close the
    // gap. With three pieces gone the fourth must end in slot 0.
    was[index]->ForceLockToMap_DoMove(Board()->GetOneDevavaGrid(was[index]->currentRow, was[index]->currentCol), false);
    game.Step();
  }
  game.Wait(0.3s);
  for (const int index : {0, 1, 2}) EXPECT_THAT(PositionOf(was[index]), IsAt(PositionOf(was[index]->GetRightRowCol())));
  EXPECT_THAT(PositionOf(was[3]), IsAt(SlotAt(0)));
}

TEST_F(Pieces, ADropSnapsToAForeignCellLocksInItsOwnAndStaysWithinBounds) {
  Start({Free({2, 2}, {0, 0})});
  const Handle<Piece> piece = PieceAt({2, 2});
  // 80 off in both directions is near enough to snap to the cell, but the cell is not the piece's
  // own, so it does not lock.
  DragPiece(game, piece, PositionOf(BoardCell{2, 3}) + Vec2(-80, 80));
  EXPECT_THAT(PositionOf(piece), IsAt(PositionOf(BoardCell{2, 3})));
  EXPECT_FALSE(piece->inLock_Map);

  DragPiece(game, piece, {300, 1800});
  EXPECT_THAT(PositionOf(piece), IsAt(Vec2(300, 1720)));

  // The piece is gripped 50 below its centre, so the finger's end at (80, -130) from the cell
  // leaves the piece at (80, -80), near enough to lock.
  game.Drag(PositionOf(piece) - Vec2(0, 50), PositionOf(BoardCell{2, 2}) + Vec2(80, -130));
  EXPECT_TRUE(piece->inLock_Map);
  EXPECT_THAT(PositionOf(piece), IsAt(PositionOf(BoardCell{2, 2})));
  EXPECT_THAT(sounds, ElementsAre(EndsWith("PutPos_Audio"), EndsWith("SurePos_Audio")));

  DragPiece(game, piece, kAboveBoard);
  EXPECT_THAT(PositionOf(piece), IsAt(PositionOf(BoardCell{2, 2})));
}

TEST_F(Pieces, TapsTurnAPieceUntilItLocksButNotFasterThanItTurns) {
  Start({Free({2, 2}, {0, 0}, LEFT)}, true);
  const Handle<Piece> piece = PieceAt({2, 2});
  DragPiece(game, piece, PositionOf(BoardCell{2, 2}));
  EXPECT_FALSE(piece->inLock_Map);
  EXPECT_EQ(piece->pieceDirection, LEFT) << "a drag is no tap";

  // This tap has no wait after it, so the one in Turn falls into the running turn and is lost: the
  // two taps turn from LEFT to DOWN and no further. Two more lead over RIGHT to TOP, where the
  // piece locks.
  game.TapAt(PositionOf(piece));
  Turn(piece);
  EXPECT_EQ(piece->pieceDirection, DOWN);
  EXPECT_EQ(piece->GetMoveRectTransform()->Angle(), 180);
  Turn(piece);
  Turn(piece);
  EXPECT_TRUE(piece->inLock_Map);
}

TEST_F(Pieces, APiecePickedUpAsItTurnsStaysInTheHand) {
  Start({Free({2, 2}, {-300, 300}, RIGHT)}, true);
  const Handle<Piece> piece = PieceAt({2, 2});
  game.TapAt(PositionOf(piece));
  game.Press(PositionOf(piece));
  game.MoveTo(PositionOf(BoardCell{2, 2}), 0.05s);
  // The turn from RIGHT to TOP ends during this wait, with the piece over its own cell. Locking
  // has to hold off until the finger is lifted.
  game.Wait(0.5s);
  EXPECT_FALSE(piece->inLock_Map);
  game.Release();
  EXPECT_TRUE(piece->inLock_Map);
}

TEST_F(Pieces, EverySecondTapSaysThatRotationIsOff) {
  Start({Free({2, 2}, {0, 0})});
  Turn(PieceAt({2, 2}));
  EXPECT_FALSE(game.IsShown(Labelled(Localised(LanguageKey::Game_NoticeText_ShowNoRoutation, "Rotation is Off"))));
  Turn(PieceAt({2, 2}));
  EXPECT_TRUE(game.IsShown(Labelled(Localised(LanguageKey::Game_NoticeText_ShowNoRoutation, "Rotation is Off"))));
  EXPECT_EQ(PieceAt({2, 2})->pieceDirection, TOP);
}

TEST_F(Pieces, TheFirstDropOfATurningGameShowsHowToTurn) {
  game.preferences["KEY_ShowFirstRoutation"] = 1;
  Start({Free({2, 2}, {0, 0}, LEFT)}, true);
  const Handle<Piece> piece = PieceAt({2, 2});
  DragPiece(game, piece, PositionOf(BoardCell{3, 3}));
  game.WaitFor("FirstRoutation");
  game.Shot("first-rotation-drop");
  Turn(piece);
  EXPECT_FALSE(game.IsShown("FirstRoutation"));
  EXPECT_EQ(piece->pieceDirection, DOWN);
}

TEST_F(Pieces, WhatIsDroppedComesToWhatLayThere) {
  // The row at the bottom comes as group 9, which is why the first new group gets number 10.
  Start({Free({4, 0}, {-200, 300}), Free({4, 1}, {300, 0}), Free({4, 2}, {250, -200}), Row(5, 0, 2, 9, {0, -550})});
  const Vec2 nearly(25, -20);
  const Vec2 right(kCell, 0);

  // Two free pieces, numbered above the restored group.
  Vec2 stays = PositionOf(PieceAt({4, 0}));
  DragPiece(game, PieceAt({4, 1}), stays + right + nearly);
  EXPECT_THAT(PositionOf(PieceAt({4, 0})), IsAt(stays));
  EXPECT_THAT(PositionOf(PieceAt({4, 1})), IsAt(stays + right));
  EXPECT_EQ(PieceAt({4, 1})->groupIndex, 10);

  // A group to a free piece.
  stays = PositionOf(PieceAt({4, 2}));
  DragPiece(game, PieceAt({4, 1}), stays - right - nearly);
  EXPECT_THAT(PositionOf(PieceAt({4, 2})), IsAt(stays));
  EXPECT_THAT(PositionOf(PieceAt({4, 0})), IsAt(stays - 2.0f * right));
  game.Wait(0.5s);
  game.Shot("groups");

  // A group to a group, which keeps its number.
  stays = PositionOf(PieceAt({5, 0}));
  // The whole group 10 is carried by one piece, and the group that lay still keeps its place and
  // its number 9. Piece (4, 2) thus ends two cells right of (5, 0) and one above.
  DragPiece(game, PieceAt({4, 0}), stays + Vec2(0, kCell) + nearly);
  EXPECT_THAT(PositionOf(PieceAt({5, 0})), IsAt(stays));
  EXPECT_THAT(PositionOf(PieceAt({4, 2})), IsAt(stays + Vec2(2 * kCell, kCell)));
  ASSERT_THAT(Groups(), SizeIs(1));
  EXPECT_EQ(PieceAt({4, 2})->groupIndex, 9);

  DragPiece(game, PieceAt({4, 1}), PositionOf(BoardCell{4, 1}) + nearly);
  EXPECT_EQ(Board()->GetFinishPiecesCount(), 6);
  EXPECT_THAT(Groups(), IsEmpty());
}

TEST_F(Pieces, AGroupTurnsAboutItsCentreAndJoinsOnlyWhatIsTurnedAlike) {
  Start({Row(1, 1, 2, 1, {60, 0}), Free({1, 3}, {-300, 300}, DOWN)}, true);
  const Vec2 centre = Groups()[0]->object->Position();
  Turn(PieceAt({1, 1}));
  // The group's centre lies between its two pieces. The right one goes from half a cell beside it
  // to half a cell above it, an anticlockwise quarter turn.
  EXPECT_THAT(PositionOf(PieceAt({1, 2})), IsAt(centre + Vec2(0, kCell / 2)));
  EXPECT_EQ(PieceAt({1, 2})->pieceDirection, LEFT);

  const Handle<Piece> third = PieceAt({1, 3});
  // This is the place next to (1, 2) in the turned group, but the piece points DOWN and the group
  // LEFT. Three taps lead over RIGHT and TOP to LEFT, and with the last one the piece joins and
  // loses the offset of 30.
  DragPiece(game, third, centre + Vec2(30, 1.5f * kCell));
  EXPECT_TRUE(third->IsFree());
  for (int tap = 0; tap < 3; ++tap) Turn(third);
  EXPECT_EQ(third->groupIndex, 1);
  EXPECT_THAT(PositionOf(third), IsAt(centre + Vec2(0, 1.5f * kCell)));
  EXPECT_NEAR(third->object->WorldAngle(), 90, 0.01);
}

TEST_F(Pieces, AGroupNeverEntersTheTrayAndAHintCanTakeItAsItTurns) {
  Start({Row(1, 1, 2, 1, {0, 0})}, true);
  DragPiece(game, PieceAt({1, 1}), SlotAt(1));
  // The group stops with its centre half a cell above the tray's top, so its pieces lie on the
  // edge and not across it.
  EXPECT_THAT(PositionOf(PieceAt({1, 1})), IsAt(Vec2(SlotAt(1).x, kTrayTop + kCell / 2)));
  EXPECT_THAT(sounds, IsEmpty());

  game.TapAt(PositionOf(PieceAt({1, 1})) + Vec2(0, 50));
  ASSERT_TRUE(PieceAt({1, 1})->IsRoutationIng);
  Groups()[0]->ForceLockToMap();
  game.Wait(0.5s);
  EXPECT_THAT(Groups(), IsEmpty());
  for (const BoardCell cell : {BoardCell{1, 1}, BoardCell{1, 2}}) {
    EXPECT_THAT(PositionOf(PieceAt(cell)), IsAt(PositionOf(cell)));
    EXPECT_EQ(PieceAt(cell)->object->WorldAngle(), 0);
  }
}

TEST_F(Pieces, HoldingOrDraggingALockedPieceFadesThemAll) {
  Start({Locked([](BoardCell cell) { return cell.row < 3; }), Free({5, 5}, {0, 200})});
  game.Press(PositionOf(BoardCell{0, 0}));
  // The hold takes effect between 0.45 and 0.8 seconds after the press, and fades the locked
  // pieces to half while the free one stays opaque.
  game.Wait(0.45s);
  EXPECT_EQ(AlphaOf({2, 5}), 1);
  game.Wait(0.35s);
  EXPECT_EQ(AlphaOf({2, 5}), 0.5f);
  EXPECT_EQ(AlphaOf({5, 5}), 1);
  game.Shot("long-press");
  game.Release();
  game.Wait(0.25s);
  EXPECT_EQ(AlphaOf({2, 5}), 1);

  game.Press(PositionOf(BoardCell{0, 0}));
  // A drag does not wait out the hold: after 0.4 seconds, when a still finger has changed nothing,
  // the fade is nearly done.
  game.MoveTo(PositionOf(BoardCell{0, 3}), 0.4s);
  EXPECT_LT(AlphaOf({2, 5}), 0.6f);
  game.Release();
  game.Wait(0.25s);
  EXPECT_EQ(AlphaOf({2, 5}), 1);
}

TEST_F(Pieces, HastyPlayLeavesEveryPieceWhereItsStateSays) {
  game.options.screen = {1080, 2400};
  Start({}, true);
  // The seed is fixed and the raw output of mt19937, which the standard lays down, is reduced by a
  // remainder and not by a library distribution, so the same random numbers come up on every run
  // and platform.
  std::mt19937 random(3);
  const auto below = [&](int limit) { return static_cast<int>(random() % limit); };
  // The same shift for every piece keeps neighbours aligned with each other while off their own
  // cells, so they can join into groups.
  const Vec2 shift(0.6f * kCell, 0.7f * kCell);
  for (int move = 0; move < 200; ++move) {
    const Handle<Piece> piece = below(4) == 0 && FirstInTray() ? FirstInTray() : PieceAt({below(6), below(6)});
    const Vec2 from = PositionOf(piece);
    // Moves 49, 99, 149 and 199 ask for a hint, right before the chosen piece is checked and taken
    // up.
    if (move % 50 == 49) Board()->DealTip();
    if (piece->inLock_Map || !Screen::Bounds().Contains(from)) continue;
    // Mostly taps towards upright, and drops beside its place, so that groups grow. Nothing is given time to settle.
    if (!piece->inList && (!piece->GetIsRoutation() || below(8) == 0)) game.TapAt(from);
    game.Press(from);
    game.MoveTo(from + Vec2(0, 150), 0.03s);
    game.MoveTo(below(8) == 0 ? SlotAt(below(5)) : PositionOf(piece->GetRightRowCol()) + shift, 0.03s);
    game.Release();
  }
  game.Wait(0.5s);
  game.Shot("hasty-play-tall");

  for (const Handle<Piece>& piece : Board()->GetPieces()) {
    const Handle<Object> root = piece->GetMoveRectTransform();
    SCOPED_TRACE(root->Path());
    EXPECT_FALSE(piece->IsRoutationIng);
    EXPECT_NEAR(ShortestTurn(root->WorldAngle(), 90.0f * static_cast<int>(piece->pieceDirection)), 0, 0.01);
    EXPECT_NEAR(root->WorldBounds().Width(), piece->inList ? 132.5f : kCell, 0.01);
    if (piece->inList) {
      EXPECT_THAT(PositionOf(piece), IsAt(piece->listGrid->object->Position()));
    } else if (piece->inLock_Map) {
      EXPECT_THAT(PositionOf(piece), IsAt(PositionOf(piece->GetRightRowCol())));
    } else {
      EXPECT_TRUE(root->IsInside(Board()->GetNoParentPanel()));
      // A loose piece lies whole in the play area, neither past the screen's sides nor under the tray.
      const Rect cell = root->WorldBounds();
      const Rect room = Boundary::Instance()->GetNoMoveBoundary();
      EXPECT_GE(cell.min.x, room.min.x);
      EXPECT_LE(cell.max.x, room.max.x);
      EXPECT_GE(cell.min.y, room.min.y);
      EXPECT_LE(cell.Centre().y, room.max.y);
    }
    if (!piece->onePieceGroup) continue;
    const Handle<Piece> anchor = piece->onePieceGroup->GetAllPieces().front();
    // Columns grow to the right like x, but rows grow downwards against y, hence the swapped
    // subtraction: from an anchor at row 1, column 1 to a piece at row 2, column 3 it gives (2,
    // -1). ToWorld then adds the turn and scale of the anchor.
    const Vec2 cellsAway(piece->currentCol - anchor->currentCol, anchor->currentRow - piece->currentRow);
    EXPECT_THAT(PositionOf(piece), IsAt(anchor->GetMoveRectTransform()->ToWorld(cellsAway * root->Size())));
  }
}

// Only what is carried or lies in the tray shows below the tray's top edge, and nothing shows before it may.
TEST_F(Pieces, APieceUnderTheTrayShowsOnlyWhenCarriedOrInTheTray) {
  Start({Free({2, 2}, {0, 0})});
  const Handle<Piece> piece = PieceAt({2, 2});
  const Handle<Object> root = piece->GetMoveRectTransform();
  const float upEdge = Board()->GetDownListManger()->GetUpEdge();
  const float side = root->WorldBounds().Width();
  const struct {
    Handle<Object> layer;
    bool inList;
    float topBelowEdge;
    bool shown;
  } cases[] = {
      {Board()->GetNoParentPanel(), false, 1, false},
      {Board()->GetNoParentPanel(), false, -1, true},
      {Board()->GetTmpMovePanel(), false, 1, true},
      {Board()->GetNoParentPanel(), true, 1, true},
  };
  for (const auto& [layer, inList, below, shown] : cases) {
    SCOPED_TRACE(fmt::format("{} {} {}", layer->Name(), inList, below));
    root->SetParent(layer);
    piece->inList = inList;
    // The limit for showing lies one side length below the tray's edge. A value of 1 puts the
    // piece one unit under it and -1 one unit over it, so the first two cases enclose it closely.
    root->SetPosition({540, upEdge - below - side});
    game.Step();
    EXPECT_EQ(piece->GetPhoto()->IsRunning(), shown);
  }
  piece->inList = false;
  const Handle<Piece> inTray = FirstInTray();
  ASSERT_TRUE(inTray->GetPhoto()->IsRunning());
  for (const Handle<Piece>& hidden : {piece, inTray}) {
    hidden->CanShow(false);
    game.Step();
    EXPECT_FALSE(hidden->GetPhoto()->IsRunning());
  }
  // Well above the tray, where it would otherwise show, the piece must stay hidden while CanShow
  // is off.
  root->SetPosition({540, 1200});
  game.Step();
  EXPECT_FALSE(piece->GetPhoto()->IsRunning());
}

TEST_F(Pieces, TheWinWaveMovesLessTheLaterItStartsAndATintCanEndAtOnce) {
  Start({Locked([](BoardCell cell) { return cell.row == 0; }), Free({3, 3}, {0, 0})});
  const Handle<Piece> first = PieceAt({0, 0});
  const Handle<Piece> last = PieceAt({0, 5});
  const auto colour = [](Handle<Piece> piece) { return piece->GetPhoto()->material.color; };
  const Vec2 firstAt = PositionOf(first), lastAt = PositionOf(last);
  const Vec2 scale = first->GetMoveRectTransform()->Scale();

  first->ShowAnimation_Win(1.4f, 0, {100, 0});
  // This one starts 1.4 seconds later. When looked at after 1.65 seconds it is 0.25 into its own
  // wave, like the first before it: the same colour, but no shift and no growth, where the first
  // had moved 35 and grown to 1.2.
  last->ShowAnimation_Win(1.4f, 1.4f, {100, 0});
  game.Wait(0.25s);
  EXPECT_THAT(PositionOf(first), IsAt(firstAt + Vec2(35, 0)));
  EXPECT_NEAR(first->GetMoveRectTransform()->Scale().x, scale.x * 1.2f, 1e-3);
  EXPECT_THAT(colour(first), IsColour(Color(0.2f, 0.2f, 0.2f, 1)));
  game.Wait(1.4s);
  EXPECT_THAT(PositionOf(last), IsAt(lastAt));
  EXPECT_EQ(last->GetMoveRectTransform()->Scale(), scale);
  EXPECT_THAT(colour(last), IsColour(Color(0.2f, 0.2f, 0.2f, 1)));
  game.Wait(0.3s);
  for (const Handle<Piece>& piece : {first, last}) EXPECT_THAT(colour(piece), IsColour(kBlack));
  EXPECT_THAT(PositionOf(first), IsAt(firstAt));

  // Fading asks for a locked piece.
  PieceAt({3, 3})->LockMapShowAnimation_ToFade();
  first->LockMapShowAnimation_ToFade();
  game.Wait(0.3s);
  EXPECT_EQ(colour(PieceAt({3, 3})).a, 1);
  EXPECT_EQ(colour(first).a, 0.5f);

  const Color start{0.1f, 0, 0, 1}, middle{0, 0.4f, 0, 1}, finish{0, 0, 0.2f, 1};
  const Handle<Piece> tinted = PieceAt({0, 2});
  // With false the tint runs: start at once, middle after about one second, finish after about
  // two. With true, as below, it takes the last colour at once.
  tinted->ReSetImageTint(false, start, middle, finish);
  EXPECT_THAT(colour(tinted), IsColour(start));
  game.Wait(1.05s);
  EXPECT_THAT(colour(tinted), IsColour(middle));
  game.Wait(1.1s);
  EXPECT_THAT(colour(tinted), IsColour(finish));
  tinted->ReSetImageTint(true, start, middle, middle);
  EXPECT_THAT(colour(tinted), IsColour(middle));
}

// Without a mask for its type, a piece logs each side and still shows its cell of the picture, margins included.
TEST_F(Pieces, APieceWithoutAMaskNamesEachSideThatItLacks) {
  using enum Fragments;
  Start();
  const Handle<Piece> piece = PieceAt({2, 3});
  const Rect cell = piece->GetPhoto()->uv;
  // Cell (2, 3) of a 6 by 6 picture starts at column 3, less the margin: 2.7 / 6 = 0.45. Rows
  // count from the top and the picture's y from the bottom, so the lower edge of row 2 is 1 - 3 /
  // 6 = 0.5, less 0.05 for the margin, 0.45 again.
  EXPECT_NEAR(cell.Width(), 1.6f / 6, 1e-5) << "a margin of 0.3 cells on every side";
  EXPECT_NEAR(cell.min.x, (3 - 0.3f) / 6, 1e-5);
  EXPECT_NEAR(cell.min.y, 1 - (3 + 0.3f) / 6, 1e-5);

  const std::pair<Fragments, std::vector<std::string>> cases[] = {
      {L_T_1_0, {"T:2_3:T_E:True:", "B:2_3:B_B:True:", "L:2_3:L_E:True:", "R:2_3:R_A:True:"}},
      {C_1_0_0_1, {"T:2_3:T_B:True:", "B:2_3:B_B:True:", "L:2_3:L_A:True:", "R:2_3:R_A:True:"}},
      {R_B_0_1, {"T:2_3:T_B:True:", "B:2_3:B_E:True:", "L:2_3:L_A:True:", "R:2_3:R_E:True:"}},
      {MAX, {"T:2_3:Max:True:", "B:2_3:Max:True:", "L:2_3:Max:True:", "R:2_3:Max:True:"}},
  };
  for (const auto& [type, lines] : cases) {
    SCOPED_TRACE(EnumName(type));
    std::vector<std::string> errors;
    {
      // The redirect ends with the block, so the log is back in place before the checks can
      // report. Errors are gathered and other levels dropped.
      const logging::Redirect redirect([&](logging::Level level, std::string_view line) {
        if (level == logging::Level::Error) errors.emplace_back(line);
      });
      piece->fragments = type;
      EdgeTextureData none;
      piece->SplitSprite({1.0f / 6, 1.0f / 6}, {3.0f / 6, 1 - 3.0f / 6}, Board()->GetNowPhoto(), none, false);
    }
    ASSERT_THAT(errors, SizeIs(lines.size()));
    for (size_t side = 0; side < lines.size(); ++side) {
      EXPECT_THAT(errors[side], testing::StartsWith(lines[side]));
      EXPECT_THAT(errors[side], EndsWith(fmt::format("no mask for {}", EnumName(type))));
    }
    EXPECT_FALSE(piece->GetPhoto()->material.mask);
    EXPECT_EQ(piece->GetPhoto()->uv, cell);
    EXPECT_EQ(piece->GetPhoto()->texture, Board()->GetNowPhoto());
  }
}

}  // namespace
}  // namespace devava
