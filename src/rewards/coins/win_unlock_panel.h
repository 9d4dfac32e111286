#pragma once

#include "rewards/coins/unlock_dialog.h"

namespace devava {

class WinEarnFreePanel;

/// The win scene's dialog for a priced next puzzle. Short of coins, it opens the win scene's free-coins panel, which
/// the scene hands it.
class WinUnLockPanel : public UnlockDialog {
 public:
  void SetEarnPanel(Handle<WinEarnFreePanel> panel) { mEarnpanel = panel; }

 protected:
  void ShowEarnCoins(std::string_view reason, int needed, Action enough) override;
  void Play(Item_View& card) override { card.PlayGame(); }

 private:
  Handle<WinEarnFreePanel> mEarnpanel;
};

}  // namespace devava
