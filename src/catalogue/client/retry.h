#pragma once

#include <functional>
#include <limits>

#include "engine/core/routine.h"

namespace devava {

/// How long to wait before trying again something that the network has not given yet. After the first failed try
/// the wait is `first` seconds; each later failure multiplies it by `growth`, up to `longest` times, so that even a
/// page left open for days waits a finite time. A random part drawn from `jitterFrom` to `jitterTo` comes on top;
/// with no range, nothing is drawn.
///
///     Backoff{.first = 1, .jitterFrom = 1, .jitterTo = 5}  // 2 to 6 s, then 3 to 7, then 5 to 9
struct Backoff {
  double first = 1;
  double growth = 2;
  int longest = 64;
  float jitterFrom = 0;
  float jitterTo = 0;

  /// The wait that follows failed try number `failures`, counted from 0.
  double Wait(int failures) const;
};

inline constexpr int kUntilDone = std::numeric_limits<int>::max();

/// Runs `attempt` until it says it is done. After each failed try it waits by `backoff` and tries again; after
/// `tries` failed tries it stops, once their last wait is over. `failedBefore` continues a count of failures that
/// outlives one retry, such as a page's that goes on growing when the page opens again. An attempt that ends the
/// life of the retry's owner must say it is done.
Routine RetryWithBackoff(Backoff backoff, std::function<bool()> attempt, int tries = kUntilDone, int failedBefore = 0);

}  // namespace devava
