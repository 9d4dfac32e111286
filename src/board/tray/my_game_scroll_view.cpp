/*
 * Passes a drag on to the base scroll view only if CanDrag agrees at that moment, so a gesture can
 * halt a scroll halfway.
 */
#include "board/tray/my_game_scroll_view.h"

#include "engine/input/input.h"
#include "game_screen/arbiter/ui_scale_manger1.h"

namespace devava {

void MyGameScrollView::OnWake() {
  ScrollView::OnWake();
  scalePanel = InScene<UIScaleManger1>("ScalePanel");
}

// With no touch, as with a mouse, the panel's mode alone decides.
bool MyGameScrollView::CanDrag() const {
  return Input::TouchCount() == 1 || scalePanel->jigaseInputMode == JigaseInputMode::NONE;
}

void MyGameScrollView::OnBeginDrag(const PointerEvent& event) {
  if (CanDrag()) ScrollView::OnBeginDrag(event);
}

void MyGameScrollView::OnDrag(const PointerEvent& event) {
  if (CanDrag()) ScrollView::OnDrag(event);
}

}  // namespace devava
