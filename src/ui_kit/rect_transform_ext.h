#pragma once

#include "engine/scene/object.h"

namespace devava::RectTransformExt {

/// The object's left, bottom, right and top edge in anchored coordinates, from its size delta and its own scale.
inline Rect GetAnchoredEdge(const Object& object) {
  const Vec2 size = object.SizeDelta() * object.Scale();
  const Vec2 min = object.AnchoredPosition() - size * object.Pivot();
  return {min, min + size};
}

}  // namespace devava::RectTransformExt
