/*
 * Walks each canvas's objects depth first and carries fade and clip along in the painter's state.
 * Paint and PaintBelow save that state before they narrow it and restore it afterwards, so
 * siblings start out equal. An object draws itself first, then its children under its clip and
 * mask, then its DrawAfterChildren calls, which the clip and mask no longer touch.
 */
#include "engine/render/scene_painting.h"

#include "engine/render/painter.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/image_mask.h"
#include "engine/ui/rect_clip.h"

namespace devava {
namespace {

/// The running components of an object that change how others are painted, in whatever order they were added.
struct Modifiers {
  explicit Modifiers(const Object& object) {
    for (const auto& owned : object.OwnedComponents()) {
      const Component& component = *owned;
      if (!component.IsRunning()) continue;
      // This runs for every component in every frame, where a dynamic_cast would cost more than the painting.
      const std::type_info* type = &typeid(component);
      // Groups multiply, so 0.5 and 0.5 on one object give 0.25, while a later clip or mask
      // replaces an earlier one. The comparison is by exact type: a class derived from one of
      // these three would not match.
      if (type == &typeid(ui::CanvasGroup)) alpha *= static_cast<const ui::CanvasGroup&>(component).alpha;
      if (type == &typeid(ui::RectClip)) clip = static_cast<const ui::RectClip*>(&component);
      if (type == &typeid(ui::ImageMask)) mask = static_cast<const ui::ImageMask*>(&component);
    }
    if (mask) maskImage = object.Get<ui::Image>();
    // A stopped image counts as none, and PaintBelow then masks with the object's own rectangle.
    if (maskImage && !maskImage->IsRunning()) maskImage = nullptr;
  }

  float alpha = 1;
  const ui::RectClip* clip = nullptr;
  const ui::ImageMask* mask = nullptr;
  const ui::Image* maskImage = nullptr;
};

class Walk {
 public:
  explicit Walk(Painter& painter) : painter(painter) {
    for (const ui::Canvas* canvas : ui::Canvas::InDrawOrder()) canvases.push_back(canvas->object);
  }

  void PaintAll() {
    const Painter::State whole = painter.GetState();
    for (const Object* canvas : canvases) {
      // A nested canvas escapes the clips above it, but not the groups.
      const Object* outermost = canvas;
      // PaintChildren leaves nested canvases out, so the fades of the objects above have to be
      // gathered here. The canvas's own group is not among them, as Paint applies it.
      for (const Object* above = canvas->Parent(); above; above = above->Parent()) {
        painter.Fade(Modifiers(*above).alpha);
        if (IsCanvas(above)) outermost = above;
      }
      painter.SetCanvasScale(outermost->WorldScale().x);
      Paint(*canvas);
      painter.Restore(whole);
    }
  }

 private:
  bool IsCanvas(const Object* object) const { return std::ranges::find(canvases, object) != canvases.end(); }

  void Paint(const Object& object) {
    const Modifiers modifiers(object);
    const Painter::State outer = painter.GetState();
    painter.Fade(modifiers.alpha);
    if (!painter.IsBlind()) {
      // With showImage off, the image that shapes the mask is not drawn itself, though PaintBelow
      // still takes its shape.
      Call(&Component::Draw, object, modifiers.mask && !modifiers.mask->showImage ? modifiers.maskImage : nullptr);
      if (object.ChildCount() > 0) PaintBelow(object, modifiers);
      Call(&Component::DrawAfterChildren, object);
    }
    painter.Restore(outer);
  }

  void Call(void (Component::*draw)(Painter&), const Object& object, const Component* except = nullptr) {
    for (const auto& component : object.OwnedComponents()) {
      if (!component->IsRunning() || component.get() == except) continue;
      // An exception ends the draw of this component alone. Because it stops here, the restores
      // and the EndMask further up still run.
      try {
        (*component.*draw)(painter);
      } catch (...) {
        ReportEscapedException(component.get());
      }
    }
  }

  void PaintBelow(const Object& object, const Modifiers& modifiers) {
    const Painter::State outer = painter.GetState();
    if (modifiers.clip) painter.Clip(modifiers.clip->Area());
    if (modifiers.mask) {
      PaintMasked(object, modifiers.maskImage ? modifiers.maskImage->GetShape() : Shape{.rect = object.LocalRect()});
    } else {
      PaintChildren(object);
    }
    painter.Restore(outer);
  }

  void PaintMasked(const Object& object, const Shape& shape) {
    const Affine& transform = object.WorldTransform();
    // Returning without painting the children is right here, as nothing shows outside a mask.
    if (shape.rect.IsEmpty() || !painter.Shows(transform, shape.rect)) return;
    const Rect bounds = transform.Bounds(shape.rect);
    // An untextured, square-cornered, wholly filled box whose x axis is not tilted masks just as a
    // clip does, so BeginMask and EndMask can be spared.
    const bool plainBox = !shape.texture && shape.radius <= 0 && shape.outline <= 0 && transform.x.y == 0 &&
                          shape.fill == Shape::Fill::Whole && shape.gradient == Gradient();
    if (plainBox) {
      painter.Clip(bounds);
      return PaintChildren(object);
    }
    constexpr float kRoomForFringe = 4;
    // The clip is wider than the mask by 4 on each side, so bounds from 100 to 200 clip from 96 to
    // 204 and the mask's edge is not cut. PaintBelow undoes it.
    painter.Clip({bounds.min - kRoomForFringe, bounds.max + kRoomForFringe});
    if (painter.IsBlind()) return;
    painter.BeginMask();
    PaintChildren(object);
    painter.EndMask(transform, shape);
  }

  void PaintChildren(const Object& object) {
    if (painter.IsBlind()) return;
    for (const auto& child : object.OwnedChildren()) {
      // A nested canvas has its own turn in PaintAll; without this test it would be painted twice.
      if (child->IsActive() && !IsCanvas(child.get())) Paint(*child);
    }
  }

  Painter& painter;
  std::vector<const Object*> canvases;
};

}  // namespace

void PaintCanvases(Painter& painter) { Walk(painter).PaintAll(); }

}  // namespace devava
