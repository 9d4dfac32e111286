#pragma once

#include "engine/input/pointer_event.h"
#include "engine/render/bitmap.h"
#include "ui_kit/cell_drag.h"

namespace devava {

/// A prototype's piece: it cuts its own picture, and its parent is what is dragged, turned by a tap and dropped onto a
/// board cell.
class MyDrag_Clip : public CellDrag {
 public:
  /// Shows the picture from `offset` on, through the mask enlarged by `maskScale`.
  void SetSprite(Vec2 maskScale, const Bitmap& picture, const Bitmap& mask, glm::ivec2 offset);
  void SetParentPos(Vec2 position) { object->Parent()->SetLocalPosition(position); }

 protected:
  Handle<Object> Moved() const override { return object->Parent(); }
  Handle<Object> Holder() const override { return InScene("ScalePanel"); }
  Handle<Object> Grown() const override { return object; }
  /// The topmost board cell under the finger, where something else lies too.
  Handle<Object> DropCell(const PointerEvent& event, Vec2& at) const override;
  float GlideSeconds() const override;
  /// A tap turns the piece a quarter.
  void OnTap() override;
};

}  // namespace devava
