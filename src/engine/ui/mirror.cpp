#include "engine/ui/mirror.h"

#include <algorithm>

#include "engine/ui/text.h"

namespace devava::ui {
namespace {

bool rightToLeft = false;

Text::Align Mirrored(Text::Align align) {
  using enum Text::Align;
  switch (align) {
    case TopLeft: return TopRight;
    case TopRight: return TopLeft;
    case Left: return Right;
    case Right: return Left;
    case BottomLeft: return BottomRight;
    case BottomRight: return BottomLeft;
    default: return align;
  }
}

void MirrorTexts(Object& object) {
  for (const Handle<Object>& below : object.Descendants(Inactive::Include)) {
    if (const Handle<Text> text = below->Get<Text>()) text->align = Mirrored(text->align);
  }
}

}  // namespace

void Mirror::SetRightToLeft(bool on) { rightToLeft = on; }
bool Mirror::RightToLeft() { return rightToLeft; }

void Mirror::Describe(Properties& properties) {
  Component::Describe(properties);
  properties.Add("turnsOver", turnsOver);
  properties.Add("keep", keep);
}

void Mirror::OnWake() {
  if (!rightToLeft) return;
  for (const Handle<Object>& child : object->Children()) {
    if (std::ranges::find(keep, child) != keep.end()) continue;
    Placement placement = child->GetPlacement();
    placement.anchorMin.x = 1 - child->AnchorMax().x;
    placement.anchorMax.x = 1 - child->AnchorMin().x;
    placement.pivot.x = 1 - placement.pivot.x;
    placement.anchoredPosition.x = -placement.anchoredPosition.x;
    placement.angle = -placement.angle;
    child->SetPlacement(placement);
    MirrorTexts(*child);
  }
  if (turnsOver) {
    // About its centre, so that it stays where it was laid out.
    Placement placement = object->GetPlacement();
    placement.anchoredPosition.x += (0.5f - placement.pivot.x) * object->Width() * placement.scale.x;
    placement.pivot.x = 0.5f;
    placement.scale.x = -placement.scale.x;
    object->SetPlacement(placement);
  }
}

}  // namespace devava::ui
