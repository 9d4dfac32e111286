#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/math.h"

namespace devava {

struct GlyphId {
  uint8_t font = 0;
  uint32_t index = 0;
};

/// A glyph of a laid-out text.
struct PlacedGlyph {
  GlyphId id;
  /// Its origin on the baseline.
  Vec2 pen;
  float size = 0;
  /// Set by a colour tag.
  std::optional<Color> color;
};

}  // namespace devava
