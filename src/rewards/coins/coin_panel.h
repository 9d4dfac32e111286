#pragma once

#include <string>

#include "screen_kit/home_panel_parent.h"

namespace devava {

class EarnFreeCoinsPanel;
class UnlockthePuzzlePanel;

/// The home panel that holds the two coin dialogs: the unlock dialog for priced pictures and the free-coins panel.
class CoinPanel : public HomePanelParent {
 public:
  void FindObject() override;

  /// Opens the free-coins panel, which runs `enoughCoins` once the player holds `neededCoins`.
  void ShowEarnCoins(const std::string& reason, int neededCoins, Action enoughCoins);
  void HideEarnCoins(bool animated, bool fromUser = false);
  /// Every coin display of the home screen.
  void ReFreshCoin();
  /// Closes both dialogs at once.
  void ShowInHome();
  void ShowUnLockPanel(const std::string& sid, Handle<Item_View> cell);
  void RefreshUnLockCoin();

 private:
  Handle<EarnFreeCoinsPanel> mEarnFreeCoinsPanel;
  Handle<UnlockthePuzzlePanel> unlock;
};

}  // namespace devava
