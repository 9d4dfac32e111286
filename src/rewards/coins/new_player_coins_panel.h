#pragma once

#include <vector>

#include "engine/core/callback.h"
#include "engine/scene/component.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "ui_kit/fade_scene.h"

namespace devava {

class AddCoin;
class CoinMove;

/// The one-time coin gift, on "Prefabs/HomeScene/NewPlayerCoinsPanel" (the plain gift) and
/// "Prefabs/HomeScene/NewPlayerCoinsPanel_FinishNewPlayer" (right after the first-time tutorial). It is claimed once:
/// a player who has the gift already only sees the panel close.
class NewPlayerCoinsPanel : public Component {
 public:
  /// Called by the popup queue right after it creates the panel; `finish` runs once the panel has faded out.
  void SetData(Action finish, bool isNewPlayer);

 protected:
  void OnWake() override;
  void OnEnable() override;
  virtual void FingObject();
  virtual void SendAnalytic_Pv();
  /// The reward button.
  virtual void GetCoin();
  virtual void SendAnalytic_GetCoin(int amount);

  /// Refreshes the home screen's balances, fades out and runs the finish action.
  void Close();

  Handle<ui::Button> GetRewardButton;
  Handle<ui::Text> GetRewardText;
  Handle<AddCoin> CoinCount;
  Handle<CoinMove> mCoinMove;
  Handle<Object> NewPlayerCoinsBackGround, CoinImage, CoinLight;
  FadeScene mFadeScene;
  Action mFinishAction;
  int willChange = 0;
  bool isNewPlayer = false;
  std::vector<FadeScene_SpecialData> mFadedata;

 private:
  bool claimed = false;
  bool closing = false;
};

/// The gift that ends the first-time tutorial. Its amount sits under the coin picture, and its title comes in late.
class NewPlayerCoinsPanel_FinishNewPlayer : public NewPlayerCoinsPanel {
 protected:
  void FingObject() override;
  void SendAnalytic_Pv() override {}
  void GetCoin() override;
  void SendAnalytic_GetCoin(int amount) override;

 private:
  FadeScene mClaimedFade;
};

}  // namespace devava
