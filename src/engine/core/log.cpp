/*
 * Sends each line to the current redirect or, without one, to standard error, and keeps the count
 * of faults. A fault counts wherever its line goes.
 */
#include "engine/core/log.h"

#include <utility>

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_sinks.h>

namespace devava::logging {
namespace {

int faultCount = 0;
Redirect::Sink redirected;

spdlog::logger MakeLogger() {
  spdlog::logger logger("devava", std::make_shared<spdlog::sinks::stderr_sink_mt>());
  logger.set_pattern("%l: %v");
  return logger;
}

}  // namespace

void Write(Level level, std::string_view line) {
  if (redirected) return redirected(level, line);
  static spdlog::logger logger = MakeLogger();
  // Indexed by the value of Level, so the order must match that enum.
  constexpr spdlog::level::level_enum kLevels[] = {spdlog::level::info, spdlog::level::warn, spdlog::level::err};
  logger.log(kLevels[static_cast<int>(level)], spdlog::string_view_t(line.data(), line.size()));
}

void Fault(std::string_view line) {
  ++faultCount;
  Write(Level::Error, line);
}

int FaultCount() { return faultCount; }
void ResetFaultCount() { faultCount = 0; }

Redirect::Redirect(Sink sink) : previous(std::exchange(redirected, std::move(sink))) {}
// Puts back the sink that was there before, so nested redirects must end in the reverse order of
// their making.
Redirect::~Redirect() { redirected = std::move(previous); }

}  // namespace devava::logging
