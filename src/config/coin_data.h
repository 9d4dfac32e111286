#pragma once

#include <map>
#include <string>
#include <vector>

#include "config/ledger_reasons.h"

namespace devava {

/// What a win of one size pays in the whole-picture mode.
struct OneDifficult_Overall {
  std::string name;
  int BaseCount = 0;
  int RotationCount = 0;
  /// The multiple that is offered for a rewarded ad.
  int ADRate = 0;
};

/// The same for the block mode, with one entry a block.
struct OneDifficult_Bloke {
  std::string name;
  std::vector<int> EveryBloke_BaseCount;
  std::vector<int> EveryBloke_RotationCount;
  std::vector<int> EveryBloke_ADRate;
};

struct SpecialWinRate {
  int Count = 0;
  int Rate = 0;
};

/// The numbers of the coin economy.
struct CoinData {
  /// The welcome gift, for a new player and for one who has played before.
  int NewPlayer = 0;
  int NewPlayer_Old = 0;
  /// What each rewarded ad of a day pays; further ads pay nothing.
  std::vector<int> EveryDatAd;

  /// By the name of the `PiecesCount`.
  std::map<std::string, OneDifficult_Overall> Game_Overall_Difficult;
  std::vector<SpecialWinRate> Game_Overall_SpecialRate;
  std::map<std::string, OneDifficult_Bloke> Game_Bloke_Difficult;
  std::vector<SpecialWinRate> Game_Bloke_SpecialRate;

  // The size of each tool's pack, its price, and its price together with a rewarded ad.
  int BuyTool_Tip_Count = 0;
  int BuyTool_Tip_BaseCost = 0;
  int BuyTool_Tip_ADCost = 0;
  int BuyTool_Preview_Count = 0;
  int BuyTool_Preview_BaseCost = 0;
  int BuyTool_Preview_ADCost = 0;
};

}  // namespace devava
