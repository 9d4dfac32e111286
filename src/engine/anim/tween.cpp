/*
 * Builds tweens and sequences as timelines and edits them through weak handles. A factory such as
 * Move wraps a start function in Custom, which hands it to Timeline::Play. On its first turn after
 * the delay the timeline runs that function to read the start value, and keeps the writer it
 * returns, which then gets the eased progress. The chaining methods change the shared timeline in
 * place and return another handle to it. A sequence has no writer of its own; its duration and
 * lastAppended decide where the next step goes.
 */
#include "engine/anim/tween.h"

#include "engine/anim/timeline.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/raw_image.h"

namespace devava {

using tween::detail::Timeline;

namespace {

// Changes the timeline if it still exists and does nothing otherwise, so a chain on an empty or
// stale handle runs through without effect.
template <class Change>
Tween Edit(const std::weak_ptr<Timeline>& timeline, Change change) {
  if (const auto alive = timeline.lock()) change(*alive);
  return Tween(timeline);
}

}  // namespace

Tween Tween::Delay(float seconds) const {
  return Edit(timeline, [&](Timeline& t) { t.delay = seconds > 0 ? seconds : 0; });
}

Tween Tween::Eased(Ease ease) const {
  return Edit(timeline, [&](Timeline& t) { t.ease = ease; });
}

Tween Tween::Loops(int count, Loop loop) const {
  return Edit(timeline, [&](Timeline& t) {
    // Any negative count is endless, and 0 still plays once.
    t.loops = count < 0 ? kForever : std::max(count, 1);
    t.loop = loop;
  });
}

Tween Tween::Unscaled() const {
  return Edit(timeline, [](Timeline& t) { t.unscaled = true; });
}

Tween Tween::BoundTo(Owner owner) const {
  // Added at the back, since KillAll and Call take the front owner as the target.
  return Edit(timeline, [&](Timeline& t) { t.owners.push_back(owner); });
}

Tween Tween::OnUpdate(Owner owner, std::function<void()> action) const {
  return Edit(timeline, [&](Timeline& t) { t.onUpdate = {owner, std::move(action)}; });
}

Tween Tween::OnComplete(Action action) const {
  return Edit(timeline, [&](Timeline& t) { t.onComplete = std::move(action); });
}

// Moves lastAppended to the present end, then joins there. After a step of 0.3 s, appending one of
// 0.5 s starts it at 0.3 and makes the duration 0.8; a Join that follows also starts at 0.3.
Tween Tween::Append(Tween step) const {
  return Edit(timeline, [](Timeline& t) { t.lastAppended = t.duration; }).Join(step);
}

Tween Tween::Join(Tween step) const {
  return Edit(timeline, [&](Timeline& t) {
    // Adopt throws when the step already belongs to a sequence, is this very one or loops forever.
    // A stale step is skipped.
    if (const auto joined = step.timeline.lock()) t.Adopt(joined, t.lastAppended);
  });
}

Tween Tween::Insert(float atSeconds, Tween step) const {
  return Edit(timeline, [&](Timeline& t) {
    if (const auto inserted = step.timeline.lock()) t.Adopt(inserted, atSeconds);
  });
}

Tween Tween::Wait(float seconds) const {
  return Edit(timeline, [&](Timeline& t) {
    // The wait counts as the step appended last, so a Join after it begins together with the wait,
    // while an Append begins after it.
    t.lastAppended = t.duration;
    t.duration += seconds > 0 ? seconds : 0;
  });
}

Tween Tween::Call(std::function<void()> action) const {
  // A sequence of no length whose completion runs the action; as a step it is reached when
  // everything before it has ended.
  return Edit(timeline, [&](Timeline& t) { Append(tween::After(t.owners.front(), 0, std::move(action))); });
}

bool Tween::IsPlaying() const {
  const auto alive = timeline.lock();
  return alive && alive->IsPlaying();
}

void Tween::Kill() const {
  // Only marks the timeline, so no completion runs; the next Update drops it from the list.
  Edit(timeline, [](Timeline& t) { t.ended = true; });
}

namespace tween {
namespace {

/// Animates what `get` reads and `set` writes on a target.
template <class Target, class T, class Get, class Set>
Tween Property(Handle<Target> target, T to, float seconds, Get get, Set set) {
  return Custom(target, seconds, [=] {
    // Read once and kept for all loops, so a restarted loop begins from the same value. Advance
    // checks that the owners live before it calls either function, which is why the handle is
    // dereferenced without a test.
    const T from = std::invoke(get, *target);
    return [=](float t) { std::invoke(set, *target, Lerp(from, to, t)); };
  });
}

/// Animates the field that `field` gives a reference to.
template <class Target, class T, class Field>
Tween Member(Handle<Target> target, T to, float seconds, Field field) {
  return Property(target, to, seconds, field, [field](Target& t, const T& value) { field(t) = value; });
}

Tween Axis(Handle<Object> target, int axis, float to, float seconds, Vec2 (Object::*get)() const,
           void (Object::*set)(Vec2)) {
  const auto setAxis = [=](Object& object, float value) {
    // The position is read anew at each step, so that a tween of the other axis can run at the
    // same time without being overwritten.
    Vec2 position = (object.*get)();
    position[axis] = value;
    (object.*set)(position);
  };
  return Property(
      target, to, seconds, [=](Object& object) { return (object.*get)()[axis]; }, setAxis);
}

/// A Catmull-Rom curve through the points, as short straight stretches.
std::vector<Vec2> Smoothed(const std::vector<Vec2>& points) {
  // Each stretch between two points gives 16 samples and the last point is added exactly: 3 points
  // become 33. At the ends the missing neighbour is replaced by the end point itself. The list
  // must not be empty.
  constexpr int kStretches = 16;
  const int last = std::ssize(points) - 1;
  std::vector<Vec2> curve;
  for (int i = 0; i < last; ++i) {
    const Vec2 a = points[std::max(i - 1, 0)], b = points[i], c = points[i + 1], d = points[std::min(i + 2, last)];
    for (int k = 0; k < kStretches; ++k) {
      const float t = static_cast<float>(k) / kStretches;
      curve.push_back(b + 0.5f * t * (c - a + t * (2.0f * a - 5.0f * b + 4.0f * c - d + t * (3.0f * (b - c) + d - a))));
    }
  }
  curve.push_back(points.back());
  return curve;
}

// Measures by length, which keeps the pace even however the points are spaced. With stretches of
// 30 and 10, a share of 0.8 is 32 along: 30 are used up and the point lies 2/10 into the second. A
// share of 1 or more stays at the last point, so an ease that overshoots does not leave the line.
Vec2 PointAlong(const std::vector<Vec2>& line, float share) {
  if (share >= 1) return line.back();
  float left = 0;
  for (size_t i = 1; i < line.size(); ++i) left += glm::distance(line[i - 1], line[i]) * share;
  for (size_t i = 1; i < line.size(); ++i) {
    const float stretch = glm::distance(line[i - 1], line[i]);
    if (left < stretch && stretch > 0) return Lerp(line[i - 1], line[i], left / stretch);
    left -= stretch;
  }
  // Reached when rounding uses up the whole line, or when all points coincide.
  return line.back();
}

Tween Turn(Handle<Object> target, float seconds, std::function<float(float)> turnFrom) {
  return Custom(target, seconds, [=] {
    // Both ends are fixed as the tween begins, so turning the object meanwhile does not shift the
    // goal.
    const float from = target->Angle();
    return [=, to = from + turnFrom(from)](float t) { target->SetAngle(Lerp(from, to, t)); };
  });
}

}  // namespace

Tween Custom(Owner owner, float seconds, std::function<std::function<void(float)>()> begin) {
  return Timeline::Play(owner, seconds, std::move(begin));
}

Tween Sequence(Owner owner) { return Timeline::Play(owner, 0, nullptr); }

Tween After(Owner owner, float seconds, std::function<void()> action) {
  // With a time of 0 or less the action runs at the timeline's first turn.
  return Sequence(owner).Wait(seconds).OnComplete(owner, std::move(action));
}

Tween Move(Handle<Object> target, Vec2 to, float seconds) {
  return Property(target, to, seconds, &Object::Position, &Object::SetPosition);
}

Tween MoveLocal(Handle<Object> target, Vec2 to, float seconds) {
  return Property(target, to, seconds, &Object::LocalPosition, &Object::SetLocalPosition);
}

Tween MoveAnchored(Handle<Object> target, Vec2 to, float seconds) {
  return Property(target, to, seconds, &Object::AnchoredPosition, &Object::SetAnchoredPosition);
}

Tween MoveX(Handle<Object> target, float to, float seconds) {
  return Axis(target, 0, to, seconds, &Object::Position, &Object::SetPosition);
}

Tween MoveY(Handle<Object> target, float to, float seconds) {
  return Axis(target, 1, to, seconds, &Object::Position, &Object::SetPosition);
}

Tween MoveLocalX(Handle<Object> target, float to, float seconds) {
  return Axis(target, 0, to, seconds, &Object::LocalPosition, &Object::SetLocalPosition);
}

Tween MoveLocalY(Handle<Object> target, float to, float seconds) {
  return Axis(target, 1, to, seconds, &Object::LocalPosition, &Object::SetLocalPosition);
}

Tween MoveAnchoredX(Handle<Object> target, float to, float seconds) {
  return Axis(target, 0, to, seconds, &Object::AnchoredPosition, &Object::SetAnchoredPosition);
}

Tween MoveAnchoredY(Handle<Object> target, float to, float seconds) {
  return Axis(target, 1, to, seconds, &Object::AnchoredPosition, &Object::SetAnchoredPosition);
}

Tween Path(Handle<Object> target, std::vector<Vec2> points, float seconds, PathShape shape) {
  return Custom(target, seconds, [=] {
    std::vector<Vec2> line = points;
    // The line must start where the object is, or it would jump. This also leaves at least one
    // point when none were given.
    if (line.empty() || line.front() != target->Position()) line.insert(line.begin(), target->Position());
    if (shape == PathShape::Curved) line = Smoothed(line);
    return [=](float t) { target->SetPosition(PointAlong(line, t)); };
  });
}

Tween Scale(Handle<Object> target, Vec2 to, float seconds) {
  return Property(target, to, seconds, &Object::Scale, [](Object& object, Vec2 scale) { object.SetScale(scale); });
}

Tween Scale(Handle<Object> target, float to, float seconds) { return Scale(target, Vec2(to, to), seconds); }

Tween SizeDelta(Handle<Object> target, Vec2 to, float seconds) {
  return Property(target, to, seconds, &Object::SizeDelta, &Object::SetSizeDelta);
}

Tween Rotate(Handle<Object> target, float degrees, float seconds) {
  return Turn(target, seconds, [degrees](float from) { return ShortestTurn(from, degrees); });
}

Tween RotateBy(Handle<Object> target, float degrees, float seconds) {
  // Not reduced to one turn: 720 from an angle of 30 runs to 750.
  return Turn(target, seconds, [degrees](float) { return degrees; });
}

Tween Fade(Handle<ui::Graphic> target, float alpha, float seconds) {
  return Member(target, alpha, seconds, [](ui::Graphic& graphic) -> float& { return graphic.color.a; });
}

Tween Fade(Handle<ui::CanvasGroup> target, float alpha, float seconds) {
  return Member(target, alpha, seconds, [](ui::CanvasGroup& group) -> float& { return group.alpha; });
}

Tween Tint(Handle<ui::Graphic> target, Color to, float seconds) {
  // Writes the whole color, alpha included, so it competes with a Fade of the same graphic.
  return Member(target, to, seconds, [](ui::Graphic& graphic) -> Color& { return graphic.color; });
}

Tween MaterialColor(Handle<ui::RawImage> target, Color to, float seconds) {
  return Member(target, to, seconds, [](ui::RawImage& image) -> Color& { return image.material.color; });
}

Tween MaterialAmount(Handle<ui::RawImage> target, float to, float seconds) {
  return Member(target, to, seconds, [](ui::RawImage& image) -> float& { return image.material.amount; });
}

}  // namespace tween
}  // namespace devava
