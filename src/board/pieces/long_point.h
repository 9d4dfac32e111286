#pragma once

#include "engine/input/pointer_event.h"
#include "engine/scene/component.h"

namespace devava {

/// Detects a long press on its object.
class LongPoint : public Component, public IPointerDown, public IPointerUp, public IPointerExit {
 public:
  static constexpr float durationThreshold = 0.5f;

  /// Cancels the long press of the current press.
  void SetNotCanDo() { pending = false; }

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnPointerExit(const PointerEvent& event) override { OnPointerUp(event); }

  Action OnLongPress;
  /// Runs whenever the finger lifts or leaves, after a long press or not.
  Action OnLongPressUp;

 protected:
  void OnUpdate() override;

 private:
  bool pending = false;
  double timePressStarted = 0;
};

}  // namespace devava
