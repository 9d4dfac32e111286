#include "engine/render/screen.h"

#include "engine/render/renderer.h"

namespace devava {

Bitmap Screen::Capture(const Rect& area) {
  const Rect seen = area.Intersection(Bounds());
  if (seen.IsEmpty()) return {};
  // A size that is whole but for rounding must not lose a pixel.
  const Vec2 size = glm::floor(seen.Size() + 0.01f);
  const Vec2 corner = glm::min(glm::round(seen.min), Size() - size);
  return Renderer::Instance().Snapshot(Width()).Cropped(corner.x, corner.y, size.x, size.y);
}

}  // namespace devava
