#pragma once

#include "engine/input/box_collider.h"

namespace devava {

class Piece;

/// One cell of the board, from "Prefabs/GameScene/OneDevavaGrid". Its own piece locks into it and becomes its child.
class DevavaGrid : public Component {
 public:
  /// Call it under the grid panel, whose size gives the cell's.
  void SetData(int row, int col, int rowCount, int colCount);
  /// Sizes the cell, and its box, to a share of the grid panel. A count below one is taken as one.
  void SetColliderSize(int rowCount, int colCount);
  /// Whether that piece belongs here, which the cell then remembers. None belongs in a background cell.
  bool IsSureGrid(int row, int col) {
    if (mIsBG || row != currentRow || col != currentCol) return false;
    lockMap = true;
    return true;
  }
  /// Whether its own piece has been recognised over it.
  bool GetIsLock() const { return lockMap; }
  /// Whether a piece dropped over it lands on it.
  bool TakesPieces() const { return collider && collider->IsRunning(); }
  /// While off, no piece locks into it or snaps to it.
  void CanSnap(bool isCan);
  /// Makes it a background cell of the block mode, which never takes a piece.
  void ChangeToBGGrid();
  Handle<Object> GetMoveRectTransform() const { return object; }
  /// Takes a piece's moving rectangle as a child, where it stays, and answers where the cell is.
  Vec2 MoveInGrid(Handle<Piece> piece);

  /// Its size, and its box's.
  Vec2 sizeScale{1, 1};

  int currentRow = 0;
  int currentCol = 0;

 protected:
  void OnWake() override { collider = Get<BoxCollider>(); }

 private:
  Handle<BoxCollider> collider;
  bool mIsBG = false;
  bool lockMap = false;
};

}  // namespace devava
