/*
 * Turns a placement, which is relative to the parent, into a size and a world transform. The
 * setters build a changed copy of the placement and hand it to SetPlacement, which marks the
 * object and everything below it stale. Recompute rebuilds the cached geometry from the parent's.
 */
#include "engine/scene/component.h"

namespace devava {

void Object::Invalidate() {
  // A stale object's descendants are all stale already.
  if (std::exchange(stale, true)) return;
  for (const auto& child : children) child->Invalidate();
}

void Object::Recompute() const {
  const Vec2 parentSize = parent ? parent->Size() : Vec2();
  const Affine local = Affine::Of(LocalPosition(), placement.angle, placement.scale);
  // The delta adds to the parent's share between the anchors: under a parent 800 wide, anchors 0
  // and 1 with a delta of -40 give 760, while equal anchors leave just the delta.
  geometry.size = parentSize * (placement.anchorMax - placement.anchorMin) + placement.sizeDelta;
  geometry.world = parent ? parent->WorldTransform() * local : local;
  stale = false;
}

Vec2 Object::AnchorPoint() const {
  if (!parent) return {};
  // The pivot picks a point between the anchors, and the result counts from the parent's own
  // pivot. Both anchors at 1, in a parent 800 wide with pivot 0.5, give 800 * (1 - 0.5) = 400.
  const Vec2 share = placement.anchorMin + (placement.anchorMax - placement.anchorMin) * placement.pivot;
  return parent->Size() * (share - parent->placement.pivot);
}

void Object::SetPlacement(const Placement& newPlacement) {
  if (placement == newPlacement) return;
  placement = newPlacement;
  placement.angle = WrapDegrees(placement.angle);
  Invalidate();
}

namespace {

template <class T>
Placement With(Placement placement, T Placement::*field, T value) {
  placement.*field = value;
  return placement;
}

Placement WithOffsets(Placement placement, Vec2 min, Vec2 max) {
  placement.sizeDelta = max - min;
  // The inverse of OffsetMin and OffsetMax: edges 10 and 110 with pivot 0.5 give a delta of 100
  // and a position of 60, and 60 - 100 * 0.5 is 10 again.
  placement.anchoredPosition = min + placement.sizeDelta * placement.pivot;
  return placement;
}

}  // namespace

void Object::SetAnchors(Vec2 min, Vec2 max) {
  SetPlacement(With(With(placement, &Placement::anchorMin, min), &Placement::anchorMax, max));
}

void Object::SetPivot(Vec2 pivot) { SetPlacement(With(placement, &Placement::pivot, pivot)); }

void Object::SetAnchoredPosition(Vec2 position) {
  SetPlacement(With(placement, &Placement::anchoredPosition, position));
}

void Object::SetSizeDelta(Vec2 sizeDelta) { SetPlacement(With(placement, &Placement::sizeDelta, sizeDelta)); }

void Object::SetScale(Vec2 scale) { SetPlacement(With(placement, &Placement::scale, scale)); }

void Object::SetAngle(float degrees) { SetPlacement(With(placement, &Placement::angle, degrees)); }

Vec2 Object::OffsetMin() const { return placement.anchoredPosition - placement.sizeDelta * placement.pivot; }

Vec2 Object::OffsetMax() const { return OffsetMin() + placement.sizeDelta; }

void Object::SetOffsetMin(Vec2 offset) { SetPlacement(WithOffsets(placement, offset, OffsetMax())); }

void Object::SetOffsetMax(Vec2 offset) { SetPlacement(WithOffsets(placement, OffsetMin(), offset)); }

void Object::Stretch(const Insets& insets) {
  SetAnchors({0, 0}, {1, 1});
  SetPlacement(WithOffsets(placement, {insets.left, insets.bottom}, {-insets.right, -insets.top}));
}

void Object::SetSize(Vec2 size) {
  // Solves Recompute's size for the delta, using the parent's present size. Between spread
  // anchors, a later resize of the parent still changes this object.
  SetSizeDelta(size - (parent ? parent->Size() : Vec2()) * (placement.anchorMax - placement.anchorMin));
}

Vec2 Object::LocalPosition() const { return AnchorPoint() + placement.anchoredPosition; }

void Object::SetLocalPosition(Vec2 position) { SetAnchoredPosition(position - AnchorPoint()); }

void Object::SetPosition(Vec2 position) {
  // Without a parent, or under one whose transform has no inverse, the call changes nothing.
  if (parent && parent->WorldTransform().IsInvertible()) SetLocalPosition(parent->ToLocal(position));
}

Vec2 Object::WorldScale() const { return parent ? parent->WorldScale() * placement.scale : placement.scale; }

float Object::WorldAngle() const { return parent ? WrapDegrees(parent->WorldAngle() + placement.angle) : 0; }

}  // namespace devava
