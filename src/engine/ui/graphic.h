#pragma once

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
};

/// A soft shadow under a box.
struct Shadow {
  Vec2 offset;
  float blur = 0;
  Color color = kClear;
};

/// "x y blur colour [alpha]"
void ParseValue(std::string_view text, Shadow& value);

}  // namespace devava::ui
