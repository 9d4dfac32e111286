#include "board/pieces/devava_grid.h"

namespace devava {

void DevavaGrid::SetData(int row, int col, int rowCount, int colCount) {
  currentRow = row;
  currentCol = col;
  if (collider) collider->size = object->Parent()->Size() / Vec2(colCount, rowCount);
}

void DevavaGrid::CanSnap(bool isCan) {
  if (collider) collider->SetEnabled(isCan);
}

void DevavaGrid::ChangeToBGGrid() {
  if (collider) collider->DestroyComponentNow();
  mIsBG = true;
}

}  // namespace devava
