/*
 * Takes a panel through entering, pausing, resuming and exiting. Each transition checks its
 * precondition, runs the overridable hook and then lets Become store the state and raise the
 * event. Hooks thus still see the old state, and listeners see the new one.
 */
#include "framework/core/base_panel.h"

namespace devava::zorvan {

void BasePanel::Describe(Properties& properties) { properties.Add("visibilityGroup", visibilityGroup); }

void BasePanel::OnWake() {
  if (!visibilityGroup) visibilityGroup = object->GetOrAdd<ui::CanvasGroup>();
  SetShown(false);
}

bool BasePanel::Enter() {
  if (!CanEnter()) return false;
  object->SetAsLastSibling();
  OnEnter();
  return Become(PanelState::Enter, OnEnterEvent);
}

bool BasePanel::Exit() {
  if (!CanExit()) return false;
  OnExit();
  return Become(PanelState::Exit, OnExitEvent);
}

bool BasePanel::Pause() {
  if (!CanPause()) return false;
  OnPause();
  return Become(PanelState::Pause, OnPauseEvent);
}

bool BasePanel::Resume() {
  if (!CanResume()) return false;
  object->SetAsLastSibling();
  OnResume();
  return Become(PanelState::Resume, OnResumeEvent);
}

void BasePanel::SetShown(bool shown) {
  visibilityGroup->alpha = shown ? 1 : 0;
  visibilityGroup->interactable = shown;
  visibilityGroup->takesHits = shown;
}

// The state is stored before raising, so a listener may start the next transition, such as Exit
// from OnEnterEvent.
bool BasePanel::Become(PanelState newState, const Event<>& event) {
  state = newState;
  event.Raise();
  return true;
}

}  // namespace devava::zorvan
