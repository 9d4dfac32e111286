#pragma once

#include <optional>
#include <span>

namespace devava {

/// How far the gift box is filled before a win is added.
struct WinBonusStage {
  /// The stage that follows `wins` wins, where the stages of those sizes repeat. Nothing if they hold no win at all.
  static std::optional<WinBonusStage> After(int wins, std::span<const int> sizes);

  bool IsFilledByNextWin() const { return Count_NowShitf + 1 == Count_NowShitfAll; }
  bool operator==(const WinBonusStage&) const = default;

  /// The wins in the stage, and its size.
  int Count_NowShitf = 0;
  int Count_NowShitfAll = 1;
};

}  // namespace devava
