#pragma once

#include "engine/render/material.h"
#include "engine/ui/graphic.h"

namespace devava::ui {

/// A window of a texture, drawn through a material of its own. With no texture it is a box of its colour.
class RawImage : public Graphic {
 public:
  void Describe(Properties& properties) override;
  void Draw(Painter& painter) override;

  Texture texture;
  /// The part of the texture that is shown; beyond 0 to 1 the texture's edge is repeated.
  Rect uv{{0, 0}, {1, 1}};
  /// Crops the window about its centre to the rectangle's shape instead of stretching it.
  bool cover = false;
  Material material;
  /// Rounds the corners; it is limited to half the shorter side.
  float radius = 0;
  Shadow shadow;
};

}  // namespace devava::ui
