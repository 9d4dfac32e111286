#pragma once

#include "engine/input/pointer_event.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace devava {

/// The look of one button of the bottom bar: the sprite of its child "Icon" and the colour of its child "Text".
class BottomButton : public Component, public IPointerEnter, public IPointerExit {
 public:
  void SetSelected(bool selected);

  void OnPointerEnter(const PointerEvent&) override;
  void OnPointerExit(const PointerEvent&) override;
  /// `normal`, `pressed`, `selected`
  void Describe(Properties& properties) override;

 private:
  void ShowSprite(const Sprite& sprite);

  Sprite mSpriteNormal, mSpritePressed, mSpriteSelected;
  bool isselect = false;
};

}  // namespace devava
