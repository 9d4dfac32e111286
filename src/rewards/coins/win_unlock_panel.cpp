#include "rewards/coins/win_unlock_panel.h"

namespace devava {

void WinUnLockPanel::ShowEarnCoins(std::string_view, int, Action) {
  // INTERIM: opens "Prefabs/HomeScene/Win_EarnFreeCoinsPanel" beside this dialog, with RefreshUnLockCoin as its refresh
  // and exit action.
}

}  // namespace devava
