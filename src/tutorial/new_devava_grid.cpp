#include "tutorial/new_devava_grid.h"

#include "engine/input/box_collider.h"

namespace devava {

void NewDevavaGrid::SetData(int row, int col, int rows, int cols) {
  currentRow = row;
  currentCol = col;
  const Vec2 board = object->Parent()->Size();
  sizeScale = {cols > 0 ? board.x / static_cast<float>(cols) : 0, rows > 0 ? board.y / static_cast<float>(rows) : 0};
  // The cell turns about its lower-left corner, and the box lies over its square.
  const Handle<BoxCollider> box = Child<BoxCollider>("");
  box->size = sizeScale;
  box->offset = sizeScale * 0.5f;
}

void ClickClose::OnPointerDown(const PointerEvent&) {
  if (const Handle<Object> parent = object->Parent(); parent && parent->Parent()) parent->Parent()->SetActive(false);
}

}  // namespace devava
