#include "engine/core/clock.h"

#include <chrono>
#include <ctime>

#include "engine/core/time.h"

namespace devava {
namespace {

/// How far local time is ahead of UTC at that moment.
TimeSpan ZoneOffset(DateTime utc) {
  const std::time_t seconds = (utc - DateTime::UnixEpoch()).ticks / TimeSpan::kTicksPerSecond;
  std::tm local{};
  localtime_r(&seconds, &local);
  return TimeSpan::FromSeconds(local.tm_gmtoff);
}

}  // namespace

DateTime Clock::Now() {
  const DateTime utc = UtcNow();
  return Instance().virtualStart ? utc : utc + ZoneOffset(utc);
}

DateTime Clock::UtcNow() {
  if (const auto& start = Instance().virtualStart) return start->AddSeconds(Time::UnscaledNow() - Instance().setAt);
  using Ticks = std::chrono::duration<int64_t, std::ratio<1, TimeSpan::kTicksPerSecond>>;
  const auto sinceEpoch = std::chrono::duration_cast<Ticks>(std::chrono::system_clock::now().time_since_epoch());
  return DateTime::UnixEpoch() + TimeSpan{sinceEpoch.count()};
}

DateTime Clock::ToUtc(DateTime local) {
  if (Instance().virtualStart) return local;
  // The offset belongs to the UTC moment, so a first guess finds the right side of a change to summer time.
  return local - ZoneOffset(local - ZoneOffset(local));
}

double Clock::Steady() { return Time::UnscaledNow(); }

void Clock::Set(DateTime local) {
  Instance().virtualStart = local;
  Instance().setAt = Time::UnscaledNow();
}

}  // namespace devava
