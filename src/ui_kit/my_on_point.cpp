/*
 * Passes pointer events to their handlers and, where asked, on to the shared out action, while a
 * flag keeps drags from counting as clicks.
 */
#include "ui_kit/my_on_point.h"

namespace devava {

void MyOnPoint::SetOutAction(bool afterDrag, bool afterClick, Handler action) {
  OutHaveDrag = afterDrag;
  OutHaveClick = afterClick;
  outAction = std::move(action);
}

void MyOnPoint::OnPointerClick(const PointerEvent& event) {
  // A click during a marked drag is swallowed, but it clears the mark, so the next one counts.
  if (!std::exchange(isDrag, false)) Relay(clickAction, event, OutHaveClick);
}

void MyOnPoint::OnDrag(const PointerEvent& event) {
  isDrag = true;
  Relay(dragAction, event, OutHaveDrag);
}

void MyOnPoint::OnEndDrag(const PointerEvent& event) {
  isDrag = false;
  Relay(endDragAction, event);
}

void MyOnPoint::OnDeselect(const PointerEvent& event) {
  deselectAction(event);
  outAction({});
}

void MyOnPoint::Relay(const Handler& own, const PointerEvent& event, bool thenOut) {
  own(event);
  if (thenOut) outAction(event);
}

}  // namespace devava
