#pragma once

#include "engine/scene/component.h"

namespace devava {

/// The hit tests of a pinch area, made at the pointer's position. It moves nothing by itself.
class UiPinchZoom : public Component {
 public:
  /// The object of that hit, counted from the topmost; null when there are fewer.
  static Handle<Object> IsTouchedUI(int index);
  static bool IsTouchedUI(Handle<Object> candidate, int index) { return candidate && IsTouchedUI(index) == candidate; }
  /// Whether the pointer is on a movable area and on no puzzle piece.
  static bool CanAddMove();
};

/// A panel that follows one finger, is pinched and panned with two, and stays on the screen. It rests while the pointer
/// is over a board cell.
class UiPanelZoom : public UiPinchZoom {
 public:
  void Describe(Properties& properties) override;

  float MinScale = 1;
  float MaxScale = 6;

 protected:
  void OnUpdate() override;

 private:
  /// Each answers false when this frame's step ends early.
  bool Drag(Vec2 finger);
  bool Pinch(Vec2 first, Vec2 second);
  void IsOutArea();

  Vec2 grabOffset;
  /// The scale and the fingers' distance when the pinch began.
  float _touchScale = 1;
  float _touchLength = 0;
  /// Between the fingers in the last frame, in the parent's space.
  Vec2 priorMiddle;
  int _priorInputCount = 0;
  bool TwoPointCanMove = false;
};

}  // namespace devava
