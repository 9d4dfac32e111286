/*
 * Cuts a texture window down to a box's proportions.
 */
#include "engine/render/shape.h"

namespace devava {

Rect CoveringPart(const Rect& uv, Vec2 window, Vec2 box) {
  if (window.x <= 0 || window.y <= 0 || box.x <= 0 || box.y <= 0) return uv;
  const Vec2 stretch = box / window;
  // Window 200 by 100, box 100 by 100: stretch is (0.5, 1), which keeps the middle half of the
  // width.
  const Vec2 half = uv.Size() * stretch / std::max(stretch.x, stretch.y) * 0.5f;
  return {uv.Centre() - half, uv.Centre() + half};
}

}  // namespace devava
