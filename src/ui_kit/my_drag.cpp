/*
 * Records board cells while a dragged card's trigger box meets them, so that the drop can read a
 * cell and a position without searching the board itself.
 */
#include "ui_kit/my_drag.h"

#include "ui_kit/layers.h"

namespace devava {

void coll::OnWake() {
  Child<BoxCollider>(".")->onTriggerEnter.Add(this, [this](Handle<BoxCollider> other) { Meet(other); });
}

void coll::Meet(Handle<BoxCollider> other) {
  constexpr size_t kMostCells = 5;
  if (other->object->layer != layers::kBoardCell) return;
  std::erase(collider2D_list, nullptr);
  if (collider2D_list.size() < kMostCells) collider2D_list.push_back(other);
  // The list cannot be empty here: either `other` was just added or five cells were already in it.
  collider2D_close = *std::ranges::min_element(collider2D_list, {}, [&](const Handle<BoxCollider>& cell) {
    return glm::distance(cell->object->Position(), object->Position());
  });
  stoppos = other->object->Position();
}

// Leaves `at` untouched when it returns null.
Handle<Object> MyDrag::DropCell(const PointerEvent&, Vec2& at) const {
  const auto tracker = object->ChildAt(0)->ChildAt(0)->Child<coll>(".");
  if (!tracker->collider2D_close) return nullptr;
  at = tracker->stoppos;
  return tracker->collider2D_close->object;
}

}  // namespace devava
