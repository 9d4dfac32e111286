/*
 * Joins the two coin dialogs to each other and to the home screen, passing calls on to the dialog
 * they concern. FindObject has to run first, since it sets the dialog handles that are used
 * elsewhere without a test.
 */
#include "rewards/coins/coin_panel.h"

#include "home/home_panel_controler.h"
#include "home/unlock/unlockthe_puzzle_panel.h"
#include "rewards/coins/earn_free_coins_panel.h"

namespace devava {

void CoinPanel::FindObject() {
  unlock = Child<UnlockthePuzzlePanel>("UnlockthePuzzlePanel");
  unlock->SetControl(this);
  mEarnFreeCoinsPanel = Child<EarnFreeCoinsPanel>("EarnFreeCoinsPanel");
  // Leaving the free-coins panel gives the unlock button back and updates its coins, since the
  // balance may have grown meanwhile.
  mEarnFreeCoinsPanel->SetData({this, [this] { ReFreshCoin(); }}, {this, [this] {
                                                                     unlock->SetButtonInteractable(true, true);
                                                                     RefreshUnLockCoin();
                                                                   }});
}

void CoinPanel::ShowEarnCoins(const std::string& reason, int neededCoins, Action enoughCoins) {
  object->SetActive(true);
  mEarnFreeCoinsPanel->Show(reason, true, neededCoins, std::move(enoughCoins));
}

void CoinPanel::HideEarnCoins(bool animated, bool fromUser) { mEarnFreeCoinsPanel->HideEarnCoins(animated, fromUser); }

void CoinPanel::ReFreshCoin() {
  // Without a home controller there is nothing to refresh.
  if (homePanelControler) homePanelControler->ReFreshCoin();
}

void CoinPanel::ShowInHome() {
  ReFreshCoin();
  unlock->HideUnLockPanel(false);
  mEarnFreeCoinsPanel->HideEarnCoins(false);
}

void CoinPanel::ShowUnLockPanel(const std::string& sid, Handle<Item_View> cell) { unlock->ShowUnLockPanel(sid, cell); }

void CoinPanel::RefreshUnLockCoin() { unlock->RefreshUnLockCoin(); }

}  // namespace devava
