#pragma once

#include "home/home_panel_parent.h"
#include "home/unlock/unlockthe_puzzle_panel.h"

namespace devava {

// INTERIM: the home coin panel has its unlock dialog, but no free coins yet.
class CoinPanel : public HomePanelParent {
 public:
  void FindObject() override {
    unlock = Child<UnlockthePuzzlePanel>("UnlockthePuzzlePanel");
    unlock->SetControl(this);
  }
  void ShowInHome() { unlock->HideUnLockPanel(false); }
  void ShowUnLockPanel(const std::string& sid, Handle<Item_View> cell) { unlock->ShowUnLockPanel(sid, cell); }
  void ShowEarnCoins(const std::string& /*scene*/, int /*neededCoins*/, Action /*enoughCoins*/) {}

 private:
  Handle<UnlockthePuzzlePanel> unlock;
};

}  // namespace devava
