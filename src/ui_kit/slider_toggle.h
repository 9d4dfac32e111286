#pragma once

#include "engine/ui/image.h"
#include "engine/ui/toggle.h"

namespace devava {

/// The sound switch: a toggle whose knob "Ball" slides while the filled image "SoundOnground" follows it.
class SliderToggle : public Component {
 public:
  /// Shows that state without telling `onToggleChange`, and stores it as the sound setting.
  void ToggleIsOn_NotIfty(bool isOn);
  /// As if the player had switched.
  void ToggleIsOn(bool isOn) { myToggle->SetOn(isOn); }

  void Describe(Properties& properties) override { properties.Add("GapDistance", GapDistance); }

  /// Told when the player switches.
  Callback<bool> onToggleChange;
  /// How far the knob rests from the middle.
  float GapDistance = 23;

 protected:
  void OnWake() override;

 private:
  void ClickToggle(bool isOn, bool fromUser);

  Handle<Object> Ball;
  Handle<ui::Image> SoundOnImage;
  Handle<ui::Toggle> myToggle;
};

}  // namespace devava
