#pragma once

#include <optional>

#include "engine/input/pointer_event.h"
#include "engine/scene/component.h"

namespace devava::ui {

class Scrollbar;

/// Moves its content inside the content's parent, the viewport, by drag, inertia and wheel. Code may move or resize the
/// content at any time. It neither clips nor is hit by itself: give it a `RectClip` and a clear `Image`.
/// A subclass that overrides a life-cycle step calls this class's too.
class ScrollView : public Component,
                   public IPotentialDrag,
                   public IBeginDrag,
                   public IDrag,
                   public IEndDrag,
                   public IWheel {
 public:
  /// What happens at the content's ends. An unrestricted view is steered by code, and leaves the wheel alone.
  enum class Movement { Elastic, Clamped, Unrestricted };

  /// x from 0 at the left end to 1 at the right; y from 0 at the bottom to 1 at the top. It is not clamped, and content
  /// that fits reads (0, 1).
  Vec2 NormalizedPosition() const;
  /// Each moves the content at once, and ends its glide.
  void SetHorizontalPosition(float position) { SetNormalized(0, position); }
  void SetVerticalPosition(float position) { SetNormalized(1, position); }
  /// How much of the content the viewport shows, up to 1.
  Vec2 VisibleShare() const;

  void StopMovement();
  bool IsDragging() const { return drag.has_value(); }

  // These can be called from code. A drag places the content by the pointer's whole travel since its press, so an event
  // that arrives twice changes nothing.
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
  void OnPotentialDrag(const PointerEvent& event) override;
  bool OnWheel(float notches) override;

  void Describe(Properties& properties) override;

  /// Raised with the normalised position late in each frame in which the content or the viewport moved or changed size.
  Event<Vec2> onValueChanged;

  /// Unless a layout names it, the child "Content" or "Viewport/Content".
  Handle<Object> content;
  Handle<Scrollbar> scrollbar;
  bool horizontal = false;
  bool vertical = true;
  Movement movement = Movement::Elastic;
  /// While false, drags and the wheel are ignored.
  bool draggable = true;
  bool takesWheel = true;
  bool inertia = true;
  /// The share of its speed that a glide keeps after one second.
  float deceleration = 0.135f;
  /// Of the content, in units a second.
  Vec2 velocity{0, 0};

 protected:
  void OnWake() override;
  void OnLayout() override;
  void OnDisable() override;

 private:
  struct Drag {
    int touchId;
    /// Whether a real finger makes it, and not code alone.
    bool byFinger;
    Vec2 contentStart;
    Vec2 lastPosition;
  };

  Handle<Object> FindContent() const;
  bool Scrolls(int axis) const { return axis == 0 ? horizontal : vertical; }
  /// The anchored positions between which the content covers the viewport.
  Rect Range() const;
  void SetNormalized(int axis, float position);
  void TrackDrag(float seconds);
  float Glide(int axis, float position, const Rect& range, float seconds);
  void ReportChange();

  std::optional<Drag> drag;
  /// How far the wheel has still to move the content.
  Vec2 wheelTravel{0, 0};
  std::optional<std::pair<Vec2, Rect>> reported;
};

}  // namespace devava::ui
