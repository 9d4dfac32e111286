#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

namespace devava {

/// A point or a size: x to the right, y up. `glm::length`, `glm::distance`, `glm::mix` and the rest apply.
using Vec2 = glm::vec2;

/// A rectangle along the axes.
struct Rect {
  Vec2 min;
  Vec2 max;

  Vec2 Size() const { return max - min; }
  float Width() const { return max.x - min.x; }
  float Height() const { return max.y - min.y; }
  Vec2 Centre() const { return (min + max) * 0.5f; }
  bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
  bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
  Rect Intersection(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
  bool Overlaps(const Rect& other) const { return !Intersection(other).IsEmpty(); }
  bool operator==(const Rect&) const = default;
};

/// Distances inwards from the four edges of a rectangle; negative ones reach outwards.
struct Insets {
  float left = 0;
  float bottom = 0;
  float right = 0;
  float top = 0;

  Rect Shrink(const Rect& rect) const { return {rect.min + Vec2(left, bottom), rect.max - Vec2(right, top)}; }
  bool operator==(const Insets&) const = default;
};

/// Channels from 0 to 1, alpha not premultiplied.
struct Color {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;

  static constexpr Color Hex(uint32_t rgb, float alpha = 1) {
    return {(rgb >> 16 & 255) / 255.0f, (rgb >> 8 & 255) / 255.0f, (rgb & 255) / 255.0f, alpha};
  }
  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

/// Linear interpolation; `t` is not clamped, and 1 gives exactly `to`.
inline float Lerp(float from, float to, float t) { return t == 1 ? to : from + (to - from) * t; }
inline Vec2 Lerp(Vec2 from, Vec2 to, float t) { return {Lerp(from.x, to.x, t), Lerp(from.y, to.y, t)}; }
inline Color Lerp(const Color& from, const Color& to, float t) {
  return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

/// The same direction, from 0 up to but not including 360.
inline float WrapDegrees(float degrees) {
  const float wrapped = degrees - 360 * std::floor(degrees / 360);
  return wrapped < 360 ? wrapped : 0;
}

/// The shorter turn from one angle to another, above -180 and up to 180.
inline float ShortestTurn(float from, float to) {
  const float turn = WrapDegrees(to - from);
  return turn > 180 ? turn - 360 : turn;
}

/// The scale of a pinch: the scale it began with, times how far the fingers have spread since they were
/// `startDistance` apart, held within `least` and `most`. None while the start distance is 0.
inline std::optional<float> PinchedScale(float startScale, float startDistance, float distance, float least,
                                         float most) {
  if (startDistance <= 0) return std::nullopt;
  return std::clamp(distance * startScale / startDistance, least, most);
}

/// The unit vector at an angle counter-clockwise from the x axis; exact at the quarter turns.
Vec2 Direction(float degrees);

/// A 2D transform: where the two axes and the origin end up.
struct Affine {
  Vec2 x{1, 0};
  Vec2 y{0, 1};
  Vec2 origin;

  static Affine Of(Vec2 position, float degrees, Vec2 scale);

  Vec2 Apply(Vec2 point) const { return origin + ApplyToVector(point); }
  Vec2 ApplyToVector(Vec2 v) const { return x * v.x + y * v.y; }
  /// The smallest rectangle along the axes that holds the transformed one.
  Rect Bounds(const Rect& rect) const;
  /// False when a scale of 0 has flattened the plane.
  bool IsInvertible() const { return std::abs(x.x * y.y - x.y * y.x) > 1e-12f; }
  /// The point that maps to `point`; (0, 0) when the transform is not invertible.
  Vec2 Unapply(Vec2 point) const;
  Affine operator*(const Affine& inner) const {
    return {ApplyToVector(inner.x), ApplyToVector(inner.y), Apply(inner.origin)};
  }
};

}  // namespace devava
