/*
 * Keeps a toggle's value and brings its looks into line with it. Pressing or setting it only
 * changes the value; OnLayout compares the looks with it, so a silent change shows as well.
 */
#include "engine/ui/toggle.h"

#include "engine/core/time.h"

namespace devava::ui {
namespace {

constexpr float kSlideSeconds = 0.1f;

}  // namespace

void Toggle::SetOn(bool on) {
  if (std::exchange(isOn, on) != on) onValueChanged.Raise(on);
}

void Toggle::Describe(Properties& properties) {
  Control::Describe(properties);
  properties.Add("isOn", isOn);
  properties.Add("whenOn", whenOn);
  properties.Add("knob", knob);
  properties.Add("travel", travel);
}

void Toggle::OnPointerClick(const PointerEvent&) {
  if (IsUsable()) SetOn(!isOn);
}

void Toggle::OnLayout() {
  Control::OnLayout();
  if (whenOn && whenOn->IsActiveSelf() != isOn) whenOn->SetActive(isOn);
  if (!knob) return;
  const Vec2 at = knob->AnchoredPosition();
  const float end = isOn ? travel : -travel;
  // The full way, 2 * travel, takes 0.1 s: travel 30 and a frame of 0.02 s give a step of 12. The
  // first layout after enabling jumps straight to the end.
  const float step = 2 * std::abs(travel) * Time::UnscaledDelta() / kSlideSeconds;
  knob->SetAnchoredPosition({std::exchange(knobPlaced, true) ? std::clamp(end, at.x - step, at.x + step) : end, at.y});
}

}  // namespace devava::ui
