#pragma once

#include "engine/render/shape.h"
#include "engine/render/sprite.h"
#include "engine/ui/graphic.h"

namespace devava::ui {

/// A sprite, or without one a box of plain colour. Boxes, pills, discs, rings, cards and scrims need no art.
class Image : public Graphic {
 public:
  using Fill = Shape::Fill;

  /// Gives the object the sprite's natural size.
  void SetNativeSize();
  /// What is drawn, in the object's own space.
  Shape GetShape() const;

  void Describe(Properties& properties) override;
  void Draw(Painter& painter) override;

  Sprite sprite;
  /// Nine-slice borders, in the sprite's natural units.
  Insets border;
  /// Fits the sprite inside the rectangle instead of stretching it.
  bool keepAspect = false;
  /// Crops the sprite about its centre to the rectangle's shape instead of stretching it; before `keepAspect`.
  bool cover = false;
  Fill fill = Fill::Whole;
  float fillAmount = 1;
  /// A fill from one side starts from the other in a right-to-left language, as a progress bar reads.
  bool mirrors = true;

  /// Rounds the corners, of a sprite too; it is limited to half the shorter side.
  float radius = 0;
  /// Above 0, a box is only an outline this wide.
  float outline = 0;
  /// Multiplied into the colour, fading from the top edge to the bottom, and from the left edge to the right.
  Color tintTop = kWhite, tintBottom = kWhite, tintLeft = kWhite, tintRight = kWhite;
  Shadow shadow;
};

}  // namespace devava::ui
