/*
 * Works out whether a control is usable or held down, and shows it on the graphics at and below
 * its object. A press stores only the finger's id; whether it still counts is asked of the live
 * gesture each time. Each layout picks a wanted tint, moves the current one towards it and writes
 * that down the tree, and disabling writes white again.
 */
#include "engine/ui/control.h"

#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"

namespace devava::ui {
namespace {

constexpr Color kPressedShade{0.84f, 0.85f, 0.88f, 1};
/// A bare icon or label may be too dark for a shade to show.
constexpr Color kPressedFade = kWhite.WithAlpha(0.55f);
constexpr Color kDisabledFade = kWhite.WithAlpha(0.45f);
// For each channel: a fade from 1 to 0.45 takes about 0.14 seconds.
constexpr float kTintChangePerSecond = 4;
constexpr float kBackdropShare = 0.6f;

/// Whether the object has a background of its own on which a shade shows.
bool HasFace(const Object& object) {
  const Handle<Graphic> face = object.Get<Graphic>();
  return face && face->color.a > 0.5f && std::max({face->color.r, face->color.g, face->color.b}) > 0.5f;
}

// Stops at a child with a control of its own, which tints its own graphics.
void TintBelow(const Object& object, const Color& tint, bool onFace) {
  for (const Handle<Graphic>& graphic : object.GetAll<Graphic>()) {
    // A white label would vanish from a faded face.
    const bool spared = onFace && graphic->color == kWhite && graphic.As<Text>();
    graphic->stateTint = spared ? kWhite : tint;
  }
  for (const auto& child : object.OwnedChildren()) {
    if (!child->Get<Control>()) TintBelow(*child, tint, onFace);
  }
}

// Moves each channel by at most `step` and never past its goal: with a step of 0.1 towards 0.45, 1
// becomes 0.9 and 0.5 becomes 0.45.
Color Towards(const Color& from, const Color& to, float step) {
  const auto move = [step](float a, float b) { return std::clamp(b, a - step, a + step); };
  return {move(from.r, to.r), move(from.g, to.g), move(from.b, to.b), move(from.a, to.a)};
}

}  // namespace

bool Control::IsUsable() const {
  for (Handle<Object> above = object; above; above = above->Parent()) {
    const Handle<CanvasGroup> group = above->Get<CanvasGroup>();
    if (group && group->IsRunning() && !group->interactable) return false;
  }
  return interactable && IsRunning();
}

bool Control::IsPressed() const {
  // `finger` is not cleared when the finger lifts, so a gesture that is gone or that began on
  // another object must count as no press.
  const PointerEvent* gesture = finger ? Input::GestureOf(*finger) : nullptr;
  return gesture && gesture->pressed == object && !gesture->dragging && gesture->hit && gesture->hit->IsInside(object);
}

void Control::Describe(Properties& properties) {
  properties.Add("interactable", interactable);
  properties.Add("showsPressed", showsPressed);
  properties.Add("showsDisabled", showsDisabled);
}

void Control::OnPointerDown(const PointerEvent& event) {
  finger = IsUsable() ? std::optional(event.touchId) : std::nullopt;
}

Color Control::WantedTint() const {
  if (interactable ? !(showsPressed && IsPressed()) : !showsDisabled) return kWhite;
  const Vec2 share = object->WorldBounds().Size() / Screen::Size();
  if (share.x * share.y > kBackdropShare) return kWhite;
  if (!interactable) return kDisabledFade;
  return HasFace(*object) ? kPressedShade : kPressedFade;
}

void Control::OnLayout() {
  const Color wanted = WantedTint();
  // The exchange stands first so that it runs even during a press. A press shows at once, and its
  // release fades.
  const bool atOnce = !std::exchange(seen, true) || IsPressed();
  if (tint == kWhite && wanted == kWhite) return;
  tint = atOnce ? wanted : Towards(tint, wanted, kTintChangePerSecond * Time::UnscaledDelta());
  TintBelow(*object, tint, HasFace(*object));
}

void Control::OnDisable() {
  finger.reset();
  seen = false;
  if (std::exchange(tint, kWhite) != kWhite) TintBelow(*object, kWhite, false);
}

}  // namespace devava::ui
