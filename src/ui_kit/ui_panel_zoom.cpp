/*
 * Moves and scales a panel from this frame's touches. OnUpdate hands one finger to Drag and two to
 * Pinch, then records the touch count and lets IsOutArea push the panel back over the screen. Both
 * gestures read the recorded count to tell a new touch from a continued one, and a step that
 * answers false leaves that count and the panel's place as they were.
 */
#include "ui_kit/ui_panel_zoom.h"

#include "engine/input/hit_test.h"
#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "ui_kit/layers.h"
#include "ui_kit/rect_transform_ext.h"

namespace devava {
namespace {

bool PointerIsOnLayer(int layer) {
  return std::ranges::any_of(HitTest(Input::PointerPosition()), [&](const auto& hit) { return hit.layer == layer; });
}

}  // namespace

Handle<Object> UiPinchZoom::IsTouchedUI(int index) {
  const auto hits = HitTest(Input::PointerPosition());
  return index >= 0 && index < std::ssize(hits) ? hits[index].object : nullptr;
}

bool UiPinchZoom::CanAddMove() {
  // By name, as the board lies above this layer.
  const auto isPiece = [](const auto& component) { return component->ClassName() == "Piece"; };
  for (const Hit& hit : HitTest(Input::PointerPosition())) {
    if (std::ranges::any_of(hit.object->OwnedComponents(), isPiece)) return false;
  }
  return PointerIsOnLayer(layers::kMovableArea);
}

void UiPanelZoom::Describe(Properties& properties) {
  properties.Add("MinScale", MinScale);
  properties.Add("MaxScale", MaxScale);
}

void UiPanelZoom::OnUpdate() {
  const std::vector<Touch>& touches = Input::Touches();
  if (touches.size() == 1 && !Drag(touches[0].position)) return;
  if (touches.size() == 2 && !Pinch(touches[0].position, touches[1].position)) return;
  _priorInputCount = Input::TouchCount();
  if (_priorInputCount != 2) TwoPointCanMove = false;
  IsOutArea();
}

bool UiPanelZoom::Drag(Vec2 finger) {
  // A finger left over from a pinch moves nothing.
  if (_priorInputCount == 2) return false;
  // Taken as the finger lands, so that the panel keeps its distance from the finger instead of
  // jumping onto it.
  if (_priorInputCount == 0) grabOffset = object->Position() - finger;
  if (!PointerIsOnLayer(layers::kBoardCell)) object->SetPosition(finger + grabOffset);
  return true;
}

bool UiPanelZoom::Pinch(Vec2 first, Vec2 second) {
  const bool begins = _priorInputCount != 2;
  if (begins && !PointerIsOnLayer(layers::kBoardCell)) TwoPointCanMove = true;
  if (!TwoPointCanMove) return false;

  const float distance = glm::distance(first, second);
  // Fingers that began on one point give no length to compare with, so the start is taken again
  // until they part.
  if (begins || _touchLength == 0) {
    _touchScale = object->Scale().x;
    _touchLength = distance;
  }
  const Vec2 middle = (first + second) * 0.5f;
  // The panel's point under the middle, read before scaling. If scaling from 1 to 2 turns local x
  // 100 into 50 there, the shift is 2 * (50 - 100) = -100, which brings the same point back under
  // the fingers.
  const Vec2 held = object->ToLocal(middle);
  if (const auto scale = PinchedScale(_touchScale, _touchLength, distance, MinScale, MaxScale)) {
    object->SetScale(*scale);
  }

  const Vec2 middleInParent = object->Parent() ? object->Parent()->ToLocal(middle) : middle;
  // When a pinch begins, `priorMiddle` is still from an earlier one, so the first frame does not
  // pan.
  const Vec2 pan = begins ? Vec2() : middleInParent - priorMiddle;
  object->SetAnchoredPosition(object->AnchoredPosition() + object->Scale() * (object->ToLocal(middle) - held) + pan);
  priorMiddle = middleInParent;
  return true;
}

void UiPanelZoom::IsOutArea() {
  const Vec2 half = Screen::Size() * 0.5f;
  const Vec2 reach = half * object->Scale();
  const Vec2 position = object->Position();

  const float left = half.x + RectTransformExt::GetAnchoredPositionLeft(*object) - reach.x;
  const float right = reach.x + position.x - Screen::Width();
  const float top = half.y + RectTransformExt::GetAnchoredPositionTop(*object) - reach.y;
  const float bottom = reach.y + position.y - (reach.y - object->SizeDelta().y - half.y) / 2 - Screen::Height();
  // Only a gap counts: a positive left or top, a negative right or bottom. With right at -100 and
  // left below 0 the excess is -100, and subtracting it moves the panel 100 to the right.
  const Vec2 excess(std::max(left, 0.0f) + std::min(right, 0.0f), std::max(top, 0.0f) + std::min(bottom, 0.0f));
  object->SetAnchoredPosition(object->AnchoredPosition() - excess);
}

}  // namespace devava
