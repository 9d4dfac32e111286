#pragma once

#include <string>

#include "engine/core/callback.h"
#include "engine/scene/component.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "rewards/coins/offer.h"
#include "ui_kit/au_to_fade.h"
#include "ui_kit/dialog_transition.h"

namespace devava {

class AddCoin;
class CoinMove;

/// Free coins for rewarded ads: the n-th ad of the day pays the n-th amount of the coin file's daily list, until the
/// list is used up. Callers that are short of coins pass what they need and what to do once the player has it; the
/// home coin buttons pass "freecoin" and need nothing.
///
/// Closing drops the caller's request: a count-up that ends after the close still refreshes the host's balances, but
/// neither reopens the panel nor runs the caller's action.
class EarnFreeCoinsPanel : public Component {
 public:
  static constexpr char kTemplate[] = "Prefabs/HomeScene/EarnFreeCoinsPanel";

  /// `refresh` runs after every payout, `exit` at every close.
  void SetData(Action refresh, Action exit);
  /// `first` opens the panel; a later show follows a payout.
  void Show(const std::string& reason, bool first, int neededCoins, Action enoughCoins);
  void HideEarnCoins(bool animated, bool fromUser = false);

  bool IsOpen() const { return object->IsActive() && opened; }

 protected:
  void OnWake() override;

 private:
  void FindParts();
  void Open();
  void ShowOffer();
  void DoAD();
  void PayOut();
  /// The count of a payout has ended: the host's balances catch up and the panel shows the next offer.
  void AfterCount(int opening);
  void ShowToast(std::string text);

  std::string mShowScene;
  int mNeedCoins = 0;
  Action mEnoughCoinsAction;
  Action mRefresh_Action;
  Action mExit_Action;
  int NowCoins = 0;
  int ThisReward = 0;
  int NowResidueCount = 0;

  Handle<Object> box;
  Handle<ui::Button> rewardButton, exitButton;
  Handle<ui::Text> residueCount, getCoins;
  Handle<AuToFade> toast;
  Handle<AddCoin> coinLabel;
  Handle<CoinMove> mAnimationGroup;
  DialogTransition transition;
  Offer offer;
  bool opened = false;
  /// A payout is counting up on the balance.
  bool counting = false;
  /// Tells the current opening from one that has been closed since; a count-up or a fade belongs to its opening.
  int openings = 0;
};

/// The win scene's free-coins panel, on "Prefabs/HomeScene/Win_EarnFreeCoinsPanel". Only its unlock dialog opens it.
class WinEarnFreePanel : public EarnFreeCoinsPanel {
 public:
  static constexpr char kTemplate[] = "Prefabs/HomeScene/Win_EarnFreeCoinsPanel";
};

}  // namespace devava
