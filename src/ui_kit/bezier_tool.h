#pragma once

#include <vector>

#include "engine/core/math.h"

/// Quadratic and cubic Bézier curves. A path holds `count` points at even steps of t, without the start point.
namespace devava::BezierTool {

inline Vec2 Bezier2(Vec2 start, Vec2 control, Vec2 end, float t) {
  return Lerp(Lerp(start, control, t), Lerp(control, end, t), t);
}

inline Vec2 Bezier3(Vec2 start, Vec2 control1, Vec2 control2, Vec2 end, float t) {
  return Lerp(Bezier2(start, control1, control2, t), Bezier2(control1, control2, end, t), t);
}

template <class Curve>
std::vector<Vec2> Sample(int count, Curve curve) {
  std::vector<Vec2> points;
  for (int i = 1; i <= count; ++i) points.push_back(curve(static_cast<float>(i) / count));
  return points;
}

inline std::vector<Vec2> Bezier2Path(int count, Vec2 start, Vec2 control, Vec2 end) {
  return Sample(count, [&](float t) { return Bezier2(start, control, end, t); });
}

inline std::vector<Vec2> Bezier3Path(int count, Vec2 start, Vec2 control1, Vec2 control2, Vec2 end) {
  return Sample(count, [&](float t) { return Bezier3(start, control1, control2, end, t); });
}

}  // namespace devava::BezierTool
