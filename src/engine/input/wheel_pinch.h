#pragma once

#include <vector>

#include "engine/input/input.h"

namespace devava {

/// Plays turns of the wheel as two fingers that land side by side, hold still, spread or close, and lift.
class WheelPinch {
 public:
  void Turn(Vec2 cursor, float notches);
  /// Forgets the notches not yet played, and lifts the fingers in the next frame.
  void Cancel();

  /// Begins a frame. A pinch that has just lifted leaves this frame free of touches.
  void Update();
  /// None, or two.
  const std::vector<Touch>& Touches() const { return touches; }

 private:
  void Land();
  /// False when the fingers have no room to go on.
  bool Spread();
  void Place(TouchPhase phase);

  std::vector<Touch> touches;
  Vec2 wantedMidpoint{0, 0};
  Vec2 midpoint{0, 0};
  /// From the midpoint to either finger.
  float reach = 0;
  float waitingNotches = 0;
  int framesHeld = 0;
  double liftTime = 0;
};

}  // namespace devava
