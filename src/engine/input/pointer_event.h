#pragma once

#include "engine/scene/object.h"

namespace devava {

/// One finger's gesture so far. Positions are on the logical screen.
struct PointerEvent {
  int touchId = 0;
  Vec2 position;
  /// Since the last frame.
  Vec2 delta;
  Vec2 pressPosition;
  /// The topmost hit under the finger now.
  Handle<Object> hit;
  /// The objects that got the press and get the drag.
  Handle<Object> pressed;
  Handle<Object> dragged;
  bool dragging = false;
};

// A component receives an event by deriving from its interface. An event bubbles from the hit to the nearest object
// with a running component that handles it, and every such component of that object gets it. Enter and exit reach
// every ancestor that handles them. At release the order is drop, end-drag, up, click, exit.

#define DEVAVA_POINTER_HANDLER(Interface, Operation)       \
  class Interface {                                        \
   public:                                                 \
    virtual void Operation(const PointerEvent& event) = 0; \
                                                           \
   protected:                                              \
    ~Interface() = default;                                \
  }

DEVAVA_POINTER_HANDLER(IPointerEnter, OnPointerEnter);
DEVAVA_POINTER_HANDLER(IPointerExit, OnPointerExit);
DEVAVA_POINTER_HANDLER(IPointerDown, OnPointerDown);
DEVAVA_POINTER_HANDLER(IPointerUp, OnPointerUp);
DEVAVA_POINTER_HANDLER(IPointerClick, OnPointerClick);
/// Sent at the press to the object that would get the drag.
DEVAVA_POINTER_HANDLER(IPotentialDrag, OnPotentialDrag);
DEVAVA_POINTER_HANDLER(IBeginDrag, OnBeginDrag);
DEVAVA_POINTER_HANDLER(IDrag, OnDrag);
DEVAVA_POINTER_HANDLER(IEndDrag, OnEndDrag);
DEVAVA_POINTER_HANDLER(IDrop, OnDrop);
DEVAVA_POINTER_HANDLER(ISelect, OnSelect);
DEVAVA_POINTER_HANDLER(IDeselect, OnDeselect);

#undef DEVAVA_POINTER_HANDLER

/// The wheel bubbles from the hit until a component takes it. If none does, it pinches.
class IWheel {
 public:
  /// Positive notches are away from the user. False passes them on.
  virtual bool OnWheel(float notches) = 0;

 protected:
  ~IWheel() = default;
};

}  // namespace devava
