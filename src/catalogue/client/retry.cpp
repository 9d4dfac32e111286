#include "catalogue/client/retry.h"

#include <algorithm>
#include <cmath>

#include "engine/core/random.h"

namespace devava {

double Backoff::Wait(int failures) const {
  const double grown = first * std::pow(growth, std::clamp(failures, 0, std::max(longest, 0)));
  return grown + (jitterTo > jitterFrom ? Random::Real(jitterFrom, jitterTo) : jitterFrom);
}

Routine RetryWithBackoff(Backoff backoff, std::function<bool()> attempt, int tries, int failedBefore) {
  for (int failed = 0; failed < tries; ++failed) {
    if (attempt()) co_return;
    co_await Seconds(backoff.Wait(failedBefore + failed));
  }
}

}  // namespace devava
