#pragma once

#include "engine/input/pointer_event.h"
#include "engine/render/bitmap.h"
#include "engine/scene/component.h"

namespace devava {

/// A prototype's piece: it cuts its own picture, and its parent is what is dragged, turned by a tap and dropped onto a
/// board cell.
class MyDrag_Clip : public Component,
                    public IPointerDown,
                    public IDrag,
                    public IPointerUp,
                    public IEndDrag,
                    public IPointerEnter,
                    public IPointerExit {
 public:
  /// Shows the picture from `offset` on, through the mask enlarged by `maskScale`.
  void SetSprite(Vec2 maskScale, const Bitmap& picture, const Bitmap& mask, glm::ivec2 offset);
  void SetParentPos(Vec2 position) { object->Parent()->SetLocalPosition(position); }

  void OnPointerDown(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent&) override;
  void OnEndDrag(const PointerEvent& event) override;
  void OnPointerEnter(const PointerEvent&) override { object->SetScale(1.1f); }
  void OnPointerExit(const PointerEvent&) override { object->SetScale(1); }

 private:
  Vec2 tmpOffset;
  bool needRoutation = false;
};

}  // namespace devava
