#pragma once

#include "engine/scene/component.h"
#include "rewards/win/win_bonus_stage.h"

namespace devava {

/// The bar "2/5" under the gift box.
class Win_Scrollbar : public Component {
 public:
  /// Fades and pops in, showing the stage before this win.
  void ShowPanel(WinBonusStage stage);
  /// Grows by one win.
  void DoScrollbarAnimation(Action filled);
  void HidePanel(bool animated, Action hidden = {});

 protected:
  /// The object that holds "Handle" and the labels.
  virtual Handle<Object> Bar() const { return object; }

  float showDelay = 0.5f;
  float fillSeconds = 1.5f;

 private:
  void ShowFill(float wins) const;
  void ShowCount(int wins) const;

  WinBonusStage stage;
};

/// A quicker bar, which lies in its child "Scrollbar".
class WinBonusPanel_NoEnough : public Win_Scrollbar {
 public:
  WinBonusPanel_NoEnough() {
    showDelay = 0;
    fillSeconds = 1;
  }

 protected:
  Handle<Object> Bar() const override { return Child("Scrollbar"); }
};

}  // namespace devava
