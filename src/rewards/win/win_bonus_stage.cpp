/*
 * Finds the place in a repeating cycle by taking stage sizes off the remainder: 7 wins with sizes
 * 3 and 5 leave 4 of 5.
 */
#include "rewards/win/win_bonus_stage.h"

#include <numeric>

namespace devava {

std::optional<WinBonusStage> WinBonusStage::After(int wins, std::span<const int> sizes) {
  const int cycle = std::reduce(sizes.begin(), sizes.end());
  if (cycle <= 0) return std::nullopt;
  int rest = wins % cycle;
  for (const int size : sizes) {
    if (rest < size) return WinBonusStage{rest, size};
    rest -= size;
  }
  return std::nullopt;
}

}  // namespace devava
