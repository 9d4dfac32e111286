#include "services/connect_analytics.h"

#include "analytics/analytic_sources.h"
#include "config/player_configuration.h"
#include "model/game_configuration.h"

namespace devava {

void ConnectAnalytics() {
  // Each reads its room when asked, so that nothing is made before the game needs it.
  auto player = []() -> PlayerConfiguration& { return PlayerConfiguration::Instance(); };
  analytic::Install({
      .isFirstOpen = [player] { return player().FirstOpen.Get() == 0; },
      .markOpened = [player] { player().FirstOpen.Set(1); },
      .installDay = [player] { return player().InstallDay.Get(); },
      .dailyDate =
          [](std::string_view sid) {
            const DailyDate date = GameConfiguration::Instance().GetDailyDateByPuzzleInfo(sid);
            return std::array{date.year, date.month, date.day};
          },
  });
}

}  // namespace devava
