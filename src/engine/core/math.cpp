/*
 * Builds 2D transforms from position, angle and scale, and applies them to bounds and, backwards,
 * to points.
 */
#include "engine/core/math.h"

#include <numbers>

namespace devava {

Vec2 Direction(float degrees) {
  const float wrapped = WrapDegrees(degrees);
  // Quarter turns get exact values, as the cosine of a rounded pi / 2 is not quite 0.
  if (wrapped == 0) return {1, 0};
  if (wrapped == 90) return {0, 1};
  if (wrapped == 180) return {-1, 0};
  if (wrapped == 270) return {0, -1};
  const float radians = wrapped * std::numbers::pi_v<float> / 180;
  return {std::cos(radians), std::sin(radians)};
}

Affine Affine::Of(Vec2 position, float degrees, Vec2 scale) {
  const Vec2 along = Direction(degrees);
  return {along * scale.x, Vec2(-along.y, along.x) * scale.y, position};
}

Rect Affine::Bounds(const Rect& rect) const {
  const Vec2 centre = Apply(rect.Centre());
  // Half the box's size after the transform: 4 by 2 turned by 90 degrees reaches 1 across and 2
  // up.
  const Vec2 reach = (glm::abs(x * rect.Width()) + glm::abs(y * rect.Height())) * 0.5f;
  return {centre - reach, centre + reach};
}

Vec2 Affine::Unapply(Vec2 point) const {
  if (!IsInvertible()) return {};
  const Vec2 p = point - origin;
  return Vec2(p.x * y.y - p.y * y.x, p.y * x.x - p.x * x.y) / (x.x * y.y - x.y * y.x);
}

}  // namespace devava
