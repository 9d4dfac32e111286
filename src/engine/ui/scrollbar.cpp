/*
 * Shows a linked scroll view's position as a handle. Each layout reads the view, restarts or runs
 * down the time the handle stays visible, and sets its anchors; `SetValue` moves the view, and the
 * handle follows at the next layout.
 */
#include "engine/ui/scrollbar.h"

#include "engine/core/time.h"
#include "engine/ui/graphic.h"
#include "engine/ui/scroll_view.h"

namespace devava::ui {
namespace {

constexpr float kShownSeconds = 0.9f;
constexpr float kFadeSeconds = 0.3f;
constexpr float kLeastShare = 0.06f;

}  // namespace

int Scrollbar::Axis() const { return view->vertical ? 1 : 0; }

float Scrollbar::Value() const { return view ? view->NormalizedPosition()[Axis()] : value; }

void Scrollbar::SetValue(float newValue) {
  if (!view) {
    value = newValue;
  } else if (view->vertical) {
    view->SetVerticalPosition(newValue);
  } else {
    view->SetHorizontalPosition(newValue);
  }
}

void Scrollbar::Describe(Properties& properties) { properties.Add("handle", handle); }

void Scrollbar::OnLayout() {
  if (!view || !handle) return;
  const int axis = Axis();
  const float share = std::max(view->VisibleShare()[axis], kLeastShare);
  // The exchange keeps the new value and compares the old one with it; content that fits never
  // wakes the handle.
  const bool moved = std::exchange(value, Value()) != Value() && share < 1;
  secondsLeft = moved ? kShownSeconds : std::max(secondsLeft - Time::UnscaledDelta(), 0.0f);
  if (const Handle<Graphic> graphic = handle->Get<Graphic>()) {
    graphic->stateTint.a = std::min(secondsLeft / kFadeSeconds, 1.0f);
  }

  Placement placement{.anchorMin{0, 0}, .anchorMax{1, 1}, .anchoredPosition{0, 0}, .sizeDelta{0, 0}};
  // The handle's start runs over what its length leaves: a share of 0.25 at value 1 gives anchors
  // from 0.75 to 1.
  placement.anchorMin[axis] = std::clamp(value, 0.0f, 1.0f) * (1 - share);
  placement.anchorMax[axis] = placement.anchorMin[axis] + share;
  handle->SetPlacement(placement);
}

}  // namespace devava::ui
