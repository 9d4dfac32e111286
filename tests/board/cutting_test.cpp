/*
 * Checks that a cut board fits together, first by its data and then by its pixels. Neighbouring
 * pieces must agree on the seam they share, and the painted masks laid side by side must cover the
 * board without gaps or overlap. The last test paints without a bevel and looks at the shading and
 * the smoothed edge.
 */
#include "board/cutting/devava_puzzle_create.h"
#include "board/cutting/piece_mask.h"
#include "tests/support/engine_test.h"

namespace devava {
namespace {

using Cutting = EngineTest;
using enum FragmentDirection;
using FragmentsExtension::IsAOTO;
using FragmentsExtension::IsEdge;

TEST_F(Cutting, EverySeamHasATabFacingABlankOfOneVariant) {
  // The order of the two does not matter, only that one side is the tab and the other the blank.
  // An inner seam must also have one of the five real shapes.
  const auto expectSeam = [](FragmentAOTU one, FragmentAOTU other, PieceEdgeShape shape, PieceEdgeShape otherShape) {
    EXPECT_THAT((std::array{one, other}), testing::UnorderedElementsAre(FragmentAOTU::AOJinQu, FragmentAOTU::TUChuLai));
    EXPECT_EQ(shape, otherShape);
    EXPECT_TRUE(shape >= PieceEdgeShape::Shape1 && shape <= PieceEdgeShape::Shape5);
  };
  for (int side = 3; side <= 20; ++side) {
    BoardGrid<OnePieceInfo> pieces(side);
    for (const OnePieceInfo& piece : DevavaPuzzleCreate::NewBoard(side, false).onePieceInfos) {
      // Placed by home cell, so that the checks below can reach a piece's neighbours whatever the
      // order of the list.
      pieces[piece.Home()] = piece;
    }
    for (const auto [row, col] : pieces.Cells()) {
      const OnePieceInfo& piece = pieces[{row, col}];
      EXPECT_EQ(IsEdge(piece.fragments, TOP), row == 0);
      EXPECT_EQ(IsEdge(piece.fragments, LEFT), col == 0);
      EXPECT_EQ(IsEdge(piece.fragments, DOWN), row == side - 1);
      EXPECT_EQ(IsEdge(piece.fragments, RIGHT), col == side - 1);
      EXPECT_EQ(piece.pieceDirection, PieceDirection::TOP);
      // Looking only up and to the left meets every inner seam exactly once, from the lower or the
      // right piece.
      if (row > 0) {
        const OnePieceInfo& above = pieces[{row - 1, col}];
        expectSeam(IsAOTO(piece.fragments, TOP), IsAOTO(above.fragments, DOWN), piece.edgeShape_Top,
                   above.edgeShape_Down);
      }
      if (col > 0) {
        const OnePieceInfo& left = pieces[{row, col - 1}];
        expectSeam(IsAOTO(piece.fragments, LEFT), IsAOTO(left.fragments, RIGHT), piece.edgeShape_Left,
                   left.edgeShape_Right);
      }
    }
  }
}

TEST_F(Cutting, TheMasksOfABoardSumToFullCoverAndNoMore) {
  // A mask reaches a margin beyond its cell on each side for the tabs: 80 + 2 * 24 = 128. The
  // whole canvas is 5 * 80 + 2 * 24 = 448 wide.
  constexpr int kSide = 5, kMask = 128, kCell = 80, kMargin = 24, kAll = kSide * kCell + 2 * kMargin;
  const BoardGrid<Fragments> types = DevavaPuzzleCreate::GetInitPuzzle(kSide);
  const PieceMaskPainter painter(kMask, 0.03f);
  // Sums are kept as int, since overlapping masks could add up to more than a byte holds.
  std::vector<int> cover(kAll * kAll);
  for (const BoardCell cell : types.Cells()) {
    Bitmap mask(kMask, kMask);
    painter.Paint(types[cell], mask, {0, 0});
    for (int i = 0; i < kMask * kMask; ++i) {
      // Bitmap rows run upwards and board rows downwards: row 0 starts at pixel row 320, row 4 at
      // 0. Masks overlap by twice the margin, so both sides of a seam add to the same pixels.
      cover[((kSide - 1 - cell.row) * kCell + i / kMask) * kAll + cell.col * kCell + i % kMask] += mask.Data()[i].a;
    }
  }
  const auto isInside = [](int at) { return at >= kMargin && at < kAll - kMargin; };
  int wrong = 0;
  for (int i = 0; i < kAll * kAll; ++i) {
    // Along a seam the two partial alphas must add up to 255; a difference of 1 is allowed for
    // rounding. Outside the board the sum must stay at 0.
    wrong += std::abs(cover[i] - (isInside(i % kAll) && isInside(i / kAll) ? 255 : 0)) > 1;
  }
  EXPECT_EQ(wrong, 0);
}

TEST_F(Cutting, AMaskWithoutABevelIsFlatAndStillCutsCleanly) {
  constexpr int kMask = 64;
  const PieceMaskPainter painter(kMask, 0);
  for (const Fragments type : {Fragments::L_T_0_0, Fragments::C_1_0_1_0, Fragments::B_1_1_1}) {
    Bitmap mask(kMask, kMask);
    painter.Paint(type, mask, {0, 0});
    int unlit = 0, partly = 0;
    for (int i = 0; i < kMask * kMask; ++i) {
      // Red must be the neutral 128 on every pixel, the transparent ones included.
      unlit += mask.Data()[i].r == 128;
      partly += mask.Data()[i].a > 0 && mask.Data()[i].a < 255;
    }
    EXPECT_EQ(unlit, kMask * kMask) << int(type);
    EXPECT_GT(partly, 0) << "the edge is still smoothed";
  }
}

}  // namespace
}  // namespace devava
