#pragma once

#include <vector>

#include "engine/core/math.h"

namespace devava {

/// The line of every seam, in cells: x runs along the side from 0 to 1, y away from it towards the tab's tip. It is
/// symmetric about x = 0.5, and fine enough to be drawn with straight strokes.
inline std::vector<Vec2> TabOutline() {
  constexpr int kStepsPerCurve = 12;
  const Vec2 curves[][4] = {{{0.36f, 0}, {0.44f, 0}, {0.44f, 0.05f}, {0.415f, 0.085f}},
                            {{0.415f, 0.085f}, {0.34f, 0.19f}, {0.41f, 0.255f}, {0.5f, 0.255f}}};
  std::vector<Vec2> points{{0, 0}, curves[0][0]};
  for (const auto& [a, b, c, d] : curves) {
    for (int step = 1; step <= kStepsPerCurve; ++step) {
      const float t = static_cast<float>(step) / kStepsPerCurve;
      const float s = 1 - t;
      points.push_back(s * s * s * a + 3 * s * s * t * b + 3 * s * t * t * c + t * t * t * d);
    }
  }
  for (size_t i = points.size() - 1; i-- > 0;) points.push_back({1 - points[i].x, points[i].y});
  return points;
}

}  // namespace devava
