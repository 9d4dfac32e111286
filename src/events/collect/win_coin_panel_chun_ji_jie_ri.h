#pragma once

#include "rewards/win/win_coin_panel.h"

namespace devava {

/// The win-coin panel of a Spring Festival win while the leaf collection is open: it pays the win's leaves beside its
/// coins, and the ad multiplies both. Leaves never take the balance past the collection's 120.
class WinCoinPanel_ChunJiJieRi : public WinCoinPanel_Normal {
 protected:
  std::vector<WinRewardLine> Rewards() override;
};

}  // namespace devava
