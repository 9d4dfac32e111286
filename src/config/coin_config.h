#pragma once

#include <string_view>
#include <vector>

#include "app/game_kinds.h"
#include "config/coin_data.h"
#include "config/pieces_count.h"
#include "engine/core/singleton.h"

namespace devava {

/// The coin economy, as the coin file in the data folder gives it.
class CoinConfig : public Singleton<CoinConfig> {
 public:
  static constexpr std::string_view kFileName = "DevavaCoinJson.ini";

  /// Reads the coin file. One that is missing, or logged as unreadable, changes nothing.
  void GetConfig();

  /// What the next rewarded ad pays after `todayCount` of them today; -1 when it pays nothing.
  int GetEverySeeADThisReward(int todayCount) const;
  /// The coins of a win, and the multiples offered for an ad: one number for the whole picture, else one a block.
  /// Empty for a size that the file lacks.
  std::vector<int> GetThisBaseReward(PiecesCount size, bool rotation, GameMode mode) const;
  std::vector<int> GetWinRate(PiecesCount size, GameMode mode) const;

  CoinData mCoinData;
};

}  // namespace devava
