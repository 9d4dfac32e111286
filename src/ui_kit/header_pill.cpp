/*
 * Keeps a shared list of the enabled header pills, and lets a panel's balance lay itself over the
 * newest one that still takes up room. Enabling puts a pill at the end of the list and disabling
 * removes it, so a search from the back finds the latest. The two objects may have different
 * parents, so the follower compares and places in world units.
 */
#include "ui_kit/header_pill.h"

#include <algorithm>
#include <vector>

#include "engine/core/singleton.h"

namespace devava {
namespace {

// The tolerance lets the follower skip a frame in which only rounding has moved an edge.
bool Near(const Rect& a, const Rect& b) {
  const Vec2 low = glm::abs(a.min - b.min), high = glm::abs(a.max - b.max);
  return std::max({low.x, low.y, high.x, high.y}) < 0.01f;
}

/// The pills on the screen, in the order in which they were shown.
struct ShownPills : Singleton<ShownPills> {
  std::vector<Handle<HeaderPill>> pills;
};

}  // namespace

Handle<HeaderPill> HeaderPill::Showing() {
  auto& shown = ShownPills::Instance().pills;
  std::erase_if(shown, [](const Handle<HeaderPill>& pill) { return !pill; });
  for (auto pill = shown.rbegin(); pill != shown.rend(); ++pill) {
    if ((*pill)->IsRunning() && !(*pill)->object->WorldBounds().IsEmpty()) return *pill;
  }
  return nullptr;
}

void HeaderPill::OnEnable() {
  auto& shown = ShownPills::Instance().pills;
  std::erase(shown, Handle<HeaderPill>(this));
  shown.push_back(this);
}

void HeaderPill::OnDisable() {
  // A pill that goes with the application must not make the list again.
  if (ShownPills* shown = ShownPills::Existing()) std::erase(shown->pills, Handle<HeaderPill>(this));
}

Rect OnHeaderPill::Area() const {
  const Handle<HeaderPill> pill = HeaderPill::Showing();
  return (pill ? pill->object : object)->WorldBounds();
}

void OnHeaderPill::OnLayout() {
  const Handle<HeaderPill> pill = HeaderPill::Showing();
  const Handle<Object> parent = object->Parent();
  if (!pill || !parent || !parent->WorldTransform().IsInvertible()) return;
  const Rect target = pill->object->WorldBounds();
  if (Near(object->WorldBounds(), target)) return;
  const Vec2 low = parent->ToLocal(target.min), high = parent->ToLocal(target.max);
  // The size is in the parent's units, and a parent with a negative scale would swap the corners,
  // hence the absolute value.
  object->SetSize(glm::abs(high - low));
  // The position is that of the pivot: a target from x 100 to 180 with pivot 0.25 gives 120.
  object->SetPosition(target.min + object->Pivot() * target.Size());
}

}  // namespace devava
