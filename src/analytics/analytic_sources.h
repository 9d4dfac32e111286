#pragma once

#include <array>
#include <functional>
#include <string_view>

#include "engine/core/date_time.h"

namespace devava {

/// What some events read from the rooms above analytics: the player's first start and day of installation, and the
/// day that a daily picture stands for. The services install it as they start (`ConnectAnalytics`), for the rest of
/// the run. Without it, `Open_APP` and the very first game's progress count a fault, and every picture reads
/// as no daily one.
struct AnalyticSources {
  /// Whether this installation has not been started before.
  std::function<bool()> isFirstOpen;
  /// Records that it has.
  std::function<void()> markOpened;
  std::function<DateTime()> installDay;
  /// Year, month and day; all 0 for a picture that is no daily one.
  std::function<std::array<int, 3>(std::string_view sid)> dailyDate;
};

namespace analytic {

/// Replaces what was installed before.
void Install(AnalyticSources sources);
/// Null when nothing is installed.
const AnalyticSources* Sources();

}  // namespace analytic
}  // namespace devava
