#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/callback.h"
#include "engine/core/routine.h"
#include "engine/scene/object.h"

namespace devava {

namespace ui {
class CanvasGroup;
class Graphic;
class RawImage;
}  // namespace ui

enum class Ease {
  Linear,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  OutQuart,
  OutQuint,
  InSine,
  OutSine,
  InOutSine,
  InBack,
  OutBack,
  OutBounce,
  OutElastic,
};

/// The eased progress for a linear progress from 0 to 1.
float ApplyEase(Ease ease, float t);

enum class Loop { Restart, Yoyo };

namespace tween::detail {
class Timeline;
}

/// Refers to a running tween or sequence. It plays by itself from the tweens' next turn; dropping this does not stop
/// it, and an empty or stale one is harmless. A routine can `co_await` it, until it completes or dies.
///
///     tween::Scale(card, 1.1f, 0.25f).Delay(0.1f).OnComplete(this, [this] { Settle(); });
///     tween::Sequence(this).Append(tween::Move(card, to, 0.3f)).Join(tween::Fade(face, 0, 0.3f)).Wait(1).Call(...);
///
/// The default ease is quadratic out, in scaled time. The start value is read when the tween begins, after its delay.
/// Tweens never cancel one another (the later writer wins), go on while their target is inactive, and die silently with
/// their target.
class Tween {
 public:
  static constexpr int kForever = -1;

  Tween() = default;
  explicit Tween(std::weak_ptr<tween::detail::Timeline> timeline) : timeline(std::move(timeline)) {}

  Tween Delay(float seconds) const;
  Tween Eased(Ease ease) const;
  /// Plays `count` times in all, or `kForever`. The delay passes only once.
  Tween Loops(int count, Loop loop = Loop::Restart) const;
  Tween Unscaled() const;
  /// Makes it die with one more owner.
  Tween BoundTo(Owner owner) const;
  Tween OnUpdate(Owner owner, std::function<void()> action) const;
  Tween OnComplete(Owner owner, std::function<void()> action) const { return OnComplete({owner, std::move(action)}); }
  Tween OnComplete(Action action) const;

  // For a sequence. It takes over the tween that it is given.

  /// Plays after everything added so far.
  Tween Append(Tween step) const;
  /// Plays together with the step appended last.
  Tween Join(Tween step) const;
  /// Plays at that time from the sequence's beginning.
  Tween Insert(float atSeconds, Tween step) const;
  Tween Wait(float seconds) const;
  /// Runs after everything added so far, bound to the sequence's owner.
  Tween Call(std::function<void()> action) const;

  bool IsPlaying() const;
  /// Stops where it is, without completing.
  void Kill() const;

  Until operator co_await() const {
    return Until([self = *this] { return !self.IsPlaying(); });
  }

 private:
  std::weak_ptr<tween::detail::Timeline> timeline;
};

namespace tween {

/// To a world position, a position from the parent's pivot, an anchored position.
Tween Move(Handle<Object> target, Vec2 to, float seconds);
Tween MoveLocal(Handle<Object> target, Vec2 to, float seconds);
Tween MoveAnchored(Handle<Object> target, Vec2 to, float seconds);

/// The same along one axis, leaving the other to whoever else moves it.
Tween MoveX(Handle<Object> target, float to, float seconds);
Tween MoveY(Handle<Object> target, float to, float seconds);
Tween MoveLocalX(Handle<Object> target, float to, float seconds);
Tween MoveLocalY(Handle<Object> target, float to, float seconds);
Tween MoveAnchoredX(Handle<Object> target, float to, float seconds);
Tween MoveAnchoredY(Handle<Object> target, float to, float seconds);

enum class PathShape { Straight, Curved };
/// From where it is through world positions, at an even pace before easing.
Tween Path(Handle<Object> target, std::vector<Vec2> points, float seconds, PathShape shape = PathShape::Straight);

Tween Scale(Handle<Object> target, Vec2 to, float seconds);
Tween Scale(Handle<Object> target, float to, float seconds);
Tween SizeDelta(Handle<Object> target, Vec2 to, float seconds);
/// To an angle, the short way round.
Tween Rotate(Handle<Object> target, float degrees, float seconds);
/// By an angle, however many turns that is.
Tween RotateBy(Handle<Object> target, float degrees, float seconds);

Tween Fade(Handle<ui::Graphic> target, float alpha, float seconds);
Tween Fade(Handle<ui::CanvasGroup> target, float alpha, float seconds);
Tween Tint(Handle<ui::Graphic> target, Color to, float seconds);
Tween MaterialColor(Handle<ui::RawImage> target, Color to, float seconds);
Tween MaterialAmount(Handle<ui::RawImage> target, float to, float seconds);

/// The general form: `begin` runs when the tween begins, and gives the function that gets the eased progress.
Tween Custom(Owner owner, float seconds, std::function<std::function<void(float)>()> begin);

/// A plain float, int, `Vec2` or `Color`, handed to `show` at every step.
template <class T>
Tween Value(Owner owner, T from, std::type_identity_t<T> to, float seconds,
            std::type_identity_t<std::function<void(T)>> show) {
  return Custom(owner, seconds, [=] {
    return [=](float t) {
      if constexpr (std::is_integral_v<T>) {
        show(static_cast<T>(std::llround(from + (static_cast<double>(to) - from) * t)));
      } else {
        show(Lerp(from, to, t));
      }
    };
  });
}

/// An empty sequence, which dies with its owner. Its own ease is linear.
Tween Sequence(Owner owner);
/// Runs an action after a time.
Tween After(Owner owner, float seconds, std::function<void()> action);

/// Kills the tweens and sequences of that target or owner.
void KillAll(Owner target);

/// The tweens' turn in the frame.
void Update();

}  // namespace tween
}  // namespace devava
