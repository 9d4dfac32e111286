/*
 * Checks the arithmetic behind a prize wheel without starting the engine: which table row a spin
 * uses, where the disc stops and how far the current chest is filled. The chest tests build gear
 * tables with a helper and pass them to ChestAt together with the spins made and the chests
 * collected. Both counts matter, since a full gear stays current until its chest is collected.
 */
#include "rewards/wheel/wheel_rules.h"

#include <map>
#include <vector>

#include <gtest/gtest.h>

namespace devava {
namespace {

using wheel_rules::ChestAt;

// Numbers the gears from 1 and keeps a running total, so sizes 3, 7, 5 get the cumulative numbers
// 3, 10, 15.
std::vector<TreasureChestModel> Gears(const std::vector<int>& sizes) {
  std::vector<TreasureChestModel> gears;
  int total = 0;
  for (const int size : sizes) {
    total += size;
    gears.push_back({static_cast<int>(gears.size()) + 1, size, total, {11}});
  }
  return gears;
}

TEST(WheelRules, RowsRepeatOnceTheTableIsDone) {
  const struct {
    int spinsSoFar, rows, id;
  } cases[] = {{0, 10, 1}, {9, 10, 10}, {10, 10, 1}, {19, 10, 10}, {25, 10, 6}, {0, 1, 1}, {7, 1, 1}};
  // Ids count from 1 and wrap: 25 spins over 10 rows give 25 % 10 + 1 = 6.
  for (const auto& [spins, rows, id] : cases) EXPECT_EQ(wheel_rules::WheelRowId(spins, rows), id) << spins;
  EXPECT_EQ(wheel_rules::WheelRowId(3, 0), std::nullopt);
}

TEST(WheelRules, TheDiscStopsWithItsBoxUnderThePointer) {
  // Boxes lie 45 degrees apart, so box 3 is at 135 and box 8 comes round to 0.
  EXPECT_FLOAT_EQ(wheel_rules::TargetAngle(3), 135);
  EXPECT_FLOAT_EQ(wheel_rules::TargetAngle(8), 0);
  EXPECT_FLOAT_EQ(wheel_rules::AngleBetween(359, 1), 2);
  EXPECT_FLOAT_EQ(wheel_rules::AngleBetween(10, 190), 180);
  EXPECT_FLOAT_EQ(wheel_rules::AngleBetween(-90, 270), 0);
}

TEST(WheelRules, EqualGearsFillAndWrapAsTheyShould) {
  const auto gears = Gears({5, 5, 5});
  const struct {
    int spins, collected;
    size_t gear;
    int filled;
    bool full, wasCollected;
  } cases[] = {{7, 1, 1, 2, false, false}, {10, 1, 1, 5, true, false},  {10, 2, 2, 0, false, false},
               {15, 3, 0, 5, true, true},  {16, 3, 0, 1, false, false}, {0, 0, 1, 0, false, false},
               {30, 6, 0, 5, true, true},  {30, 5, 2, 5, true, false}};
  // With one chest collected, 10 spins leave gear index 1 full at 10 - 5 = 5. Collecting it moves
  // the same 10 spins on to index 2 with nothing filled.
  for (const auto& [spins, collected, gear, filled, full, wasCollected] : cases) {
    const auto progress = ChestAt(gears, spins, collected);
    ASSERT_TRUE(progress) << spins;
    EXPECT_EQ(progress->gear, gear) << spins;
    EXPECT_EQ(progress->filled, filled) << spins;
    EXPECT_EQ(progress->size, 5) << spins;
    EXPECT_EQ(progress->full, full) << spins;
    EXPECT_EQ(progress->collected, wasCollected) << spins;
  }
}

TEST(WheelRules, EveryGearPaysOnceARoundWhateverItsSize) {
  for (const std::vector<int>& sizes :
       {std::vector{5, 5, 5}, std::vector{3, 7, 5}, std::vector{9, 2}, std::vector{4}}) {
    const auto gears = Gears(sizes);
    std::map<size_t, int> paid;
    int collected = 0;
    // Six whole rounds: sizes 3, 7, 5 make 15 spins a round, so 90 spins must pay each gear six
    // times.
    for (int spins = 1; spins <= 6 * gears.back().CumulativeNumber; ++spins) {
      const auto progress = ChestAt(gears, spins, collected);
      ASSERT_TRUE(progress);
      if (progress->full && !progress->collected) {
        ++paid[progress->gear];
        ++collected;
        // Once collected, the bar moves on.
        const auto after = ChestAt(gears, spins, collected);
        EXPECT_FALSE(after->full && !after->collected) << spins;
      }
    }
    ASSERT_EQ(paid.size(), sizes.size());
    for (const auto& [gear, times] : paid) EXPECT_EQ(times, 6) << "gear " << gear << " of " << sizes.size();
  }
}

TEST(WheelRules, GearsOfNoLengthGiveNoChest) {
  EXPECT_EQ(ChestAt({}, 4, 0), std::nullopt);
  EXPECT_EQ(ChestAt(Gears({0}), 4, 0), std::nullopt);
  // One gear of no length voids the table, even though 4 spins would fit in the gear of 5.
  EXPECT_EQ(ChestAt(Gears({5, 0}), 4, 0), std::nullopt);
}

}  // namespace
}  // namespace devava
