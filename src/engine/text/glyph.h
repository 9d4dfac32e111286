#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

#include "engine/core/math.h"

namespace devava {

struct GlyphId {
  uint8_t font = 0;
  uint32_t index = 0;
};

/// Which way a paragraph reads where it holds words of either direction, as Arabic with a Latin name: the way of its
/// first letter that has one, or the way that is set.
enum class TextDirection : uint8_t { Auto, LeftToRight, RightToLeft };

/// A glyph of a laid-out text.
struct PlacedGlyph {
  GlyphId id;
  /// Where the first character that it stands for begins in the text, in bytes.
  size_t offset = 0;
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
