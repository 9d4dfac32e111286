/*
 * Turns a held press into one OnLongPress by comparing the time since pointer down with the
 * threshold on each update until release.
 */
#include "board/pieces/long_point.h"

#include "engine/core/time.h"

namespace devava {

void LongPoint::OnPointerDown(const PointerEvent&) {
  pending = true;
  timePressStarted = Time::Now();
}

void LongPoint::OnPointerUp(const PointerEvent&) {
  pending = false;
  OnLongPressUp();
}

void LongPoint::OnUpdate() {
  if (!pending || Time::Now() - timePressStarted <= durationThreshold) return;
  pending = false;
  OnLongPress();
}

}  // namespace devava
