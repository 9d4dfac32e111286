#pragma once

#include <ostream>

#include "tests/support/scenario.h"

namespace devava {

/// How the stand-in rewarded ad behaves while a player taps everything.
struct AdWeather {
  const char* name;
  bool fills;
  double loadSeconds;
  bool closedEarly;

  /// Before the game starts.
  void Apply(TestGame& game) const {
    game.platform["ads"]["rewarded"]["fill"] = fills;
    game.platform["ads"]["rewarded"]["load_seconds"] = loadSeconds;
  }
  /// Watches or closes the ad card if one is up; answers whether there was one.
  bool Answer(TestGame& game) const {
    if (!game.IsShown("AdCard")) return false;
    if (!closedEarly) game.Wait(3.3s);
    game.TapAt(game.CentreOf("AdCard/Close"));
    return true;
  }

  friend void PrintTo(const AdWeather& weather, std::ostream* out) { *out << weather.name; }
};

/// Late, failing and closed early.
inline const auto kAdWeathers =
    testing::Values(AdWeather{"Late", true, 9, false}, AdWeather{"Failing", false, 0, false},
                    AdWeather{"ClosedEarly", true, 0.5, true});

}  // namespace devava
