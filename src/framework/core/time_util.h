#pragma once

#include <cmath>
#include <cstdint>

#include "engine/core/clock.h"

/// Unix time, rounded to the nearest; halves go to the even neighbour.
namespace devava::zorvan::TimeUtil {

inline TimeSpan SinceEpoch() { return Clock::UtcNow() - DateTime::UnixEpoch(); }
inline int64_t TimeSeconds() { return std::llrint(SinceEpoch().TotalSeconds()); }
inline int64_t TimeMilliseconds() { return std::llrint(SinceEpoch().TotalMilliseconds()); }

}  // namespace devava::zorvan::TimeUtil
