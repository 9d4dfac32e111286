#pragma once

#include "rewards/coins/unlock_dialog.h"

namespace devava {

/// The win scene's dialog for a priced next puzzle.
class WinUnLockPanel : public UnlockDialog {
 protected:
  void ShowEarnCoins(std::string_view reason, int needed, Action enough) override;
  void Play(Item_View& card) override { card.PlayGame(); }
};

}  // namespace devava
