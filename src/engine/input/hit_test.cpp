/*
 * Finds the objects under a screen point by walking each canvas's tree in draw order, parents
 * before children. Hits are collected in that order and reversed at the end, so the canvas drawn
 * last comes first. An object counts when its own rectangle holds the point, a running graphic on
 * it takes hits and nothing shields it. A walk can run once, as its list is moved out, so each
 * query builds a new one.
 */
#include "engine/input/hit_test.h"

#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image_mask.h"
#include "engine/ui/rect_clip.h"

namespace devava {
namespace {

template <class T, class Test>
bool HasRunning(const Object& object, Test test) {
  return std::ranges::any_of(object.OwnedComponents(), [&](const auto& component) {
    const auto* match = dynamic_cast<const T*>(component.get());
    return match && match->IsRunning() && test(*match);
  });
}

/// Few rectangles hold any one point, so the walk tests rectangles alone and leaves components to those that do.
class HitWalk {
 public:
  explicit HitWalk(Vec2 point) : point(point) {
    for (const ui::Canvas* canvas : ui::Canvas::InDrawOrder()) canvases.push_back(canvas->object);
  }

  std::vector<Hit> Run() {
    for (Object* canvas : canvases) Visit(*canvas, *canvas);
    std::ranges::reverse(hits);
    return std::move(hits);
  }

 private:
  void Visit(Object& object, const Object& canvas) {
    if (object.Contains(point) && TakesHits(object) && !IsShielded(object, canvas)) {
      hits.push_back({&object, object.layer});
    }
    for (const auto& child : object.OwnedChildren()) {
      // A child is visited even where its parent misses the point, since it may stick out. A
      // nested canvas is skipped because Run visits it at its own place in the draw order.
      if (child->IsActive() && std::ranges::find(canvases, child.get()) == canvases.end()) Visit(*child, canvas);
    }
  }

  static bool TakesHits(const Object& object) {
    return HasRunning<ui::Graphic>(object, [](const auto& graphic) { return graphic.takesHits; });
  }

  /// Groups reach into a nested canvas; clips and masks do not.
  bool IsShielded(const Object& object, const Object& canvas) const {
    bool inCanvas = true;
    for (const Object* above = &object; above; above = above->Parent()) {
      if (HasRunning<ui::CanvasGroup>(*above, [](const auto& group) { return !group.takesHits; })) return true;
      if (inCanvas && above != &object && CutsOff(*above)) return true;
      // Cleared only after the canvas itself has been checked, so a clip on the canvas still cuts
      // off its contents.
      inCanvas &= above != &canvas;
    }
    return false;
  }

  bool CutsOff(const Object& object) const {
    return HasRunning<ui::RectClip>(object, [&](const auto& clip) { return !clip.Area().Contains(point); }) ||
           HasRunning<ui::ImageMask>(object, [&](const auto&) { return !object.Contains(point); });
  }

  Vec2 point;
  std::vector<Object*> canvases;
  std::vector<Hit> hits;
};

}  // namespace

std::vector<Hit> HitTest(Vec2 point) { return HitWalk(point).Run(); }

Handle<Object> TopmostHit(Vec2 point) {
  const std::vector<Hit> hits = HitTest(point);
  return hits.empty() ? Handle<Object>() : hits.front().object;
}

}  // namespace devava
