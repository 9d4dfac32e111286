#pragma once

#include "engine/scene/component.h"
#include "engine/ui/canvas_group.h"

namespace devava::zorvan {

enum class PanelState { None = 0, Enter = 1, Exit = 2, Pause = 4, Resume = 8 };

/// Base of the framework's panels. It starts hidden, and is shown and hidden through its canvas group.
class BasePanel : public Component {
 public:
  /// Each answers false, and changes nothing, when the current state does not allow it. `Enter` and `Resume` bring the
  /// panel to the front; a paused panel stays visible but lets taps through.
  bool Enter();
  bool Exit();
  bool Pause();
  bool Resume();

  bool CanEnter() const { return state == PanelState::None || state == PanelState::Exit; }
  bool CanExit() const { return state != PanelState::Exit && state != PanelState::Pause; }
  bool CanPause() const { return CanExit(); }
  bool CanResume() const { return state == PanelState::None || state == PanelState::Pause; }
  PanelState CurrentPanelState() const { return state; }

  void Describe(Properties& properties) override;

  Event<> OnEnterEvent;
  Event<> OnExitEvent;
  Event<> OnPauseEvent;
  Event<> OnResumeEvent;

 protected:
  void OnWake() override;
  virtual void OnEnter() { SetShown(true); }
  virtual void OnExit() { SetShown(false); }
  virtual void OnPause() { visibilityGroup->takesHits = false; }
  virtual void OnResume() { visibilityGroup->takesHits = true; }

 private:
  void SetShown(bool shown);
  bool Become(PanelState newState, const Event<>& event);

  /// The panel's own group unless the layout names another.
  Handle<ui::CanvasGroup> visibilityGroup;
  PanelState state = PanelState::None;
};

}  // namespace devava::zorvan
