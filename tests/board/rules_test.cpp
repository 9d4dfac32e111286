/*
 * Tests three rules of play without a running game: when two pieces are close enough to join, how
 * far a lock spreads to its neighbours, and which piece a hint picks. Each rule is called directly
 * with a hand-made situation. The choice of a hint is random, so it is drawn repeatedly, once to
 * show that the ranking holds and once to measure how often a piece comes up.
 */
#include "board/pieces/piece_direction.h"
#include "board/rules/hint_choice.h"
#include "board/rules/neighbours.h"
#include "tests/support/engine_test.h"

namespace devava {
namespace {

using BoardRules = EngineTest;
using enum PieceDirection;
using testing::ElementsAre;
using testing::Pair;
using testing::UnorderedElementsAre;

TEST_F(BoardRules, TheJoinWindowReachesHalfAPieceAcrossAndOneAndAHalfAlong) {
  const struct {
    PieceDirection turn, side;
    Vec2 offset;
    bool joins;
  } cases[] = {
      {TOP, RIGHT, {150, 50}, true}, {TOP, RIGHT, {151, 0}, false},  {TOP, RIGHT, {100, -51}, false},
      {TOP, RIGHT, {0, 0}, true},    {TOP, RIGHT, {-1, 0}, false},   {TOP, TOP, {-50, 100}, true},
      {TOP, DOWN, {0, 100}, false},  {LEFT, TOP, {-120, 0}, true},   {LEFT, LEFT, {-120, 0}, false},
      {LEFT, LEFT, {0, -120}, true}, {RIGHT, DOWN, {-100, 0}, true}, {DOWN, RIGHT, {-100, 0}, true},
  };
  for (const auto& [turn, side, offset, joins] : cases) {
    EXPECT_EQ(IsInJoinWindow(offset, {100, 100}, ScreenSide(turn, side)), joins)
        << int(turn) << " " << int(side) << " at " << offset.x << ", " << offset.y;
  }
  // An offset of zero joins at a proper size, so here only the size can be the reason for
  // refusing.
  for (const Vec2& size : {Vec2(0, 0), Vec2(0, 100), Vec2(NAN, 100)}) {
    EXPECT_FALSE(IsInJoinWindow({0, 0}, size, RIGHT)) << size.x << " by " << size.y;
  }
}

TEST_F(BoardRules, ALockRipplesOnlyAlongChainsOfLockedPiecesWithinItsRings) {
  const char* board[] = {"#.o##",  //
                         "..o#.",  //
                         "..#..",  //
                         "..#..",  //
                         "..#.."};
  const auto isLocked = [&](BoardCell cell) { return board[cell.row][cell.col] != '.'; };
  using Cell = BoardCell;
  // The rings hold only newly reached cells, never the starting ones. The cell 4_2 would be ring 3
  // and is cut off by the limit; 0_0 is locked but has no locked neighbour linking it to the
  // start.
  EXPECT_THAT(LockedRings(5, {{0, 2}, {1, 2}}, 2, isLocked),
              ElementsAre(Pair(1, UnorderedElementsAre(Cell{0, 3}, Cell{1, 3}, Cell{2, 2})),
                          Pair(2, UnorderedElementsAre(Cell{0, 4}, Cell{3, 2}))));
  // Rings without cells are left out, so a lone piece gives an empty result.
  EXPECT_THAT(LockedRings(5, {{0, 0}}, 2, isLocked), testing::IsEmpty());
}

TEST_F(BoardRules, HintsPreferFreePiecesThenTheTrayThenGroups) {
  using enum HintCandidate::Place;
  // The flags tell whether the piece itself is an edge piece and whether its group contains one.
  const HintCandidate freeInner{Free}, freeEdge{Free, true}, trayInner{Tray}, trayEdge{Tray, true}, innerGroup{Group},
      edgeInGroup{Group, true, true}, innerInEdgeGroup{Group, false, true};
  const struct {
    std::vector<HintCandidate> column;
    bool edgesOnly;
    int row;
  } cases[] = {
      {{trayEdge, freeInner, innerGroup}, false, 1},
      {{innerGroup, edgeInGroup, trayInner}, false, 2},
      {{innerGroup, edgeInGroup}, false, 0},
      {{edgeInGroup, innerInEdgeGroup}, false, -1},
      {{trayEdge, freeInner, freeEdge}, true, 2},
      {{trayEdge, freeInner, edgeInGroup}, true, 0},
      {{innerInEdgeGroup, edgeInGroup, freeInner}, true, 1},
      {{freeInner, trayInner}, true, -1},
  };
  for (const auto& [column, edgesOnly, row] : cases) {
    BoardGrid<HintCandidate> pieces(3);
    for (int i = 0; i < std::ssize(column); ++i) pieces[{i, 0}] = column[i];
    // The candidates fill the first column, so the row found is the index in the list; -1 stands
    // for no hint. Cells left at their default must not be picked either.
    for (int draw = 0; draw < 5; ++draw) EXPECT_EQ(ChooseHint(pieces, edgesOnly).value_or(BoardCell{-1}).row, row);
  }
}

TEST_F(BoardRules, AHintTakesTheLastPieceMetInShuffledRowsAndColumns) {
  // Of three free pieces, the one alone in its row is last whenever its row comes second: half of the time, not a
  // third.
  BoardGrid<HintCandidate> pieces(2);
  for (const BoardCell cell : {BoardCell{0, 0}, BoardCell{0, 1}, BoardCell{1, 0}}) {
    pieces[cell] = {HintCandidate::Place::Free};
  }
  constexpr int kDraws = 4000;
  int alone = 0;
  for (int draw = 0; draw < kDraws; ++draw) alone += ChooseHint(pieces, false) == BoardCell{1, 0};
  // The spread of this share over 4000 draws is about 0.008, so the tolerance leaves ample room
  // for chance and still excludes a third.
  EXPECT_NEAR(double(alone) / kDraws, 0.5, 0.05);
}

}  // namespace
}  // namespace devava
