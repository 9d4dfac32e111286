#pragma once

#include "engine/input/pointer_event.h"
#include "engine/scene/component.h"

namespace devava {

/// What a card that is dragged onto a board cell does, whichever part of it moves: the moved object keeps the point
/// where the finger took it, goes into its holder while dragged, and glides onto the cell that `DropCell` names; the
/// grown object swells while the finger is on the card. A press that never became a drag is a tap.
class CellDrag : public Component,
                 public IPointerDown,
                 public IDrag,
                 public IPointerUp,
                 public IEndDrag,
                 public IPointerEnter,
                 public IPointerExit {
 public:
  void OnPointerDown(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
  void OnPointerEnter(const PointerEvent&) override { Grown()->SetScale(kGrown); }
  void OnPointerExit(const PointerEvent&) override { Grown()->SetScale(1); }

 protected:
  static constexpr float kGrown = 1.1f;

  /// What the finger moves.
  virtual Handle<Object> Moved() const = 0;
  /// What it moves into while dragged; null leaves it where it is.
  virtual Handle<Object> Holder() const = 0;
  virtual Handle<Object> Grown() const = 0;
  /// The cell that a drag ending here drops onto, or null; `at` is where on it the moved object glides to.
  virtual Handle<Object> DropCell(const PointerEvent& event, Vec2& at) const = 0;
  virtual float GlideSeconds() const = 0;
  virtual void OnTap() {}

 private:
  Vec2 offset;
  bool dragged = false;
};

}  // namespace devava
