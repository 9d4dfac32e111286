#pragma once

#include <string>
#include <vector>

#include "home/home_panel_controler.h"

namespace devava {

// INTERIM: the queue of start-up popups; only what the home controller calls, doing nothing.
class AutoPopupWindows_Manger : public Tracked {
 public:
  bool isNewPlayer() const { return false; }
  void AuToShowWindowsInOrders(std::vector<std::string> /*actionNames*/) {}
  void DoNextAction() {}
  void ShowWheel(const std::string& /*scene*/, Action /*closed*/) {}
  /// Gives the one-time coin gift under `parent`; `finish` runs when its panel closes, or at once.
  void GiveNewPlayerCoin(bool /*isFinishNewPlayer*/, Handle<Object> /*parent*/, Action finish, bool /*isNewPlayer*/) {
    finish();
  }

  Handle<HomePanelControler> mHomePanelControler;
};

}  // namespace devava
