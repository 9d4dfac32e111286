/*
 * Passes the unlock dialog's requests on to the coin panel, so SetControl has to supply that panel
 * before the dialog opens or buys.
 */
#include "home/unlock/unlockthe_puzzle_panel.h"

#include "home/home_panel_controler.h"
#include "rewards/coins/coin_panel.h"

namespace devava {

void UnlockthePuzzlePanel::ShowEarnCoins(std::string_view reason, int needed, Action enough) {
  mCoinPanel->ShowEarnCoins(std::string(reason), needed, std::move(enough));
}

void UnlockthePuzzlePanel::OnOpened() { mCoinPanel->ShowNoTouchPanel(0); }

void UnlockthePuzzlePanel::OnBought() { mCoinPanel->homePanelControler->ReFreshCoin(); }

}  // namespace devava
