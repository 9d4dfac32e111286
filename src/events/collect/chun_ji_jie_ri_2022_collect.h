#pragma once

#include "engine/core/math.h"
#include "engine/core/routine.h"
#include "engine/scene/component.h"
#include "ui_kit/fade_scene.h"
#include "ui_kit/scale_scene.h"

namespace devava {

namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui

class Activity_Heng_Base;

/// The Spring Festival page's chip collection, on its child "Collect": a button with a small bar towards 120 chips,
/// and the panel behind it. Opening the panel with a full collection is the exchange: 120 chips are spent and theme 7
/// is unlocked at once, before the player chooses to use it now or later. Then the button is gone for good.
class ChunJiJieRi_2022_Collect : public Component {
 public:
  void SetControl(Handle<Activity_Heng_Base> page);
  /// Refreshes the button; with `sendEvent`, a full collection is reported as ready.
  void ShowButton(bool sendEvent);
  void ShowPanel_Immediately(bool isShow);
  /// 120 chips or more, and the theme still locked.
  bool Chip_FullAndUnLock() const;
  int GetNowCollect() const;
  void ShowCollectPanel(bool isShow);
  void Later_Click();
  void Switch_Click();
  void EnterBtn(Handle<Object> target, Handle<ui::Image> image);
  void ExitBtn(Handle<Object> target, Handle<ui::Image> image);

  Handle<Activity_Heng_Base> mActivity_Heng_Base;
  Handle<Object> mCollectButtonGroup;
  Handle<Object> mCollectButton_NoAnimation_Group, mCollectButton_Animation_Group;
  Handle<ui::Button> mCollectButton_NoAnimation, mCollectButton_Animation;
  Handle<Object> mCollectButton_SliderBG, mCollectButton_SliderFG;
  Handle<Object> mCollectPanel, mCollectPanelMaskBG, mCollectPanel_BGNoFill, mCollectPanel_BGFill;
  Handle<Object> mCollectPanelSlider_BG, mCollectPanelSlider_FG;
  Handle<ui::Text> mCollectPanelSlider_FG_Text;
  Handle<ui::Button> mPlayButton, mLaterButton, mSwitchButton;
  ScaleScene mScaleScene_NoFill, mScaleScene_Fill;
  FadeScene mFadeScene;
  int ChunJiJieRi_AllCollect = 120;
  int ThisActivityBGID = 7;
  RoutineHandle enterCoroutine;
  Color select_Color{0.8f, 0.8f, 0.8f, 1};
  Color normal_Color{1, 1, 1, 1};

 protected:
  void OnWake() override { FindObject(); }

 private:
  void FindObject();
  void ShowPanelData();
  void Bind(const Handle<ui::Button>& button, void (ChunJiJieRi_2022_Collect::*tap)(), bool pressFeedback);
  Routine ReleaseWhenNoTouch(Handle<Object> target, Handle<ui::Image> image);

  bool transitionsMade = false;
};

}  // namespace devava
