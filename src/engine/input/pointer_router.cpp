/*
 * Turns each frame of a touch into pointer events for the components under it. Route updates the
 * finger's gesture, hit-tests its position, and then sends enter and exit, followed by press, drag
 * or release as the phase demands. The gesture lives from the first touch until its release has
 * been sent, and remembers who was pressed, dragged and entered. The wheel needs no gesture: it
 * climbs from the hit until a component takes it.
 */
#include "engine/input/pointer_router.h"

#include "engine/input/hit_test.h"
#include "engine/scene/component.h"

namespace devava {
namespace {

/// The nearest object at or above `from` with a running component of any of these interfaces.
template <class... Interfaces>
Handle<Object> Nearest(Handle<Object> from) {
  const auto handles = [](const auto& component) {
    return component->IsRunning() && (dynamic_cast<Interfaces*>(component.get()) || ...);
  };
  while (from && std::ranges::none_of(from->OwnedComponents(), handles)) from = from->Parent();
  return from;
}

/// The target need not be active: an object that was hidden in mid-gesture still hears how the gesture ends.
template <class Interface>
void Send(Handle<Object> target, void (Interface::*operation)(const PointerEvent&), const PointerEvent& event) {
  if (!target) return;
  for (const Handle<Component>& component : target->GetAll<Component>()) {
    // A null pointer stays null through the cast, so `handler` has to be tested before the
    // component is used.
    auto* handler = dynamic_cast<Interface*>(component.Pointer());
    if (handler && component->IsEnabled()) Guarded(component, [&] { (handler->*operation)(event); });
  }
}

}  // namespace

void PointerRouter::Route(const Touch& touch) {
  Gesture& gesture = gestures[touch.id];
  PointerEvent& event = gesture.event;
  event.touchId = touch.id;
  event.position = touch.position;
  event.delta = touch.delta;
  if (touch.phase == TouchPhase::Began) event.pressPosition = touch.position;
  // Looked up again even for a resting finger, as objects may move under it.
  event.hit = TopmostHit(touch.position);

  MoveOver(gesture, event.hit);
  if (touch.phase == TouchPhase::Began) return Press(gesture);
  // Runs before the release is handled, so a last jump beyond the threshold still becomes a drag
  // and not a click.
  if (touch.delta != Vec2(0)) Drag(event);
  if (touch.phase != TouchPhase::Ended) return;
  Release(gesture);
  gestures.erase(touch.id);
}

bool PointerRouter::RouteWheel(Vec2 point, float notches) {
  // A handler may destroy the object it runs on, so the handle is tested again before the climb
  // goes on.
  for (Handle<Object> object = TopmostHit(point); object; object = object ? object->Parent() : nullptr) {
    for (const Handle<Component>& component : object->GetAll<Component>()) {
      auto* handler = dynamic_cast<IWheel*>(component.Pointer());
      bool taken = false;
      if (handler && component->IsRunning()) Guarded(component, [&] { taken = handler->OnWheel(notches); });
      if (taken) return true;
    }
  }
  return false;
}

const PointerEvent* PointerRouter::GestureOf(int touchId) const {
  const auto found = gestures.find(touchId);
  return found == gestures.end() ? nullptr : &found->second.event;
}

void PointerRouter::Press(Gesture& gesture) {
  // Every target is chosen before any handler runs, as a handler may move the hit elsewhere in the tree.
  PointerEvent& event = gesture.event;
  event.pressed = Nearest<IPointerDown, IPointerUp>(event.hit);
  event.dragged = Nearest<IBeginDrag, IDrag, IEndDrag>(event.hit);
  gesture.clickable = Nearest<IPointerClick>(event.hit);
  // An object that handles only clicks is still recorded as pressed, though it gets no down event.
  if (!event.pressed) event.pressed = gesture.clickable;

  Select(event);
  Send(event.pressed, &IPointerDown::OnPointerDown, event);
  Send(event.dragged, &IPotentialDrag::OnPotentialDrag, event);
}

void PointerRouter::Select(const PointerEvent& event) {
  const Handle<Object> chosen = Nearest<ISelect, IDeselect>(event.hit);
  if (chosen == selected) return;
  // `selected` changes before any handler runs, so Selected() already gives the new object during
  // OnDeselect. A press on nothing selectable just deselects.
  Send(std::exchange(selected, chosen), &IDeselect::OnDeselect, event);
  Send(chosen, &ISelect::OnSelect, event);
}

void PointerRouter::Drag(PointerEvent& event) {
  if (!event.dragged) return;
  if (!event.dragging) {
    // Measured straight from the press, not along the path. From (0, 0), a finger at (6, 8) is
    // exactly 10 away and starts the drag; at (6, 7) it does not. Once begun, the drag goes on
    // even if the finger returns.
    if (glm::distance(event.position, event.pressPosition) < kDragThreshold) return;
    event.dragging = true;
    Send(event.dragged, &IBeginDrag::OnBeginDrag, event);
  }
  Send(event.dragged, &IDrag::OnDrag, event);
}

void PointerRouter::Release(Gesture& gesture) {
  const PointerEvent& event = gesture.event;
  // Settled before any handler can change the tree. Without a drag target `dragging` stays false,
  // so a finger may wander and still click if it lifts over the same clickable object.
  const bool clicks = !event.dragging && Nearest<IPointerClick>(event.hit) == gesture.clickable;
  if (event.dragging) {
    Send(Nearest<IDrop>(event.hit), &IDrop::OnDrop, event);
    Send(event.dragged, &IEndDrag::OnEndDrag, event);
  }
  Send(event.pressed, &IPointerUp::OnPointerUp, event);
  if (clicks) Send(gesture.clickable, &IPointerClick::OnPointerClick, event);
  MoveOver(gesture, nullptr);
}

void PointerRouter::MoveOver(Gesture& gesture, Handle<Object> hit) {
  std::vector<Handle<Object>> now;
  for (; hit; hit = hit->Parent()) now.push_back(hit);
  // Only the difference between the two chains is told. When the hit moves from one child to its
  // sibling, the first gets an exit and the second an enter, while their shared ancestors hear
  // nothing.
  const auto before = std::exchange(gesture.entered, now);
  for (const Handle<Object>& object : before) {
    if (std::ranges::find(now, object) == now.end()) Send(object, &IPointerExit::OnPointerExit, gesture.event);
  }
  for (const Handle<Object>& object : now) {
    if (std::ranges::find(before, object) == before.end()) Send(object, &IPointerEnter::OnPointerEnter, gesture.event);
  }
}

}  // namespace devava
