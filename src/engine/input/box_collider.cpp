/*
 * Keeps the woken boxes, answers point queries and raises trigger events. `UpdateTriggers` takes a
 * snapshot of the boxes and stops if it equals the previous one; otherwise it finds the overlaps,
 * and `Report` compares them with what each listening box last stored in `touching`. Point queries
 * test the box in its object's space, whereas triggers compare upright world bounds.
 */
#include "engine/input/box_collider.h"

#include "engine/core/singleton.h"

namespace devava {

/// Every box that has woken.
class Colliders : public Singleton<Colliders> {
 public:
  void UpdateTriggers() {
    // Destroyed boxes read null and must go before `Listens` dereferences them.
    std::erase(all, nullptr);
    if (std::ranges::none_of(all, Listens)) return previous.clear();
    std::vector<Body> bodies;
    bodies.reserve(all.size());
    for (BoxCollider* box : all) {
      // A box that is not running gets an empty rectangle, which overlaps nothing, so its earlier
      // overlaps end.
      bodies.push_back({box, box->IsRunning() ? box->WorldBounds() : Rect(), box->isTrigger, Listens(box)});
    }
    if (bodies == previous) return;

    const auto overlaps = FindOverlaps(bodies);
    // Stored before any callback runs, so that what callbacks move or disable shows up as a
    // difference next time.
    previous = bodies;
    for (size_t i = 0; i < bodies.size(); ++i) {
      if (!bodies[i].listens) continue;
      std::vector<Handle<BoxCollider>> others;
      for (const size_t other : overlaps[i]) others.push_back(bodies[other].box);
      Report(bodies[i].box, others);
    }
  }

  std::vector<Handle<BoxCollider>> all;

 private:
  struct Body {
    Handle<BoxCollider> box;
    Rect bounds;
    bool isTrigger;
    bool listens;

    bool operator==(const Body&) const = default;
  };

  static bool Listens(const BoxCollider* box) {
    return !box->onTriggerEnter.IsEmpty() || !box->onTriggerExit.IsEmpty();
  }

  /// For each listening body, the indices of those that it overlaps, ascending. A sweep from left to right.
  static std::vector<std::vector<size_t>> FindOverlaps(const std::vector<Body>& bodies) {
    // Starts inside out, so that the first listening body sets all four sides. Boxes outside the
    // combined area are left out of the sweep.
    Rect watched{Vec2(INFINITY), Vec2(-INFINITY)};
    for (const Body& body : bodies) {
      if (body.listens) watched = {glm::min(watched.min, body.bounds.min), glm::max(watched.max, body.bounds.max)};
    }
    std::vector<size_t> order(bodies.size());
    std::iota(order.begin(), order.end(), 0);
    std::erase_if(order, [&](size_t i) { return !bodies[i].bounds.Overlaps(watched); });
    std::ranges::sort(order, {}, [&](size_t i) { return bodies[i].bounds.min.x; });

    std::vector<std::vector<size_t>> overlaps(bodies.size());
    for (auto left = order.begin(); left != order.end(); ++left) {
      const Body& a = bodies[*left];
      // The order is by left edge: if `a` ends at x = 10, the first box that starts at 10 or
      // beyond ends the search, since all later ones start no further left.
      for (auto right = left + 1; right != order.end() && bodies[*right].bounds.min.x < a.bounds.max.x; ++right) {
        const Body& b = bodies[*right];
        if (!(a.listens || b.listens) || !(a.isTrigger || b.isTrigger) || !a.bounds.Overlaps(b.bounds)) continue;
        if (a.listens) overlaps[*left].push_back(*right);
        if (b.listens) overlaps[*right].push_back(*left);
      }
    }
    // Back to ascending indices, so that the order of events does not depend on where the boxes
    // stand.
    for (auto& indices : overlaps) std::ranges::sort(indices);
    return overlaps;
  }

  static void Report(Handle<BoxCollider> box, const std::vector<Handle<BoxCollider>>& now) {
    if (!box) return;
    // With A and B before and B and C now, A's exit is raised first, then C's enter. A callback
    // may destroy either box, hence the checks of the handles before each event.
    const auto before = std::exchange(box->touching, now);
    for (const Handle<BoxCollider>& other : before) {
      if (box && std::ranges::find(now, other) == now.end()) box->onTriggerExit.Raise(other);
    }
    for (const Handle<BoxCollider>& other : now) {
      if (box && other && std::ranges::find(before, other) == before.end()) box->onTriggerEnter.Raise(other);
    }
  }

  /// While nothing differs from the last frame there is nothing to report.
  std::vector<Body> previous;
};

Rect BoxCollider::LocalBox() const {
  // A size of (4, 2) gives (-2, -1) to (2, 1) before the offset is added.
  const Rect box = size == Vec2(0) ? object->LocalRect() : Rect{size * -0.5f, size * 0.5f};
  return {box.min + offset, box.max + offset};
}

bool BoxCollider::Contains(Vec2 world) const {
  const Affine& transform = object->WorldTransform();
  // `Unapply` answers (0, 0) for a flattened transform, which could lie inside the box, so
  // invertibility is tested first.
  return transform.IsInvertible() && LocalBox().Contains(transform.Unapply(world));
}

void BoxCollider::Describe(Properties& properties) {
  properties.Add("size", size);
  properties.Add("offset", offset);
  properties.Add("isTrigger", isTrigger);
}

void BoxCollider::OnWake() { Colliders::Instance().all.push_back(this); }

std::vector<Handle<BoxCollider>> CollidersAt(Vec2 point, std::optional<int> layer) {
  std::vector<Handle<BoxCollider>> found;
  for (BoxCollider* box : Colliders::Instance().all) {
    // The list may hold null for a destroyed box until the next `UpdateTriggers`.
    if (box && box->IsRunning() && (!layer || box->object->layer == *layer) && box->Contains(point)) {
      found.push_back(box);
    }
  }
  return found;
}

void UpdateTriggers() { Colliders::Instance().UpdateTriggers(); }

}  // namespace devava
