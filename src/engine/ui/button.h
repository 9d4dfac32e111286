#pragma once

#include <string>

#include "engine/ui/control.h"

namespace devava::ui {

/// Raises `onClick` when it is tapped. In a layout, `onClick="Close"` names an action that a component on this object
/// or above offers; it becomes the first listener as the button wakes.
class Button : public Control, public IPointerClick {
 public:
  /// A tap from code: nothing happens unless the button is usable.
  void Press();

  void Describe(Properties& properties) override;
  void OnPointerClick(const PointerEvent&) override { Press(); }

  Event<> onClick;

 protected:
  void OnWake() override;

 private:
  std::function<void()> BoundAction() const;

  std::string actionName;
};

}  // namespace devava::ui
