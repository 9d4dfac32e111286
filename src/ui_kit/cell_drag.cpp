/*
 * Turns pointer events into a drag, a drop or a tap, with `dragged` telling them apart from press
 * to release.
 */
#include "ui_kit/cell_drag.h"

#include "engine/anim/tween.h"

namespace devava {

void CellDrag::OnPointerDown(const PointerEvent& event) {
  dragged = false;
  offset = Moved()->Position() - event.position;
}

void CellDrag::OnDrag(const PointerEvent& event) {
  dragged = true;
  const Handle<Object> moved = Moved();
  // The position is set after the parent, so the finger's place holds in the holder too.
  if (const Handle<Object> holder = Holder()) moved->SetParent(holder);
  moved->SetPosition(event.position + offset);
}

// The end of a drag comes before the release.
void CellDrag::OnEndDrag(const PointerEvent& event) {
  Vec2 at{};
  const Handle<Object> cell = dragged ? DropCell(event, at) : nullptr;
  if (cell) {
    Moved()->SetParent(cell);
    tween::Move(Moved(), at, GlideSeconds());
  }
  offset = {};
}

void CellDrag::OnPointerUp(const PointerEvent&) {
  offset = {};
  // `OnEndDrag` leaves `dragged` set, so a finished drag is no tap here.
  if (!std::exchange(dragged, false)) OnTap();
}

}  // namespace devava
