#pragma once

#include <vector>

#include "engine/core/singleton.h"
#include "rewards/coins/offer.h"
#include "rewards/win/win_reward_line.h"

namespace devava {

class WinSceneScript;

/// What the win scene knows of the panel that pays for the win.
class WinCoinPanel_Base : public Component {
 public:
  /// Shows the panel and runs it until the reward is settled.
  virtual void ShowCoinPanel() {}

  /// The action runs as the panel closes, after the payment.
  void SetData(Action settled) { _FinishADAction = std::move(settled); }
  void setControl(Handle<WinSceneScript> scene) { mWinSceneScript = scene; }

 protected:
  Handle<WinSceneScript> mWinSceneScript;
  Action _FinishADAction;
};

/// Offers the win's coins plainly, or multiplied after an ad. A panel that pays more than coins overrides `Rewards`.
class WinCoinPanel_Normal : public WinCoinPanel_Base {
 public:
  void ShowCoinPanel() override;

 protected:
  /// Asked once, at wake. All lines share the ad's multiple and are booked in one transaction.
  virtual std::vector<WinRewardLine> Rewards() { return {CoinLine("RightUp/Image/CoinImage/AllCoinText")}; }
  /// The coins of "CoinGroup", with the balance at that path.
  WinRewardLine CoinLine(std::string_view totalPath) const;

  void OnWake() override;

 private:
  void ClaimButton_Click();
  void DoAD();
  void GetReward_Succeed();
  void AfterClaimHide();
  void Pay(int multiple, std::string_view reason);
  void HideWinCoinPanel();

  std::vector<WinRewardLine> lines;
  int Rate_get = 1;
  Offer offer;
  Handle<ui::Button> ClaimButton;
  Handle<ui::Button> ADButton;
};

/// Chooses and makes the win-coin panel of the current game. A panel ends with its scene.
class WinCoinPanelManger : public Singleton<WinCoinPanelManger> {
 public:
  Handle<WinCoinPanel_Base> GetCoinPanel_Base(Handle<Object> parent);

 private:
  Handle<WinCoinPanel_Base> mWinCoinPanel_Normal;
  /// Of a Spring Festival win that pays leaves as well.
  Handle<WinCoinPanel_Base> mWinCoinPanel_ChunJiJieRi;
};

}  // namespace devava
