#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/callback.h"
#include "engine/scene/component.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "model/payment.h"
#include "rewards/coins/offer.h"
#include "rewards/wheel/wheel_config_data.h"
#include "ui_kit/au_to_fade.h"
#include "ui_kit/fade_scene.h"
#include "ui_kit/scale_scene.h"

namespace devava {

class AddCoin;
class CoinMove;
class HomePanelControler;

/// One prize slot of the spin chest, with the children "numb" and "icon".
class RewardData_Wheel : public Component {
 public:
  /// Rolls the prize of that box and shows it. A box or an item that the tables lack leaves the slot as it was.
  payment::Prize SetBoxid(int boxId);
  void SetIcon(const Sprite& sprite);
  void SetNumb(int amount);
  void SetPos(float x);
};

enum class Wheelstate { None, start, middle, end, stop, max };

/// The daily spin wheel, on the root of "Prefabs/HomeScene/BigWheel", with the chest that its spins fill below it. The
/// popup queue creates it once for the home scene, hands it its context and shows it. A spin is booked in the spin
/// ledger as it starts; its prize is booked when the player claims it.
class Wheel : public Component {
 public:
  /// `count` is the running spin total of the newest spin-ledger row; `finish` runs when the panel closes.
  void SetData(Handle<HomePanelControler> home, int count, Action finish);
  /// Origins: "EveryDay_Auto", "Newplayer_Auto", "GalleryPanel_Btn", "CateoriesPanel_Btn".
  void ShowUI(const std::string& origin);

  void OnClickCloseFun(bool animated, bool fromUser);
  /// Starts a spin, if one is left of its kind and the panel is showing and idle.
  void OnClickSpinFun(bool fromUser, bool adSpin);
  /// Asks for a rewarded ad, and spins when it has been watched.
  void OnAdDouble_SpinAgain();
  void onClickClamp();
  /// An ad spin without the ad.
  void DoAgain() { OnClickSpinFun(false, true); }
  /// The spin-mode refresh, leaving the spin and ad buttons as they are.
  void WheelPanelSet_ADAgain();

  // The chest

  void GetGearsByWheelcount(int spins);
  void SetSpinData();
  void ShowBoxReward(bool show);
  void OnClickBoxClamp();

  Wheelstate State() const { return state; }
  int SpinCount() const { return WheelCount; }

  void Describe(Properties& properties) override;

  /// Degrees, per second while idle and per frame while spinning.
  static constexpr float rotateNoneSpeed = 30;
  static constexpr float rotatemiddlespeed = 10;
  static constexpr float a = 10;
  static constexpr float RotateTime = 1;
  /// The width of the chest bar when it is full.
  static constexpr float mProgressToatle = 822;
  static constexpr float mProgressSpeed = 0.3f;

  /// The turning disc, set by the layout.
  Handle<Object> WheelTrans;

 protected:
  void OnWake() override;
  void OnUpdate() override;

 private:
  void FindParts();
  void PrepareTransitions();
  void ShowSegments();
  void OnShown();
  void WheelPanelSet();
  void RefreshSpinMode(bool touchButtons);
  void SetGraySpinButton(bool enable, bool available);
  void SetSpinTexts(Handle<Object> button, int left, int most);
  void ShowAdLoading(bool loading);
  void Turn(float degrees);
  void UpdateSpin(float frame);
  void Stop();
  /// The prize of a stopped spin, with its kind read from the item's type once.
  struct SpinPrize {
    const BoxItemModel* box;
    const ItemMode* item;
    ItemKind kind;
  };
  /// The rows of that box, also kept as the spin's record; none when they make no prize that can be given.
  static std::optional<SpinPrize> ReadPrize(int boxId);
  void ShowPrize();
  void DoClamp(std::optional<SpinPrize> claimed, bool afterAd, int multiple);
  Routine HidePrizeNameLater();
  bool Spinning() const { return state != Wheelstate::None && state != Wheelstate::max; }

  // The chest
  void SetChestButton(bool full, bool collected);
  Routine OpenChest();
  Routine RevealChestSlots();
  void UpdateChest(float frame);
  void SetProgressBar(float fraction, int filled, int size);

  Handle<HomePanelControler> homePanelControler;
  Action mFinishAction;

  Wheelstate state = Wheelstate::None;
  float rotatecurrentSpeed = 10;
  bool firstRun = true;
  float rotateTiming = 0;
  float targetAngels = 0;
  int rewardIndex = 0;
  int WheelCount = 1;
  int NowCoin = 0;
  int NowToolsCount = 0;
  bool isNotCanSpinShow = false;
  /// The stopped spin's prize waits for its claim.
  bool prizeOnShow = false;
  std::optional<SpinPrize> prize;
  bool closing = false;
  int openings = 0;
  int arrcount = 100;

  Handle<Object> spinGroup, common, wheelGroup, noSpinShow, rewardShow, tool, coin;
  Handle<ui::Button> closeButton, spinButton, adButton, claimButton;
  Handle<Animator> spark;
  Handle<ui::Image> rewardIcon, rewardIconBG;
  Handle<ui::Text> rewardName, descrip;
  Handle<AddCoin> coinNumber, toolNumber;
  Handle<AuToFade> notice;
  Handle<CoinMove> mCoinMove;
  FadeScene fade;
  ScaleScene scale;
  Offer offer;

  // The chest
  const TreasureChestModel* gear = nullptr;
  float mLastProgressValue = -1;
  float mCurrentProgressValue = 0;
  bool mInitProgress = false;
  bool CheckBoxReward = false;
  bool IsBoxRewardGet = false;
  bool bDisableAnimal = false;
  int boxRewardstate = 0;
  bool chestOpening = false;
  bool chestCollectable = false;
  int progressFilled = 0;
  int progressSize = 0;
  std::vector<const ItemMode*> idlist;
  std::vector<int> itemcountlist;

  Handle<ui::Button> boxClamp;
  Handle<Object> boxRewardButton, scrollbar, handle, scrollBarBG;
  Handle<ui::CanvasGroup> boxspinePanel;
  Handle<Animator> rewardList, boxAnimation;
  std::vector<Handle<RewardData_Wheel>> slots;
};

}  // namespace devava
