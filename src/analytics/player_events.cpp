/*
 * Reports the app's opening and the puzzle progress, using settings that are reached through one
 * shared set of sources. `Install` puts that set in a singleton and `Sources` lends a pointer to
 * it, or null, so installation has to come before the events that need it. The events look the set
 * up at each call and keep nothing themselves.
 */
#include <optional>

#include <fmt/format.h>

#include "analytics/analytic_sources.h"
#include "analytics/fields.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/singleton.h"

// The events that read the player's settings.

namespace devava {

using namespace analytic;

namespace {

struct Installed : Singleton<Installed> {
  std::optional<AnalyticSources> sources;
};

}  // namespace

void analytic::Install(AnalyticSources sources) { Installed::Instance().sources = std::move(sources); }

const AnalyticSources* analytic::Sources() {
  // Null covers two cases: no singleton yet, and a singleton that holds no sources.
  const Installed* installed = Installed::Existing();
  return installed && installed->sources ? &*installed->sources : nullptr;
}

void Analytic::Open_APP() {
  const AnalyticSources* sources = analytic::Sources();
  if (!sources) return logging::Fault("Open_APP: the analytics have no player settings to read the first start from");
  if (sources->isFirstOpen()) {
    AppFirstOpen();
    sources->markOpened();
  }
  AppOpen();
}

void Analytic::ReportProgress(int percent, Text sid, Text time, bool isfirst) {
  Send(fmt::format("game_progress{}", percent), {{"sid", sid}, {"playtime", time}});
  // Missing sources cost only the second event: at 50 percent "game_progress50" has already gone
  // out, and "game1_progress50" needs the install day.
  if (!isfirst) return;
  const AnalyticSources* sources = analytic::Sources();
  if (!sources)
    return logging::Fault("ReportProgress: the analytics have no player settings to read the install day from");
  const TimeSpan installed = Clock::Now() - sources->installDay();
  Send(fmt::format("game1_progress{}", percent),
       {{"sid", sid}, {"time", Dec1(installed.TotalMinutes())}, {"playtime", time}});
}

}  // namespace devava
