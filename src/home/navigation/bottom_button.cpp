/*
 * Gives a bar button its normal, pressed or selected look. SetSelected sets the look at rest, and
 * the pointer changes the icon only while the button is not selected.
 */
#include "home/navigation/bottom_button.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace devava {

void BottomButton::Describe(Properties& properties) {
  properties.Add("normal", mSpriteNormal);
  properties.Add("pressed", mSpritePressed);
  properties.Add("selected", mSpriteSelected);
}

void BottomButton::SetSelected(bool selected) {
  isselect = selected;
  Child<ui::Text>("Text")->color = SharedColour(selected ? "accent" : "ink");
  ShowSprite(selected ? mSpriteSelected : mSpriteNormal);
}

void BottomButton::OnPointerEnter(const PointerEvent&) {
  // A selected button keeps its icon, so moving the pointer across it cannot hide the selection.
  if (!isselect) ShowSprite(mSpritePressed);
}

void BottomButton::OnPointerExit(const PointerEvent&) {
  if (!isselect) ShowSprite(mSpriteNormal);
}

void BottomButton::ShowSprite(const Sprite& sprite) { Child<ui::Image>("Icon")->sprite = sprite; }

}  // namespace devava
