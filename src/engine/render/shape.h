#pragma once

#include <optional>

#include "engine/render/material.h"
#include "engine/render/shadow.h"

namespace devava {

/// Colours at the four edges of a box, which fade into one another across it.
struct Gradient {
  Color top = kWhite, bottom = kWhite, left = kWhite, right = kWhite;

  bool operator==(const Gradient&) const = default;
};

/// A box to paint, described for one call of the `Painter`. What it points at need only outlast that call.
struct Shape {
  enum class Fill { Whole, FromLeft, FromRight, FromBottom, FromTop, Clockwise };

  /// Borders that are not stretched: their widths in the box, and as fractions of the shown window of the texture.
  struct Slices {
    Insets inBox;
    Insets inWindow;
  };

  Rect rect;
  Color color = kWhite;
  /// Multiplied into the colour.
  Gradient gradient;

  /// Null, or none, for plain colour.
  const Texture* texture = nullptr;
  Rect uv{{0, 0}, {1, 1}};
  /// Lets a small texture be drawn from the atlas. `uv` must then stay within 0 to 1.
  bool shareAtlas = false;
  const Material* material = nullptr;

  float radius = 0;
  float outline = 0;
  /// A sliced box has neither round corners nor an outline.
  std::optional<Slices> slices;
  Fill fill = Fill::Whole;
  float fillAmount = 1;
  Shadow shadow;
};

/// The part of `uv`, about its centre, that has the box's shape, for a window of `window` pixels: drawn over the box,
/// it covers it without stretching, and what would run past is cut off. `uv` itself when either is empty.
Rect CoveringPart(const Rect& uv, Vec2 window, Vec2 box);

}  // namespace devava
