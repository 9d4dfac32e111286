#pragma once

#include "engine/ui/control.h"

namespace devava::ui {

/// On or off; a tap flips it.
class Toggle : public Control, public IPointerClick {
 public:
  bool IsOn() const { return isOn; }
  /// Raises `onValueChanged` if the value changes.
  void SetOn(bool on);
  void SetOnSilently(bool on) { isOn = on; }

  void Describe(Properties& properties) override;
  void OnPointerClick(const PointerEvent& event) override;

  Event<bool> onValueChanged;

  /// Optional looks: an object that is active only while on, and a knob that slides to x = `travel` or -`travel`.
  Handle<Object> whenOn;
  Handle<Object> knob;
  float travel = 0;

 protected:
  void OnEnable() override { knobPlaced = false; }
  void OnLayout() override;

 private:
  bool isOn = false;
  bool knobPlaced = false;
};

}  // namespace devava::ui
