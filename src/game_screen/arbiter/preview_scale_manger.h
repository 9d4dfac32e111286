#pragma once

#include "game_screen/arbiter/touch_arbiter.h"

namespace devava {

/// The preview's arbiter, on the overlay's "MovePanel". Its pans and pinches move the board, and the overlay follows.
class PreviewScaleManger : public TouchArbiter {
 public:
  /// The top bar calls this once the overlay lies at rest.
  void Init();

 protected:
  /// The overlay's own background is a protected area.
  bool RespectsControls() const override { return false; }
  void OnPieceSelected() override;
};

}  // namespace devava
