/*
 * Reports the opening of the app and the progress of a puzzle, with the help of the stored
 * first-open flag and install day.
 */
#include <fmt/format.h>

#include "analytics/fields.h"
#include "config/player_configuration.h"
#include "engine/core/clock.h"

// The events that read the player's settings.

namespace devava {

using namespace analytic;

void Analytic::Open_APP() {
  auto& firstOpen = PlayerConfiguration::Instance().FirstOpen;
  // The flag goes from 0 to 1 here, so later opens report AppOpen alone.
  if (firstOpen.Get() == 0) {
    AppFirstOpen();
    firstOpen.Set(1);
  }
  AppOpen();
}

// A percent of 50 sends game_progress50 and, if isfirst is set, also game1_progress50 with the
// minutes since installation.
void Analytic::ReportProgress(int percent, Text sid, Text time, bool isfirst) {
  Send(fmt::format("game_progress{}", percent), {{"sid", sid}, {"playtime", time}});
  if (!isfirst) return;
  const TimeSpan installed = Clock::Now() - PlayerConfiguration::Instance().InstallDay.Get();
  Send(fmt::format("game1_progress{}", percent),
       {{"sid", sid}, {"time", Dec1(installed.TotalMinutes())}, {"playtime", time}});
}

}  // namespace devava
