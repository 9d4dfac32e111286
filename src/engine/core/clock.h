#pragma once

#include <optional>

#include "engine/core/date_time.h"
#include "engine/core/singleton.h"

namespace devava {

/// The device's calendar clock.
class Clock : public Singleton<Clock> {
 public:
  /// Local wall-clock time.
  static DateTime Now();
  static DateTime UtcNow();
  static DateTime ToUtc(DateTime local);

  /// From this call on the clock is virtual: it reads `local` now, moves with unscaled frame time, and is in UTC.
  static void Set(DateTime local);

  /// Seconds on a clock that only goes forward, for elapsed times and cool-downs, which the calendar must not move
  /// back: the unscaled time of the frame loop. `Set` leaves it alone, and it stands still during a frame.
  static double Steady();

 private:
  std::optional<DateTime> virtualStart;
  double setAt = 0;
};

}  // namespace devava
