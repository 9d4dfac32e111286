#pragma once

#include "board/pieces/piece.h"

namespace devava {

/// On the overlay that first tells the player to tap a piece. Any press closes it, and one on that piece turns it too.
class DestroyRoutationPanel : public Component, public IPointerDown {
 public:
  void SetShowPieces(Handle<Piece> shown) { piece = shown; }
  void OnPointerDown(const PointerEvent& event) override;

 private:
  Handle<Piece> piece;
};

}  // namespace devava
