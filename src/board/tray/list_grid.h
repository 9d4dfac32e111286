#pragma once

#include "board/pieces/piece.h"

namespace devava {

/// One slot of the tray. Its only child is the moving rectangle of its piece.
class ListGrid : public Component {
 public:
  /// Null for an empty slot.
  Handle<Piece> GetPiece() const {
    return object->ChildCount() > 0 ? object->ChildAt(0)->Child<Piece>("Image") : Handle<Piece>();
  }

  /// Its index in the strip when the edge filter last parked it. The pool keeps it.
  int GridListIndex = 0;
};

}  // namespace devava
