#include "engine/ui/mirror.h"

#include <algorithm>

#include "engine/anim/animator.h"
#include "engine/core/singleton.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace devava::ui {
namespace {

/// Which way the game reads. It ends with the game, as a start in another language must not inherit it.
struct Reading : Singleton<Reading> {
  bool rightToLeft = false;
};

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

// The clips that move it, and what is below it, play mirrored too.
void MirrorPlacement(Object& child) {
  if (const Handle<Animator> animator = child.Get<Animator>()) animator->mirrored = true;
  Placement placement = child.GetPlacement();
  placement.anchorMin.x = 1 - child.AnchorMax().x;
  placement.anchorMax.x = 1 - child.AnchorMin().x;
  placement.pivot.x = 1 - placement.pivot.x;
  placement.anchoredPosition.x = -placement.anchoredPosition.x;
  placement.angle = -placement.angle;
  child.SetPlacement(placement);
}

// What reads by side in an object itself: its text's alignment, and a shade that fades across.
void MirrorGraphics(Object& object) {
  if (const Handle<Text> text = object.Get<Text>()) text->align = Mirrored(text->align);
  if (const Handle<Image> image = object.Get<Image>()) std::swap(image->tintLeft, image->tintRight);
}

// Every level below, down to objects that carry a mirror of their own, which mirror what is below them as they wake.
void MirrorBelow(Object& object, const std::vector<Handle<Object>>& keep) {
  for (const Handle<Object>& child : object.Children()) {
    if (std::ranges::find(keep, child) != keep.end()) continue;
    const Handle<Mirror> own = child->Get<Mirror>();
    // A part that has moved over by itself lies on its side already.
    if (!own || !own->movedOver) MirrorPlacement(*child);
    if (own) own->movedOver = true;
    MirrorGraphics(*child);
    if (!own) MirrorBelow(*child, {});
  }
}

}  // namespace

void Mirror::SetRightToLeft(bool on) { Reading::Instance().rightToLeft = on; }
bool Mirror::RightToLeft() { return Reading::Existing() && Reading::Existing()->rightToLeft; }

float Mirror::Along(const Object& part, float distance) { return part.AnchorMin().x > 0.5f ? -distance : distance; }

void Mirror::Describe(Properties& properties) {
  Component::Describe(properties);
  properties.Add("turnsOver", turnsOver);
  properties.Add("movesOver", movesOver);
  properties.Add("keep", keep);
  properties.Add("mirrored", mirrored);
  properties.Add("movedOver", movedOver);
}

void Mirror::OnWake() {
  // A copy of a mirrored object is mirrored already.
  if (!RightToLeft() || mirrored) return;
  mirrored = true;
  if (movesOver && !movedOver) MirrorPlacement(*object);
  if (movesOver) movedOver = true;
  // Its own clips move what is below it, which now lies mirrored.
  if (const Handle<Animator> animator = object->Get<Animator>()) animator->mirrored = true;
  MirrorBelow(*object, keep);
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
