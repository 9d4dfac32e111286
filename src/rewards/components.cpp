#include "rewards/components.h"

#include "rewards/coins/add_coin.h"
#include "rewards/coins/coin_move.h"
#include "rewards/coins/coin_panel.h"

namespace devava {

void RegisterRewardsComponents(ComponentRegistry& registry) {
  // Shared by the paying panels
  registry.Add<CoinPanel, AddCoin, CoinMove, OneCoin>();
}

}  // namespace devava
