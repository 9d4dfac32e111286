/*
 * Maps ever-growing spin totals onto tables and angles that repeat. ChestAt builds on ReducedCount
 * to find the gear within a round, then compares the chests due with those collected to choose
 * which gear to show. Nothing is stored between calls.
 */
#include "rewards/wheel/wheel_rules.h"

#include <algorithm>
#include <cmath>

#include "app/debug_my.h"

namespace devava::wheel_rules {

std::optional<int> WheelRowId(int spinsSoFar, int rows) {
  if (rows <= 0) return std::nullopt;
  const int id = spinsSoFar + 1;
  if (id <= rows) return std::max(id, 1);
  // With 8 rows, 8 spins so far give id 9 and so row 1; 15 give 16, whose remainder 0 stands for
  // row 8.
  const int rest = id % rows;
  return rest == 0 ? rows : rest;
}

// Boxes are 45 degrees apart: box 3 is at 135, and box 8 comes round to 0.
float TargetAngle(int boxId) { return std::fmod(boxId * 45.0f, 360.0f); }

float AngleBetween(float first, float second) {
  const float apart = std::fmod(std::fabs(first - second), 360.0f);
  // The shorter way round counts: 350 and 10 are 340 apart one way, so the result is 20.
  return std::min(apart, 360 - apart);
}

// `roundLength` must be above 0, which ChestAt checks before calling. With a round of 15, spin 15
// stays 15 and spin 16 becomes 1.
int ReducedCount(int spins, int roundLength) {
  if (spins <= roundLength) return std::max(spins, 0);
  const int rest = spins % roundLength;
  return rest == 0 ? roundLength : rest;
}

std::optional<ChestProgress> ChestAt(const std::vector<TreasureChestModel>& gears, int spins, int chestsCollected) {
  if (gears.empty()) return std::nullopt;
  const int round = gears.back().CumulativeNumber;
  // A gear of no length is refused here because SetSpinData divides by the size.
  const auto emptyGear = std::ranges::find_if(gears, [](const auto& gear) { return gear.GearsCount <= 0; });
  if (round <= 0 || emptyGear != gears.end()) {
    DeBug_My::LogError("The chest gears have a round or a gear of no length");
    return std::nullopt;
  }
  const int count = ReducedCount(spins, round);
  // Takes the first gear whose cumulative number reaches the count, so the rows must be in
  // ascending order.
  const auto reached =
      std::ranges::find_if(gears, [count](const auto& gear) { return gear.CumulativeNumber >= count; });
  if (reached == gears.end()) return std::nullopt;
  const size_t first = reached - gears.begin();

  // The chests due once this gear is full: those of the earlier rounds, and of this round up to this gear.
  const int rounds = spins > 0 ? (spins - 1) / round : 0;
  const int64_t due = spins > 0 ? int64_t{rounds} * std::ssize(gears) + static_cast<int64_t>(first) + 1 : 0;
  const bool collected = chestsCollected >= due;

  ChestProgress progress;
  // Once the due chests are collected, the next gear is shown, and after the last gear the first.
  progress.gear = collected ? (first + 1) % gears.size() : first;
  const TreasureChestModel& shown = gears[progress.gear];
  progress.size = shown.GearsCount;
  // With gears ending at 3 and 8, the second is 5 long: count 4 gives 5 + 4 - 8 = 1. The clamp
  // gives 0 for a gear not begun yet.
  progress.filled = std::clamp(shown.GearsCount + count - shown.CumulativeNumber, 0, shown.GearsCount);
  progress.full = progress.filled == progress.size;
  progress.collected = progress.full && collected;
  return progress;
}

}  // namespace devava::wheel_rules
