/*
 * Compares the clock at each frame with the frame before, and raises the day and hour events on a
 * change.
 */
#include "app/time_manager.h"

#include "engine/core/clock.h"

namespace devava {

void TimeManager::OnWake() {
  RegisterInstance();
  onDayChange_Pause.Clear();
  onHourChange_Pause.Clear();
}

void TimeManager::OnUpdate() {
  const DateTime now = Clock::Now();
  const DateTime before = std::exchange(LastTime, now);
  const bool otherDay = before.Date() != now.Date();
  if (otherDay) onDayChange_Pause.Raise();
  // The day counts too, since 10:00 on another day has the same hour.
  if (otherDay || before.Hour() != now.Hour()) onHourChange_Pause.Raise();
}

}  // namespace devava
