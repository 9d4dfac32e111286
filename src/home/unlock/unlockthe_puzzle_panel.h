#pragma once

#include "rewards/coins/unlock_dialog.h"

namespace devava {

class CoinPanel;

/// The home screen's unlock dialog, a child of the coin panel.
class UnlockthePuzzlePanel : public UnlockDialog {
 public:
  void SetControl(Handle<CoinPanel> coinPanel) { mCoinPanel = coinPanel; }

 protected:
  void ShowEarnCoins(std::string_view reason, int needed, Action enough) override;
  void Play(Item_View& cell) override { cell.PlayGame(false); }
  void OnOpened() override;
  void OnBought() override;

 private:
  Handle<CoinPanel> mCoinPanel;
};

}  // namespace devava
