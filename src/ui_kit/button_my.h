#pragma once

#include "engine/ui/button.h"

namespace devava {

/// A button that tells when its look changes: disabled, pressed, highlighted while a finger is over it without having
/// pressed it (one pressed elsewhere and moved onto it), or normal.
class Button_My : public ui::Button, public IPointerEnter, public IPointerExit {
 public:
  void OnPointerEnter(const PointerEvent&) override { pointerInside = true; }
  void OnPointerExit(const PointerEvent&) override { pointerInside = false; }

  Action OnNormal;
  Action OnHighlighted;
  Action OnPressed;
  Action OnDisabled;

 protected:
  void OnLayout() override {
    const Action* const now = !IsUsable()     ? &OnDisabled
                              : IsPressed()   ? &OnPressed
                              : pointerInside ? &OnHighlighted
                                              : &OnNormal;
    if (std::exchange(told, now) != now) (*now)();
    Button::OnLayout();
  }
  void OnDisable() override {
    pointerInside = false;
    Button::OnDisable();
  }

 private:
  const Action* told = nullptr;
  bool pointerInside = false;
};

}  // namespace devava
