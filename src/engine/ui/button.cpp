/*
 * Binds a button's tap to an action known only by name, found by one function that throws if it is
 * missing.
 */
#include "engine/ui/button.h"

namespace devava::ui {

void Button::Press() {
  if (IsUsable()) onClick.Raise();
}

void Button::Describe(Properties& properties) {
  Control::Describe(properties);
  properties.Add("onClick", actionName);
  properties.AddCheck([this] {
    if (!actionName.empty()) BoundAction();
  });
}

void Button::OnWake() {
  // The name is looked up at each click, not on waking.
  if (!actionName.empty()) onClick.Add(this, [this] { BoundAction()(); });
}

std::function<void()> Button::BoundAction() const {
  auto action = FindAction(object, actionName);
  if (!action) throw std::invalid_argument("nothing at or above the button offers the action " + actionName);
  return action;
}

}  // namespace devava::ui
