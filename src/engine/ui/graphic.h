#pragma once

#include "engine/render/shadow.h"
#include "engine/scene/component.h"

namespace devava::ui {

/// Base of what is drawn and can be hit. Its public fields can simply be assigned; the next frame shows them.
class Graphic : public Component {
 public:
  void SetAlpha(float alpha) { color.a = alpha; }
  void Describe(Properties& properties) override;

  Color color = kWhite;
  /// Whether the object's rectangle is hit while this is enabled, whatever its alpha.
  bool takesHits = true;
  /// Multiplied into `color` when drawing. A button shows its state with it.
  Color stateTint = kWhite;

 protected:
  Color DrawnColor() const { return color * stateTint; }
};

using devava::Shadow;

}  // namespace devava::ui
