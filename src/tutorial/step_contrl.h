#pragma once

#include <string_view>

#include "engine/anim/tween.h"
#include "engine/core/callback.h"
#include "engine/core/date_time.h"
#include "engine/input/pointer_event.h"
#include "engine/scene/component.h"

namespace devava {

namespace ui {
class Button;
}

class CloseStepPanel;
class FinishPanel;
class HomePanelControler;
class NewPlayerControl;

/// The tutorial's steps, on the panel's root: 1 an opening hint, 2 the drag hint, 3 free play, 4 the finish screen.
/// Steps only go forward one at a time; the skip button ends the tutorial at any step before the last piece locks.
class StepContrl : public Component {
 public:
  /// Accepts only the step after the current one.
  void ChangeStep(int step);
  void SetData(bool isNewPlayer, double starttime, Handle<HomePanelControler> home, Action finish);
  /// The last piece is in: there is nothing left to skip.
  void FinishLastPiece();
  /// The end by the skip button.
  void FinishTutorial(std::string_view how);

  int nowStep = 0;

 protected:
  void OnWake() override;
  void OnStart() override;

 private:
  void FindParts();
  void Skip();
  void ShowFinish();

  Handle<HomePanelControler> homePanelControler;
  Handle<CloseStepPanel> step1_Panel, step2_Panel;
  Handle<FinishPanel> Finish_Panel;
  Handle<ui::Button> Skip_Button;
  bool isNewPlayer = false;
  /// When the tutorial began, in seconds of `Clock::Steady`.
  double starttime = 0;
  Action Finishction;
};

/// Base of the step panels, which the step machine shows and hides through `ShowPanel`.
class CloseStepPanel : public Component, public IPointerDown, public IDrag, public IEndDrag {
 public:
  void OnPointerDown(const PointerEvent&) override {}
  void OnDrag(const PointerEvent&) override {}
  void OnEndDrag(const PointerEvent&) override {}
  virtual void ShowPanel(bool show) { object->SetActive(show); }

  int mStep = 0;
  Handle<StepContrl> stepContrl;
};

/// The opening hint: it grows in, and closes on a press or after 2.5 s.
class CloseStep1 : public CloseStepPanel {
 public:
  static constexpr float kShowSeconds = 2.5f;

  void OnPointerDown(const PointerEvent& event) override;

 protected:
  void OnWake() override;
  void OnUpdate() override;

 private:
  float timer = 0;
  Handle<Object> ShowImage;
  bool isfinish = false;
};

class NewPiece;

/// The drag hint: a hand moves from the first piece to its cell, and the first drag on the panel is handed to the
/// piece under the finger.
class CloseStep2 : public CloseStepPanel {
 public:
  void OnPointerDown(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
  void ShowPanel(bool show) override;

  Handle<NewPiece> SelectPiece;

 protected:
  void OnWake() override;

 private:
  static Vec2 CentreOf(const Handle<Object>& element);

  Handle<Object> mHand;
  Handle<Object> mGrid2;
  Handle<Object> mPiece;
  Tween handLoop;
};

}  // namespace devava
