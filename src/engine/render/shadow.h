#pragma once

#include <string_view>

#include "engine/core/math.h"

namespace devava {

/// A soft shadow under a box.
struct Shadow {
  Vec2 offset;
  /// How far it fades to either side of the box's edge.
  float blur = 0;
  Color color = kClear;
};

/// "x y blur colour [alpha]"; empty for none.
void ParseValue(std::string_view text, Shadow& value);

}  // namespace devava
