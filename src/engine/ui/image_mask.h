#pragma once

#include "engine/scene/component.h"

namespace devava::ui {

/// What lies below this object is drawn only where the object's `Image` is opaque, and hit only inside its rectangle.
/// For one picture with round corners, the picture's own `radius` is cheaper.
class ImageMask final : public Component {
 public:
  void Describe(Properties& properties) override;

  /// Whether the image itself is drawn too.
  bool showImage = true;
};

}  // namespace devava::ui
