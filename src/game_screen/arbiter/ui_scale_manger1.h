#pragma once

#include "game_screen/arbiter/touch_arbiter.h"

namespace devava {

/// The board's arbiter, on "ScalePanel". As it starts it fits the touch area "MutilLayer" and the board's bounds to the
/// screen.
class UIScaleManger1 : public TouchArbiter {
 protected:
  void OnStart() override;
  bool RecognisesPinch() const override;
  void OnPinched() override;
};

}  // namespace devava
