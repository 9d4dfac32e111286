/*
 * Moves the content by writing its anchored position, from three sources: a drag, wheel travel
 * still to be made, and a glide or spring driven by `velocity`. Events come in between layouts; a
 * drag places the content at once, while the wheel only adds to `wheelTravel`. `OnLayout` then
 * measures the speed of a drag or, without one, moves each scrolling axis on, and reports a change
 * last. `Range` gives the ends they share, worked out anew at each use because the content and the
 * viewport may change size.
 */
#include "engine/ui/scroll_view.h"

#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/ui/scrollbar.h"

namespace devava::ui {
namespace {

constexpr int kAxes[] = {0, 1};
constexpr float kWheelStep = 240;
// Rates of exponential approach, a second.
constexpr float kWheelRate = 16;
constexpr float kSpringRate = 16;
constexpr float kVelocityRate = 20;
constexpr float kRestSpeed = 8;
constexpr float kRestDistance = 0.25f;
constexpr float kRubberGive = 0.55f;

// The share of the remaining way that is covered in `seconds`, so that two short frames cover as
// much as one long one. At a rate of 16, a frame of 1/60 s covers about 0.23.
float Approach(float rate, float seconds) { return 1 - std::exp(-rate * seconds); }

/// How far content follows a finger that has pulled `pull` past its end: ever less, and never a whole `span`.
float Rubber(float pull, float span) { return pull * kRubberGive * span / (std::abs(pull) * kRubberGive + span); }

/// The pull that gives such a stretch.
float PullFor(float stretch, float span) {
  // The inverse of `Rubber`: with a span of 100, a pull of 100 stretches by about 35.5, and that
  // stretch gives the 100 back. The floor of 1 keeps a stretch as long as the span from dividing
  // by zero.
  return stretch * span / (kRubberGive * std::max(span - std::abs(stretch), 1.0f));
}

}  // namespace

Handle<Object> ScrollView::FindContent() const {
  if (content) return content;
  const Handle<Object> child = FindChild("Content");
  return child ? child : FindChild("Viewport/Content");
}

Rect ScrollView::Range() const {
  const Rect view = content->Parent()->LocalRect();
  const Vec2 size = content->Size() * glm::abs(content->Scale());
  // Content smaller than the viewport counts as grown to it, about its pivot.
  const Vec2 covered = glm::max(size, view.Size());
  // Where the pivot lies when the anchored position is zero; taking it off turns places in the
  // viewport into anchored positions.
  const Vec2 anchor = content->LocalPosition() - content->AnchoredPosition();
  // At the highest position the content's lower left corner lies on the viewport's, at the lowest
  // its upper right corner does. Content 300 high in a viewport of 100 has 200 between the two;
  // content that fits has nothing.
  const Vec2 highest = view.min + covered * content->Pivot() - anchor;
  // Rounded, so that the ends do not waver with the position from which they were worked out.
  const auto steady = [](Vec2 v) { return glm::round(v * 64.0f) / 64.0f; };
  return {steady(highest - (covered - view.Size())), steady(highest)};
}

Vec2 ScrollView::NormalizedPosition() const {
  Vec2 normalized(0, 1);
  if (!content) return normalized;
  const Rect range = Range();
  for (const int axis : kAxes) {
    const float length = range.Size()[axis];
    // An axis whose content fits keeps its default, so nothing is divided by a length near zero.
    // The maximum reads 0, since content moved up shows its bottom.
    if (length > kRestDistance) normalized[axis] = (range.max[axis] - content->AnchoredPosition()[axis]) / length;
  }
  return normalized;
}

void ScrollView::SetNormalized(int axis, float position) {
  content = FindContent();
  if (!content) return;
  const Rect range = Range();
  Vec2 at = content->AnchoredPosition();
  at[axis] = Lerp(range.max[axis], range.min[axis], position);
  content->SetAnchoredPosition(at);
  velocity[axis] = wheelTravel[axis] = 0;
}

Vec2 ScrollView::VisibleShare() const {
  if (!content) return {1, 1};
  const Vec2 view = glm::max(content->Parent()->Size(), 1.0f);
  // The view and the range together make the covered length: content 300 long in a view of 100
  // gives 100 / (100 + 200), a third.
  return view / (view + Range().Size());
}

void ScrollView::StopMovement() { velocity = wheelTravel = {0, 0}; }

void ScrollView::OnPotentialDrag(const PointerEvent&) { StopMovement(); }

void ScrollView::OnBeginDrag(const PointerEvent& event) {
  if (!IsRunning() || !draggable || !content || drag) return;
  StopMovement();
  const Vec2 at = content->AnchoredPosition();
  Vec2 start = at;
  if (movement == Movement::Elastic) {
    // Content that is caught while it springs back stays under the finger.
    const Rect range = Range();
    const Vec2 inside = glm::clamp(at, range.min, range.max);
    // `OnDrag` adds the pointer's travel to this start and sends the sum through `Rubber`, so a
    // stretch is first turned back into its pull. Without that the content would jump when caught.
    for (const int axis : kAxes) start[axis] = inside[axis] + PullFor((at - inside)[axis], object->Size()[axis]);
  }
  drag = {event.touchId, Input::GestureOf(event.touchId) != nullptr, start, at};
}

void ScrollView::OnDrag(const PointerEvent& event) {
  if (!drag || drag->touchId != event.touchId || !draggable || !content) return;
  const Handle<Object> viewport = content->Parent();
  const Vec2 wanted = drag->contentStart + viewport->ToLocal(event.position) - viewport->ToLocal(event.pressPosition);
  const Rect range = Range();
  const Vec2 inside = movement == Movement::Unrestricted ? wanted : glm::clamp(wanted, range.min, range.max);
  Vec2 at = content->AnchoredPosition();
  for (const int axis : kAxes) {
    if (!Scrolls(axis)) continue;
    at[axis] = inside[axis];
    if (movement == Movement::Elastic)
      at[axis] += Rubber((wanted - inside)[axis], std::max(object->Size()[axis], 1.0f));
  }
  content->SetAnchoredPosition(at);
}

void ScrollView::OnEndDrag(const PointerEvent& event) {
  if (drag && drag->touchId == event.touchId) drag.reset();
}

bool ScrollView::OnWheel(float notches) {
  if (!takesWheel || !draggable || !content || movement == Movement::Unrestricted) return false;
  if (drag) return true;
  // A strip inside a page leaves the wheel to the page.
  const Handle<Object> parent = object->Parent();
  if (!vertical && (!horizontal || (parent && parent->GetInParents<ScrollView>()))) return false;
  velocity = {0, 0};
  // Notches add up, two quick ones to 480. A positive one moves the content towards its top end,
  // or towards its left end in a horizontal view; `Glide` cuts off what goes past an end.
  wheelTravel += (vertical ? Vec2(0, -kWheelStep) : Vec2(kWheelStep, 0)) * notches;
  return true;
}

void ScrollView::Describe(Properties& properties) {
  properties.Add("content", content);
  properties.Add("scrollbar", scrollbar);
  properties.Add("horizontal", horizontal);
  properties.Add("vertical", vertical);
  properties.Add("movement", movement);
  properties.Add("draggable", draggable);
  properties.Add("takesWheel", takesWheel);
  properties.Add("inertia", inertia);
  properties.Add("deceleration", deceleration);
  // Linked as soon as the layout stands, since those above wake first and may ask.
  properties.AddCheck([this] { ScrollView::OnWake(); });
}

void ScrollView::OnWake() {
  content = FindContent();
  if (scrollbar) scrollbar->view = this;
}

void ScrollView::OnLayout() {
  if (!content) return;
  // Whoever passes a drag on may never pass on its end.
  if (drag && drag->byFinger && !Input::GestureOf(drag->touchId)) drag.reset();
  const float seconds = Time::UnscaledDelta();
  if (drag) {
    TrackDrag(seconds);
  } else {
    const Rect range = Range();
    Vec2 at = content->AnchoredPosition();
    for (const int axis : kAxes) {
      if (Scrolls(axis)) at[axis] = Glide(axis, at[axis], range, seconds);
    }
    content->SetAnchoredPosition(at);
  }
  ReportChange();
}

void ScrollView::OnDisable() {
  drag.reset();
  StopMovement();
}

void ScrollView::TrackDrag(float seconds) {
  const Vec2 at = content->AnchoredPosition();
  // The exchange stores this position for the next layout and gives the last one. As the speed is
  // smoothed towards each frame's, a finger that rests before it lifts lets the speed die away.
  const Vec2 moved = at - std::exchange(drag->lastPosition, at);
  if (inertia && seconds > 0) velocity = Lerp(velocity, moved / seconds, Approach(kVelocityRate, seconds));
}

// Gives the axis's next position by the first rule that applies: wheel travel, the spring back
// from past an end, or the slowing glide.
float ScrollView::Glide(int axis, float position, const Rect& range, float seconds) {
  float& speed = velocity[axis];
  const auto inside = [&](float at) {
    return movement == Movement::Unrestricted ? at : std::clamp(at, range.min[axis], range.max[axis]);
  };

  if (float& travel = wheelTravel[axis]; travel != 0) {
    // Travel is cut to what is left before the end: at 50, with the end at 0, -240 becomes -50.
    // The last quarter of a unit goes in one step, so that the travel reaches exactly zero.
    travel = inside(position + travel) - position;
    const float step = std::abs(travel) < kRestDistance ? travel : travel * Approach(kWheelRate, seconds);
    travel -= step;
    return position + step;
  }

  if (const float over = position - inside(position); over != 0 && movement == Movement::Elastic) {
    // A critically damped spring, solved exactly.
    const float push = speed + kSpringRate * over;
    const float decay = std::exp(-kSpringRate * seconds);
    // Content 100 past the end and at rest has a push of 1600; after 1/60 s it is about 97 past,
    // moving back at about 327 a second.
    const float left = (over + push * seconds) * decay;
    speed = (speed - kSpringRate * push * seconds) * decay;
    // Both must be small before it settles, as content that crosses the end at speed is not at
    // rest.
    if (std::abs(left) > kRestDistance || std::abs(speed) > kRestSpeed) return inside(position) + left;
    speed = 0;
    return inside(position);
  }

  // A power of the time makes the slowing independent of the frame rate: 0.135 leaves about 37% of
  // the speed after half a second.
  speed *= std::pow(deceleration, seconds);
  if (!inertia || std::abs(speed) < kRestSpeed) speed = 0;
  position += speed * seconds;
  // A clamped view stops dead at its end; an elastic one runs past it, and the spring takes over
  // in the next layout.
  if (movement != Movement::Clamped || position == inside(position)) return position;
  speed = 0;
  return inside(position);
}

void ScrollView::ReportChange() {
  // The range is compared too, so that a change of size counts even where the position stays. The
  // new state is stored before the event is raised, so a listener that moves the content causes
  // another report at the next layout.
  const std::pair now(content->AnchoredPosition(), Range());
  if (std::exchange(reported, now) != now) onValueChanged.Raise(NormalizedPosition());
}

}  // namespace devava::ui
