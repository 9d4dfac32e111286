#pragma once

#include "engine/scene/component.h"
#include "engine/ui/button.h"
#include "rewards/coins/offer.h"
#include "ui_kit/dialog_transition.h"

namespace devava {

class AddCoin;
class CoinMove;
class EarnFreeCoinsPanel;
class GameButtonPanel;

/// `MAX` is none.
enum class Game_ToolType { Tip, Preview, MAX };

/// Sells a pack of hints or previews during play, on "RewardPanel": for its price, or for less after a rewarded ad.
/// Short of coins, it opens the free-coins panel.
class RewardPanel : public Component {
 public:
  void ShowRewardPanel(Game_ToolType tool);
  /// Also cancels the wait for an ad.
  void HideRewardPanel(bool animated);

 protected:
  void OnWake() override;

 private:
  struct Pack;

  Pack PackOnOffer() const;
  void Fill(const Pack& pack);
  void RefreshCoinAction();
  void SetADLoading(bool loading);
  void EnableBuyButtons();
  void DoToolsShow(bool showTools);
  void OpenFreeCoins(const std::string& reason, int neededCoins);

  void BuyWithCoins();
  void BuyAfterAd();
  void OnAdResult(bool rewarded);
  void CancelAdWait();
  /// Settles the offer and shows the pack arriving. Answers false, with the offer still open, if it was not paid.
  bool Buy(const Pack& pack, bool afterAd);
  void PlayPackAnimation(const Pack& pack, int toolsBefore);

  Handle<GameButtonPanel> mGameButtonPanel;
  Handle<EarnFreeCoinsPanel> mEarnFreeCoinsPanel;
  Handle<Object> box;
  Handle<ui::Button> coinButton, adButton, exitButton;
  Handle<AddCoin> coinLabel, toolLabel;
  Handle<CoinMove> mToolMove;

  DialogTransition transition;
  Offer offer;
  Game_ToolType mToolType = Game_ToolType::MAX;
  int ADNeedCoins = 0;
};

}  // namespace devava
