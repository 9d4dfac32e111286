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

/// How far the ink of laid-out lines reaches above and below their baselines, in pixels; negative for ink that lies
/// wholly on the other side.
struct InkExtent {
  float above = 0;
  float below = 0;
};

}  // namespace devava
