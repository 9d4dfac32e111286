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

 private:
  std::optional<DateTime> virtualStart;
  double setAt = 0;
};

}  // namespace devava
