#pragma once

#include "home/home_panel_parent.h"

namespace devava {

// INTERIM: the home coin panel; only what the home screen calls, doing nothing.
class CoinPanel : public HomePanelParent {
 public:
  void ShowInHome() {}
  void ShowUnLockPanel(const std::string& /*sid*/, Handle<Item_View> /*cell*/) {}
  void ShowEarnCoins(const std::string& /*scene*/, int /*neededCoins*/, Action /*enoughCoins*/) {}
};

}  // namespace devava
