#include "rewards/coins/new_player_coins_panel.h"

namespace devava {

void NewPlayerCoinsPanel::SetData(Action finish, bool isNewPlayer_) {
  mFinishAction = std::move(finish);
  isNewPlayer = isNewPlayer_;
}

}  // namespace devava
