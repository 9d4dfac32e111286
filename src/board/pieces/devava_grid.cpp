/*
 * Ties a board cell to its row and column, sizes its box from the panel above it, and takes a
 * piece in by making it a child.
 */
#include "board/pieces/devava_grid.h"

#include "board/pieces/piece.h"

namespace devava {

void DevavaGrid::SetData(int row, int col, int rowCount, int colCount) {
  currentRow = row;
  currentCol = col;
  SetColliderSize(rowCount, colCount);
}

void DevavaGrid::SetColliderSize(int rowCount, int colCount) {
  const Handle<Object> panel = object->Parent();
  if (!panel) return;
  // A panel of 800 by 600 with 4 columns and 3 rows gives cells of 200 by 200.
  sizeScale = panel->Size() / Vec2(std::max(colCount, 1), std::max(rowCount, 1));
  if (collider) collider->size = sizeScale;
}

Vec2 DevavaGrid::MoveInGrid(Handle<Piece> piece) {
  piece->GetMoveRectTransform()->SetParent(object);
  return object->Position();
}

void DevavaGrid::CanSnap(bool isCan) {
  if (collider) collider->SetEnabled(isCan);
}

void DevavaGrid::ChangeToBGGrid() {
  if (collider) collider->DestroyComponentNow();
  mIsBG = true;
}

}  // namespace devava
