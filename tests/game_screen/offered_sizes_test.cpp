/*
 * Checks which piece counts a picture offers and which of them is chosen at first.
 */
#include "game_screen/dialogs/offered_sizes.h"

#include <gtest/gtest.h>

namespace devava {
namespace {

using enum PiecesCount;

TEST(OfferedSizes, RunFromThePicturesLowestAndStartOnTheRememberedOne) {
  const struct {
    int lowDiff;
    const char* remembered;
    size_t count;
    PiecesCount chosen;
  } cases[] = {{9, "P_6X6", 8, P_6X6},  {64, "P_4X4", 5, P_8X8},    {64, "P_16X16", 5, P_16X16},
               {-1, "P_3X3", 6, P_6X6}, {25, "nonsense", 6, P_6X6}, {400, "P_6X6", 1, P_20X20}};
  // With a lowDiff of 64 five sizes remain; the remembered P_4X4 is not among them, so the choice
  // falls on P_8X8, while P_16X16 is kept.
  for (const auto& one : cases) {
    const std::vector<PiecesCount> sizes = OfferedSizes(one.lowDiff);
    ASSERT_EQ(sizes.size(), one.count) << one.lowDiff;
    EXPECT_EQ(sizes.back(), P_20X20);
    EXPECT_EQ(sizes[IndexOfRememberedSize(sizes, one.remembered)], one.chosen) << one.lowDiff << one.remembered;
  }
}

}  // namespace
}  // namespace devava
