#pragma once

#include <optional>
#include <vector>

#include "config/design_tables.h"

/// The arithmetic of the spin wheel and of its chest, apart from any screen.
namespace devava::wheel_rules {

/// The id of the wheel row for the spin that follows `spinsSoFar` spins: ids run from 1 to `rows` and then begin
/// again. None when the table has no rows.
std::optional<int> WheelRowId(int spinsSoFar, int rows);

/// The disc's angle, counter-clockwise in degrees, at which box `boxId` is under the pointer.
float TargetAngle(int boxId);

/// How far apart two angles lie on the circle, from 0 to 180 degrees.
float AngleBetween(float first, float second);

/// The running spin total brought into the first round of the chest gears: 1 to `roundLength`, or 0 before any spin.
int ReducedCount(int spins, int roundLength);

/// Where the chest stands after `spins` spins with `chestsCollected` chests collected.
struct ChestProgress {
  /// The index of the gear on show in the table.
  size_t gear = 0;
  /// Its spins so far, and the spins that fill it.
  int filled = 0;
  int size = 0;
  bool full = false;
  /// The chest of a full gear has been collected already.
  bool collected = false;
};

/// Each gear pays once a round, however long its gears are. None for a table without rows, or with a round or gear of
/// no length, which is logged.
std::optional<ChestProgress> ChestAt(const std::vector<TreasureChestModel>& gears, int spins, int chestsCollected);

}  // namespace devava::wheel_rules
