#pragma once

#include "engine/scene/component.h"

namespace devava::ui {

/// What lies below this object is drawn and hit only inside its rectangle.
class RectClip final : public Component {
 public:
  /// On the screen.
  Rect Area() const { return object->WorldTransform().Bounds(padding.Shrink(object->LocalRect())); }

  void Describe(Properties& properties) override;

  /// Negative padding widens the clip.
  Insets padding;
};

}  // namespace devava::ui
