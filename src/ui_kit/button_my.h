#pragma once

#include "engine/ui/button.h"

namespace devava {

/// A button that tells when its look changes. Nothing hovers, so it is never highlighted without being pressed.
class Button_My : public ui::Button {
 public:
  Action OnNormal;
  Action OnPressed;
  Action OnDisabled;

 protected:
  void OnLayout() override {
    const Action* const now = !IsUsable() ? &OnDisabled : IsPressed() ? &OnPressed : &OnNormal;
    if (std::exchange(told, now) != now) (*now)();
    Button::OnLayout();
  }

 private:
  const Action* told = nullptr;
};

}  // namespace devava
