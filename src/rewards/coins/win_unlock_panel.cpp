/*
 * Passes a shortage of coins on to the free-coins panel. SetEarnPanel must come first, or the
 * request ends in a fault message and the follow-up purchase is never handed on.
 */
#include "rewards/coins/win_unlock_panel.h"

#include "app/debug_my.h"
#include "rewards/coins/earn_free_coins_panel.h"

namespace devava {

void WinUnLockPanel::ShowEarnCoins(std::string_view reason, int needed, Action enough) {
  if (!mEarnpanel) return logging::Fault("WinUnLockPanel: no free-coins panel");
  mEarnpanel->Show(std::string(reason), true, needed, std::move(enough));
}

}  // namespace devava
