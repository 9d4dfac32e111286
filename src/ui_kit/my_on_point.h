/*
 * Turns the engine's pointer interfaces into callbacks that can be assigned one by one. Each
 * override hands its event to the handler of the same kind, and the events that end or leave
 * something can go on to one shared `outAction`. A drag mark, set and cleared by the events
 * themselves, decides whether a click gets through.
 */
#pragma once

#include "engine/input/pointer_event.h"
#include "engine/scene/component.h"

namespace devava {

/// Relays its object's pointer events to callbacks that a screen assigns. As it handles every event, none bubbles past
/// it: `point->clickAction = {this, [this](const PointerEvent&) { Open(); }};`
class MyOnPoint : public Component,
                  public IPointerClick,
                  public IPointerEnter,
                  public IPointerExit,
                  public IPointerDown,
                  public IPointerUp,
                  public IBeginDrag,
                  public IDrag,
                  public IEndDrag,
                  public IDrop,
                  public ISelect,
                  public IDeselect {
 public:
  using Handler = Callback<const PointerEvent&>;

  /// `action` follows exit, up, drop, deselect and end-drag; drag and click too if asked.
  void SetOutAction(bool afterDrag, bool afterClick, Handler action);

  // A setter replaces the earlier handler and does not add to it. Assigning the public field
  // directly has the same effect.
  void SetClickAction(Handler action) { clickAction = std::move(action); }
  void SetEnterAction(Handler action) { enterAction = std::move(action); }
  void SetExitAction(Handler action) { exitAction = std::move(action); }
  void SetDownAction(Handler action) { downAction = std::move(action); }
  void SetUpAction(Handler action) { upAction = std::move(action); }
  void SetBeginDragAction(Handler action) { beginDragAction = std::move(action); }
  void SetDragAction(Handler action) { dragAction = std::move(action); }
  void SetEndDragAction(Handler action) { endDragAction = std::move(action); }
  void SetDropAction(Handler action) { dropAction = std::move(action); }
  void SetSelectAction(Handler action) { selectAction = std::move(action); }
  void SetDeselectAction(Handler action) { deselectAction = std::move(action); }

  void OnPointerClick(const PointerEvent& event) override;
  void OnPointerEnter(const PointerEvent& event) override { enterAction(event); }
  // With `thenOut` left at its default, the shared action follows here whatever the two flags say.
  void OnPointerExit(const PointerEvent& event) override { Relay(exitAction, event); }
  void OnPointerDown(const PointerEvent& event) override { downAction(event); }
  void OnPointerUp(const PointerEvent& event) override { Relay(upAction, event); }
  // Does not mark a drag: that waits for the first `OnDrag`, so a begin alone does not swallow a
  // click.
  void OnBeginDrag(const PointerEvent& event) override { beginDragAction(event); }
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
  void OnDrop(const PointerEvent& event) override { Relay(dropAction, event); }
  void OnSelect(const PointerEvent& event) override { selectAction(event); }
  void OnDeselect(const PointerEvent& event) override;

  Handler clickAction, enterAction, exitAction, downAction, upAction;
  Handler beginDragAction, dragAction, endDragAction, dropAction;
  Handler selectAction, deselectAction;
  // Assigning this directly leaves both flags as they were, so drag and click stay out unless
  // `SetOutAction` has asked for them.
  Handler outAction;
  bool isDrag = false;

 private:
  // Runs `own` first, so the shared action sees whatever state that handler has left.
  void Relay(const Handler& own, const PointerEvent& event, bool thenOut = true);

  bool OutHaveDrag = false;
  bool OutHaveClick = false;
};

}  // namespace devava
