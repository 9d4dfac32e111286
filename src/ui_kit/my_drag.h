#pragma once

#include <vector>

#include "engine/input/box_collider.h"
#include "engine/input/pointer_event.h"

namespace devava {

/// Beside a trigger box: remembers the first five board cells that it has met, and the nearest of them.
class coll : public Component {
 public:
  /// Null until a cell has been met.
  Handle<BoxCollider> collider2D_close;
  /// The position of the cell that was met last.
  Vec2 stoppos;

 protected:
  void OnWake() override;

 private:
  void Meet(Handle<BoxCollider> other);

  std::vector<Handle<BoxCollider>> collider2D_list;
};

/// A card that is dragged, and dropped onto the cell that its tracker has found. The tracker is the `coll` on the
/// first child of its first child.
class MyDrag : public Component,
               public IPointerDown,
               public IDrag,
               public IPointerUp,
               public IEndDrag,
               public IPointerEnter,
               public IPointerExit {
 public:
  void Describe(Properties& properties) override { properties.Add("panel", panel); }

  void OnPointerDown(const PointerEvent& event) override { offset = object->Position() - event.position; }
  void OnDrag(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent&) override { offset = {}; }
  void OnEndDrag(const PointerEvent&) override;
  void OnPointerEnter(const PointerEvent&) override { object->ChildAt(0)->SetScale(1.1f); }
  void OnPointerExit(const PointerEvent&) override { object->ChildAt(0)->SetScale(1); }

 private:
  /// Holds the card while it is dragged.
  Handle<Object> panel;
  Vec2 offset;
  bool begindrag = false;
};

}  // namespace devava
