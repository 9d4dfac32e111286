#pragma once

#include <optional>

#include "engine/input/pointer_event.h"
#include "engine/scene/component.h"

namespace devava::ui {

/// Base of buttons, toggles and input fields. It is hit through a graphic on its object or below, which may be clear.
/// It shows that it is pressed or disabled through the state tint of those graphics, so their colours and the object's
/// scale are left to the game. One that covers most of the screen is a backdrop and shows neither.
class Control : public Component, public IPointerDown {
 public:
  /// Running, interactable, and in no canvas group that is not.
  bool IsUsable() const;
  /// A finger is down on it that has neither left it nor begun to drag.
  bool IsPressed() const;

  void Describe(Properties& properties) override;
  void OnPointerDown(const PointerEvent& event) override;

  /// When false it does nothing, but still swallows the tap.
  bool interactable = true;
  bool showsPressed = true;
  bool showsDisabled = true;

 protected:
  void OnLayout() override;
  void OnDisable() override;

 private:
  Color WantedTint() const;

  std::optional<int> finger;
  Color tint = kWhite;
  /// The first look is taken at once; later ones fade in.
  bool seen = false;
};

}  // namespace devava::ui
