#pragma once

#include <optional>

#include "config/pieces_count.h"
#include "engine/scene/component.h"

namespace devava {

/// A board whose scale is above this counts as zoomed in.
inline constexpr float kZoomedAbove = 1.001f;

/// How far a board of that size can be zoomed; 1 for the sizes that cannot.
float GetMaxScale(PiecesCount size);

/// What a gesture acts on. It moves and scales `board`; `view` then takes the same pose and is kept on the screen. They
/// are one object, unless something lies over the board and stands in for it.
struct GestureTarget {
  Handle<Object> board;
  Handle<Object> view;
};

/// A one-finger pan, from the frame in which it is recognised.
class MovePanel {
 public:
  MovePanel(const GestureTarget& target, Vec2 finger);
  void Update();

 private:
  GestureTarget target;
  /// From the finger to the panel.
  Vec2 offset;
};

/// A two-finger pinch: the zoom follows the fingers' distance, and the panel their midpoint.
class ScalePanel {
 public:
  static constexpr float MinScale = 1;

  ScalePanel(const GestureTarget& target, float maxScale, float fingerDistance);
  void Update();

 private:
  void Follow(Vec2 first, Vec2 second);

  GestureTarget target;
  float MaxScale;
  /// The scale and the fingers' distance when the pinch began.
  float touchScale;
  float touchLength;
  /// In the space of the panel's parent; none unless the last frame had two fingers.
  std::optional<Vec2> priorMidpoint;
};

}  // namespace devava
