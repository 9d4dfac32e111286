#pragma once

#include <vector>

#include "engine/input/box_collider.h"
#include "engine/input/pointer_event.h"
#include "ui_kit/cell_drag.h"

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
class MyDrag : public CellDrag {
 public:
  void Describe(Properties& properties) override { properties.Add("panel", panel); }

 protected:
  Handle<Object> Moved() const override { return object; }
  Handle<Object> Holder() const override { return panel; }
  Handle<Object> Grown() const override { return object->ChildAt(0); }
  Handle<Object> DropCell(const PointerEvent& event, Vec2& at) const override;
  float GlideSeconds() const override { return 0.5f; }

 private:
  /// Holds the card while it is dragged.
  Handle<Object> panel;
};

}  // namespace devava
