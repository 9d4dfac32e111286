/*
 * Slides the sound switch's knob and fills its image to match, whether the change comes from the
 * toggle or from code.
 */
#include "ui_kit/slider_toggle.h"

#include "config/player_configuration.h"
#include "engine/anim/tween.h"

namespace devava {

void SliderToggle::OnWake() {
  Ball = Child("Ball");
  SoundOnImage = Child<ui::Image>("SoundOnground");
  myToggle = Child<ui::Toggle>(".");
  myToggle->onValueChanged.Add(this, [this](bool isOn) { ClickToggle(isOn, true); });
}

void SliderToggle::ToggleIsOn_NotIfty(bool isOn) {
  // Set silently, the toggle does not call its listener, so the slide is started by hand below.
  myToggle->SetOnSilently(isOn);
  PlayerConfiguration::Instance().SoundOnOff.Set(isOn ? 1 : 0);
  ClickToggle(isOn, false);
}

void SliderToggle::ClickToggle(bool isOn, bool fromUser) {
  myToggle->interactable = false;
  tween::MoveLocal(Ball, {isOn ? GapDistance : -GapDistance, 0}, 0.1f)
      .OnUpdate(this,
                [this, isOn] {
                  // With a gap of 23, x at -23 gives -1, clamped to 0, and 11.5 gives 0.5.
                  const float share = GapDistance != 0 ? Ball->LocalPosition().x / GapDistance : isOn;
                  SoundOnImage->fillAmount = std::clamp(share, 0.0f, 1.0f);
                })
      .OnComplete(this, [this] { myToggle->interactable = true; });
  if (fromUser) onToggleChange(isOn);
}

}  // namespace devava
