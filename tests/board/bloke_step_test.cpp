/*
 * Checks how a large board is played block by block: which block is current, which cells belong to
 * it, and where the view is centred and how far it zooms. The board size comes from the global
 * game configuration, so it has to be set before the step table is built. The table asks the board
 * which blocks are complete, and ReCalCurrentBlokePieces() then picks the first that is not. A
 * fake board answers from a list of cells, so no real pieces are needed.
 */
#include "board/blocks/bloke_step_data.h"
#include "engine/render/screen.h"
#include "model/game_configuration.h"
#include "tests/support/engine_test.h"

namespace devava {
namespace {

using enum PiecesCount;
using Block = BlokeStepData::OneStepData;

/// A board on which the blocks that start at the listed cells are complete.
class FakeBoard : public BlokeBoard {
 public:
  // A block is known by its start cell alone; the ends are ignored, which works because no two
  // blocks of a size share a start.
  bool GetBlockAllLockOver(int startRow, int, int startCol, int) const override {
    return std::ranges::find(complete, BoardCell{startRow, startCol}) != complete.end();
  }
  std::vector<Handle<Piece>> GetBlokePieces(int, int, int, int) const override { return {}; }

  std::vector<BoardCell> complete;
};

class BlockSteps : public EngineTest {
 protected:
  void Play(PiecesCount size) { GameConfiguration::Instance().piecesCount = size; }

