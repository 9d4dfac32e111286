#pragma once

#include "engine/anim/animator.h"
#include "model/payment.h"
#include "rewards/win/win_scrollbar.h"

namespace devava {

class WinBonusPanel_Enough;

/// The gift box that every few wins fill. Fragments of the picture fly into it and its bar grows; a full box opens and
/// offers a chest of the win chest table, which is counted before the player sees it.
class WinBonusPanel : public Component {
 public:
  /// The action runs when the panel is over, with or without a chest.
  void SetData(Action finish) { mFinishAction = std::move(finish); }
  void ShowPanel_Start(int winsBefore);
  void ClosePanel() { object->SetActive(false); }

 private:
  void FindParts();
  void BookChest();
  void ShowGiftBox();
  void FlyFragments();
  void ShakeBox();
  void OpenChest();
  std::vector<payment::Prize> GetRewardData() const;
  void RevealRewards(int count);
  void HidePanel_EndByNoEnough();
  void HidePanel_EndByEnough(bool afterAd);
  void Finish();

  Action mFinishAction;
  WinBonusStage stage;
  /// The row of the chest that a full box holds.
  int Reward_NowShift = 0;

  Handle<Object> boxGroup;
  Handle<Animator> mBoxAnimation;
  Handle<Win_Scrollbar> mWin_Scrollbar;
  Handle<WinBonusPanel_Enough> mWinBonusPanel_Enough;
  Handle<Object> rewardList;
};

}  // namespace devava
