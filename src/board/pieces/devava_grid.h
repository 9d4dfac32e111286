#pragma once

#include "engine/input/box_collider.h"

namespace devava {

/// One cell of the board, from "Prefabs/GameScene/OneDevavaGrid". Its own piece locks into it and becomes its child.
class DevavaGrid : public Component {
 public:
  /// Call it under the grid panel, whose size gives the cell's.
  void SetData(int row, int col, int rowCount, int colCount);
  /// Whether that piece belongs here. None belongs in a background cell.
  bool IsSureGrid(int row, int col) const { return !mIsBG && row == currentRow && col == currentCol; }
  /// Whether a piece dropped over it lands on it.
  bool TakesPieces() const { return collider && collider->IsRunning(); }
  /// While off, no piece locks into it or snaps to it.
  void CanSnap(bool isCan);
  /// Makes it a background cell of the block mode, which never takes a piece.
  void ChangeToBGGrid();
  Handle<Object> GetMoveRectTransform() const { return object; }

  int currentRow = 0;
  int currentCol = 0;

 protected:
  void OnWake() override { collider = Get<BoxCollider>(); }

 private:
  Handle<BoxCollider> collider;
  bool mIsBG = false;
};

}  // namespace devava