  FakeBoard board;
};

// Compares only the four bounds. Argument-dependent lookup does not reach into an unnamed
// namespace, so EXPECT_EQ would not find this operator; the test compares inside EXPECT_TRUE and
// prints through Describe().
bool operator==(const Block& a, const Block& b) {
  return std::tie(a.mStartBlokeRow, a.mEndBlokeRow, a.mStartBlokeCol, a.mEndBlokeCol) ==
         std::tie(b.mStartBlokeRow, b.mEndBlokeRow, b.mStartBlokeCol, b.mEndBlokeCol);
}

std::string Describe(const Block& block) {
  return fmt::format("rows {}-{}, columns {}-{}", block.mStartBlokeRow, block.mEndBlokeRow, block.mStartBlokeCol,
                     block.mEndBlokeCol);
}

TEST_F(BlockSteps, EachSizePlaysItsBlocksInOrderAndSkipsThoseAlreadyComplete) {
  const struct {
    PiecesCount size;
    // Ends are exclusive: columns 0 to 3 and 3 to 6 meet without sharing a column. Blocks need not
    // be equal, as the 20 columns split into 6, 8 and 6.
    std::vector<std::array<int, 4>> blocks;  // start row, end row, start column, end column
  } cases[] = {
      {P_3X3, {{0, 3, 0, 3}}},
      {P_4X4, {{0, 4, 0, 4}}},
      {P_6X6, {{0, 3, 0, 3}, {0, 3, 3, 6}, {3, 6, 0, 3}, {3, 6, 3, 6}}},
      {P_8X8, {{0, 8, 0, 8}}},
      {P_10X10, {{0, 10, 0, 5}, {0, 10, 5, 10}}},
      {P_12X12, {{0, 6, 0, 6}, {0, 6, 6, 12}, {6, 12, 0, 6}, {6, 12, 6, 12}}},
      {P_16X16, {{0, 8, 0, 8}, {0, 8, 8, 16}, {8, 16, 0, 8}, {8, 16, 8, 16}}},
      {P_20X20, {{0, 10, 0, 6}, {0, 10, 6, 14}, {0, 10, 14, 20}, {10, 20, 0, 6}, {10, 20, 6, 14}, {10, 20, 14, 20}}},
  };
  for (const auto& [size, blocks] : cases) {
    Play(size);
    board.complete.clear();
    for (int k = 0; k < std::ssize(blocks); ++k) {
      // A new table each time, as a restored game builds it.
      BlokeStepData steps(board);
      steps.ReCalCurrentBlokePieces();
      const auto [startRow, endRow, startCol, endCol] = blocks[k];
      // The two leading members take no part in the comparison. The bounds go in as both starts,
      // then both ends, unlike the order in the table above.
      const Block expected{0, 0, startRow, startCol, endRow, endCol};
      EXPECT_EQ(steps.GetNowStep(), k) << PiecesCountExtension::GetSide(size);
      EXPECT_TRUE(steps.CurrentBlock() == expected) << Describe(steps.CurrentBlock()) << " for " << Describe(expected);
      EXPECT_EQ(steps.isLastStep(), k + 1 == std::ssize(blocks));
      // Completing the block only after the checks makes the next round expect the following step:
      // with k blocks complete, step k is current.
      board.complete.push_back({startRow, startCol});
    }
    // With every block complete, the last stays current.
    BlokeStepData steps(board);
    steps.ReCalCurrentBlokePieces();
    EXPECT_EQ(steps.GetNowStep(), std::ssize(blocks) - 1);
  }
}

TEST_F(BlockSteps, TheBorderAndTheOutsideOfABlockAreTestedCellByCell) {
  Play(P_12X12);
  BlokeStepData steps(board);
  EXPECT_TRUE(steps.isUnUse(BoardCell{0, 0})) << "no block is current yet";
  // With three of the four blocks complete, the current one covers rows and columns 6 to 11.
  board.complete = {{0, 0}, {0, 6}, {6, 0}};
  steps.ReCalCurrentBlokePieces();
  ASSERT_EQ(steps.GetNowStep(), 3);

  const struct {
    BoardCell cell;
    bool outside, border;
  } cases[] = {
      {{6, 6}, false, true},  {{6, 9}, false, true},    {{9, 6}, false, true}, {{11, 11}, false, true},
      {{8, 8}, false, false}, {{10, 10}, false, false}, {{5, 8}, true, false}, {{8, 5}, true, false},
      {{6, 2}, true, true},   {{0, 11}, true, true},    {{3, 3}, true, false},
  };
  for (const auto& [cell, outside, border] : cases) {
    EXPECT_EQ(steps.isUnUse(cell), outside) << cell.row << "_" << cell.col;
    EXPECT_EQ(steps.isBlokeEdge(cell), border) << cell.row << "_" << cell.col;
  }
}

TEST_F(BlockSteps, PivotsMoveTowardsTheMiddleOnScreensOfAnotherShape) {
  const struct {
    Vec2 screen, pivot, corrected;
  } cases[] = {
      {{1080, 1920}, {0.263f, 0.695f}, {0.263f, 0.695f}},
      {{720, 1280}, {0.737f, 0.305f}, {0.737f, 0.305f}},
      {{1440, 1920}, {0.263f, 0.695f}, {0.3857f, 0.695f}},
      {{1440, 1920}, {0.737f, 0.305f}, {0.6143f, 0.305f}},
      {{1080, 2400}, {0.263f, 0.695f}, {0.263f, 0.619f}},
      {{1080, 2400}, {0.737f, 0.305f}, {0.737f, 0.381f}},
      {{1440, 1920}, {0.5f, 0.5f}, {0.5f, 0.5f}},
      {{1080, 2400}, {0.5f, 0.695f}, {0.5f, 0.619f}},
      // Only just wider than the reference already spreads by a tenth.
      {{1081, 1920}, {0.2f, 0.3f}, {0.2202f, 0.3f}},
      // A window that has no size yet leaves them as they are.
      {{0, 0}, {0.263f, 0.695f}, {0.263f, 0.695f}},
  };
  for (const auto& [screen, pivot, corrected] : cases) {
    const Vec2 got = BlokeStepData::ResetEveryStepPivot(pivot, screen);
    EXPECT_NEAR(got.x, corrected.x, 1e-3f) << screen.x << "x" << screen.y;
    EXPECT_NEAR(got.y, corrected.y, 1e-3f) << screen.x << "x" << screen.y;
  }
}

TEST_F(BlockSteps, ABlockWithoutAPivotOrAZoomOfItsOwnStaysCentredAndUnzoomed) {
  // On a screen of the reference shape no correction applies, so the pivots come out exactly as
  // listed for their blocks.
  Screen::SetSize(1080, 1920);
  const struct {
    PiecesCount size;
    std::vector<BoardCell> complete;
    Vec2 pivot;
    float zoom;
  } cases[] = {
      {P_6X6, {}, {0.5f, 0.5f}, 1},
      {P_6X6, {{0, 0}, {0, 3}}, {0.5f, 0.5f}, 1},
      {P_8X8, {}, {0.5f, 0.5f}, 1},
      {P_10X10, {{0, 0}}, {0.737f, 0.5f}, 1.2f},
      {P_12X12, {}, {0.263f, 0.695f}, 1.9f},
      {P_16X16, {{0, 0}, {0, 8}, {8, 0}}, {0.737f, 0.305f}, 2},
      {P_20X20, {{0, 0}}, {0.5f, 0.695f}, 2.5f},
  };
  for (const auto& [size, complete, pivot, zoom] : cases) {
    Play(size);
    board.complete = complete;
    BlokeStepData steps(board);
    steps.ReCalCurrentBlokePieces();
    const Vec2 got = steps.GetNowPivot();
    EXPECT_NEAR(got.x, pivot.x, 1e-4f) << PiecesCountExtension::GetSide(size) << " block " << steps.GetNowStep();
    EXPECT_NEAR(got.y, pivot.y, 1e-4f) << PiecesCountExtension::GetSide(size) << " block " << steps.GetNowStep();
    EXPECT_EQ(steps.GetBlokeScale(), Vec2(zoom)) << PiecesCountExtension::GetSide(size);
  }
}

}  // namespace
}  // namespace devava
