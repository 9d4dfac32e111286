#include "tutorial/tutorial_rules.h"

#include "tests/support/engine_test.h"

namespace devava::tutorial {
namespace {

using TutorialRules = EngineTest;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

TEST_F(TutorialRules, LockedNeighboursListOnlyLockedPiecesAndNeedTheMiddleOne) {
  const struct {
    int piece;
    std::array<bool, kPieceCount> locked;
    Rings<int> expected;
  } cases[] = {
      {0, {false, false, true}, {}},
      {0, {false, true, false}, {{1, {1}}}},
      {0, {false, true, true}, {{1, {1}}, {2, {2}}}},
      {2, {true, true, false}, {{1, {1}}, {2, {0}}}},
      {1, {false, false, false}, {{1, {}}}},
      {1, {true, false, true}, {{1, {0, 2}}}},
  };
  for (const auto& [piece, locked, expected] : cases) {
    EXPECT_EQ(LockedNeighbours(piece, locked), expected) << piece << locked[0] << locked[1] << locked[2];
  }
}

TEST_F(TutorialRules, TheMiddlePieceLightsTheSilhouettesOfItsLockedNeighbours) {
  EXPECT_THAT(SilhouetteNeighbours(1, {false, false, false}), ElementsAre(Pair(1, IsEmpty())));
  EXPECT_THAT(SilhouetteNeighbours(1, {true, false, true}),
              ElementsAre(Pair(1, IsEmpty()), Pair(2, ElementsAre("2_1", "2_2", "2_2", "2_3"))));
  EXPECT_THAT(SilhouetteNeighbours(2, {}),
              ElementsAre(Pair(1, ElementsAre("2_2", "2_3")), Pair(2, ElementsAre("3_2", "3_3", "3_4"))));
}

TEST_F(TutorialRules, MergedRingsKeepEachEntryOnceInItsNearestRing) {
  const Rings<std::string> merged = MergeRings<std::string>(
      {SilhouetteNeighbours(0, {}), SilhouetteNeighbours(1, {true, true, true}), SilhouetteNeighbours(2, {})});
  EXPECT_THAT(merged,
              ElementsAre(Pair(1, ElementsAre("2_1", "2_2", "2_3")), Pair(2, ElementsAre("3_1", "3_2", "3_3", "3_4"))));
  EXPECT_THAT(MergeRings<int>({}), IsEmpty());
}

TEST_F(TutorialRules, EverySeamPairsATabWithABlank) {
  using FragmentsExtension::IsAOTO;
  const BoardGrid<Fragments> types = TutorialTypes();
  for (const BoardCell cell : types.Cells()) {
    ASSERT_NE(types[cell], Fragments::MAX);
    if (const BoardCell right{cell.row, cell.col + 1}; types.Contains(right)) {
      EXPECT_NE(IsAOTO(types[cell], FragmentDirection::RIGHT), IsAOTO(types[right], FragmentDirection::LEFT));
    }
    if (const BoardCell below{cell.row + 1, cell.col}; types.Contains(below)) {
      EXPECT_NE(IsAOTO(types[cell], FragmentDirection::DOWN), IsAOTO(types[below], FragmentDirection::TOP));
    }
  }
  EXPECT_TRUE(std::ranges::equal(types, TutorialTypes()));
}

TEST_F(TutorialRules, OnlyOrthogonalNeighboursFaceEachOther) {
  using enum PieceDirection;
  const struct {
    BoardCell to;
    std::optional<PieceDirection> side;
  } cases[] = {{{0, 1}, TOP}, {{2, 1}, DOWN}, {{1, 0}, LEFT}, {{1, 2}, RIGHT},
               {{0, 0}, {}},  {{3, 1}, {}},   {{1, 1}, {}}};
  for (const auto& [to, side] : cases) EXPECT_EQ(FacingSide({1, 1}, to), side) << to.row << "," << to.col;
  EXPECT_EQ(Opposite(TOP), DOWN);
  EXPECT_EQ(Opposite(LEFT), RIGHT);
}

TEST_F(TutorialRules, ADropOutsideThePlayAreaSlidesBackIn) {
  const struct {
    Vec2 position, half;
    Vec2 shift;
  } cases[] = {
      {{500, 900}, {85, 85}, {0, 0}},  {{40, 900}, {85, 85}, {45, 0}},    {{1050, 900}, {85, 85}, {-55, 0}},
      {{500, 400}, {85, 85}, {0, 35}}, {{500, 1600}, {85, 85}, {0, -65}}, {{-10, 100}, {85, 85}, {95, 335}},
      {{0, 350}, {0, 0}, {0, 0}},
  };
  for (const auto& [position, half, shift] : cases) {
    EXPECT_EQ(ClampShift(position, half, 1080, kPlayBottom, 1920 - kPlayTopMargin), shift)
        << position.x << ", " << position.y;
  }
}

TEST_F(TutorialRules, TheWaveStartsAtTheCentreAndFadesTowardsTheCorners) {
  const WaveStep centre = WaveFor({100, 100}, {100, 100}, 1000, {170, 170});
  EXPECT_EQ(centre.delay, 0);
  EXPECT_EQ(centre.push, Vec2(0, 0));
  EXPECT_FLOAT_EQ(centre.grow, 0.2f);
  const WaveStep half = WaveFor({600, 100}, {100, 100}, 1000, {170, 170});
  EXPECT_FLOAT_EQ(half.delay, 0.7f);
  EXPECT_FLOAT_EQ(half.push.x, 170 * 0.5f * 0.175f);
  EXPECT_FLOAT_EQ(half.push.y, 0);
  // A board of no size must not divide by it.
  const WaveStep flat = WaveFor({600, 100}, {100, 100}, 0, {170, 170});
  EXPECT_EQ(flat.delay, 0);
  EXPECT_TRUE(std::isfinite(flat.push.x));
}

TEST_F(TutorialRules, TheTrayScrollsOnlyWithTwoSlotsOrMore) {
  EXPECT_FLOAT_EQ(TrayScroll(0.5f, 216, 216, 3), 1.0f);
  EXPECT_FLOAT_EQ(TrayScroll(0.5f, 216, 216, 1), 0.5f);
  EXPECT_FLOAT_EQ(TrayScroll(0.5f, 216, 0, 3), 0.5f);
}

}  // namespace
}  // namespace devava::tutorial
