#pragma once

#include "engine/scene/object.h"

/// The edges of an object's rectangle in anchored coordinates, from its anchored position, size delta, pivot and own
/// scale.
namespace devava::RectTransformExt {

inline float GetAnchoredPositionLeft(const Object& object) {
  return object.AnchoredPosition().x - object.SizeDelta().x * object.Pivot().x * object.Scale().x;
}

inline float GetAnchoredPositionRight(const Object& object) {
  return object.AnchoredPosition().x + object.Scale().x * (object.SizeDelta().x * (1 - object.Pivot().x));
}

inline float GetAnchoredPositionBottom(const Object& object) {
  return object.AnchoredPosition().y - object.SizeDelta().y * object.Pivot().y * object.Scale().y;
}

inline float GetAnchoredPositionTop(const Object& object) {
  return object.AnchoredPosition().y + object.Scale().y * (object.SizeDelta().y * (1 - object.Pivot().y));
}

/// The four edges as one rectangle.
inline Rect GetAnchoredEdge(const Object& object) {
  return {{GetAnchoredPositionLeft(object), GetAnchoredPositionBottom(object)},
          {GetAnchoredPositionRight(object), GetAnchoredPositionTop(object)}};
}

}  // namespace devava::RectTransformExt
