/*
 * Builds the `Shape` that an image draws from its fields, its object's rectangle and the reading
 * direction. Without a sprite, a fill from one side shortens the box itself. With one, the fill is
 * passed on as it is, and at most one of slicing, cropping and fitting applies, in that order.
 */
#include "engine/ui/image.h"

#include "engine/render/painter.h"
#include "engine/ui/mirror.h"

namespace devava::ui {
namespace {

// The smaller ratio wins, so neither side overflows: a 100 by 50 sprite in a 200 by 200 rectangle
// has ratios 2 and 4, and becomes 200 by 100 about the centre.
Rect FittedInside(const Rect& rect, Vec2 naturalSize) {
  const Vec2 fits = rect.Size() / naturalSize;
  const Vec2 half = naturalSize * std::min(fits.x, fits.y) * 0.5f;
  return {rect.Centre() - half, rect.Centre() + half};
}

/// A bar of plain colour grows instead of being cut off, so that both its ends stay round.
void GrowInsteadOfCutting(Shape& shape) {
  // A box 200 wide, filled to 0.25 from the left, misses 150, so its right edge moves in and 50
  // remain.
  const Vec2 missing = shape.rect.Size() * (1 - shape.fillAmount);
  if (shape.fill == Shape::Fill::FromLeft) shape.rect.max.x -= missing.x;
  if (shape.fill == Shape::Fill::FromRight) shape.rect.min.x += missing.x;
  if (shape.fill == Shape::Fill::FromBottom) shape.rect.max.y -= missing.y;
  if (shape.fill == Shape::Fill::FromTop) shape.rect.min.y += missing.y;
  // The rectangle is already shortened, so a side fill left in place would be applied twice. A
  // clockwise fill has changed nothing above and stays.
  if (shape.fill != Shape::Fill::Clockwise) shape.fill = Shape::Fill::Whole;
}

Shape::Fill InReadingDirection(Shape::Fill fill, bool mirrors) {
  if (!mirrors || !Mirror::RightToLeft()) return fill;
  if (fill == Shape::Fill::FromLeft) return Shape::Fill::FromRight;
  if (fill == Shape::Fill::FromRight) return Shape::Fill::FromLeft;
  return fill;
}

}  // namespace

void Image::SetNativeSize() {
  if (sprite) object->SetSize(sprite.size);
}

Shape Image::GetShape() const {
  Shape shape{.rect = object->LocalRect(),
              .color = DrawnColor(),
              .gradient = {tintTop, tintBottom, tintLeft, tintRight},
              .radius = radius,
              .outline = outline,
              .fill = InReadingDirection(fill, mirrors),
              .fillAmount = fill == Fill::Whole ? 1 : std::clamp(fillAmount, 0.0f, 1.0f),
              .shadow = shadow};
  if (!sprite) {
    GrowInsteadOfCutting(shape);
    return shape;
  }
  shape.texture = &sprite.texture;
  shape.uv = sprite.uv;
  shape.shareAtlas = true;
  // At least 1 on each axis, which keeps the divisions by it finite.
  const Vec2 natural = glm::max(sprite.size, 1.0f);
  if (border != Insets()) {
    // The same border twice, in units and as shares of the sprite: 10 of a width of 40 is 0.25.
    shape.slices = {
        border, {border.left / natural.x, border.bottom / natural.y, border.right / natural.x, border.top / natural.y}};
  } else if (cover) {
    shape.uv = CoveringPart(sprite.uv, natural, shape.rect.Size());
  } else if (keepAspect) {
    shape.rect = FittedInside(shape.rect, natural);
  }
  return shape;
}

void Image::Describe(Properties& properties) {
  Graphic::Describe(properties);
  properties.Add("sprite", sprite);
  properties.Add("border", border);
  properties.Add("keepAspect", keepAspect);
  properties.Add("cover", cover);
  properties.Add("fill", fill);
  properties.Add("fillAmount", fillAmount);
  properties.Add("mirrors", mirrors);
  properties.Add("radius", radius);
  properties.Add("outline", outline);
  properties.Add("tintTop", tintTop);
  properties.Add("tintBottom", tintBottom);
  properties.Add("tintLeft", tintLeft);
  properties.Add("tintRight", tintRight);
  properties.Add("shadow", shadow);
}

void Image::Draw(Painter& painter) { painter.DrawShape(object->WorldTransform(), GetShape()); }

}  // namespace devava::ui
