#pragma once

#include <map>
#include <vector>

#include "engine/input/input.h"
#include "engine/input/pointer_event.h"

namespace devava {

/// Turns touches into the pointer events of pointer_event.h. It belongs to `Input`.
class PointerRouter {
 public:
  /// How far a finger travels before its press becomes a drag.
  static constexpr float kDragThreshold = 10;

  /// Sends what one frame of one touch gives rise to.
  void Route(const Touch& touch);
  /// Whether anything under the point took the wheel.
  static bool RouteWheel(Vec2 point, float notches);

  const PointerEvent* GestureOf(int touchId) const;
  /// What the last press selected; null when nothing is.
  Handle<Object> Selected() const { return selected; }

 private:
  struct Gesture {
    PointerEvent event;
    /// What a release in the same place would click.
    Handle<Object> clickable;
    /// The hit and its ancestors, the deepest first.
    std::vector<Handle<Object>> entered;
  };

  void Press(Gesture& gesture);
  void Select(const PointerEvent& event);
  static void Drag(PointerEvent& event);
  static void Release(Gesture& gesture);
  static void MoveOver(Gesture& gesture, Handle<Object> hit);

  std::map<int, Gesture> gestures;
  Handle<Object> selected;
};

}  // namespace devava
