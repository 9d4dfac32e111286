/*
 * Checks how a number of wins maps to a bonus stage, given as the wins already in it and its size.
 * Stages of 3, 5 and 7 repeat every 15 wins.
 */
#include "rewards/win/win_bonus_stage.h"

#include <vector>

#include <gtest/gtest.h>

namespace devava {
namespace {

TEST(WinBonusStages, RepeatInACycle) {
  const std::vector sizes{3, 5, 7};
  const struct {
    int wins;
    WinBonusStage stage;
    bool fills;
  } cases[] = {{0, {0, 3}, false},  {2, {2, 3}, true},  {3, {0, 5}, false}, {7, {4, 5}, true},
               {10, {2, 7}, false}, {14, {6, 7}, true}, {15, {0, 3}, false}};
  // Ten wins pass the first two stages, 3 + 5 = 8, and leave 2 of 7.
  for (const auto& [wins, stage, fills] : cases) {
    EXPECT_EQ(WinBonusStage::After(wins, sizes), stage) << wins;
    EXPECT_EQ(stage.IsFilledByNextWin(), fills) << wins;
  }
}

TEST(WinBonusStages, EmptyStagesAreSkipped) {
  EXPECT_EQ(WinBonusStage::After(4, std::vector{0, 1}), (WinBonusStage{0, 1}));
  EXPECT_EQ(WinBonusStage::After(4, std::vector{0, 0}), std::nullopt);
  EXPECT_EQ(WinBonusStage::After(4, {}), std::nullopt);
}

}  // namespace
}  // namespace devava
