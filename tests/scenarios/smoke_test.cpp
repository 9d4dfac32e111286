#include "tests/support/scenario.h"

namespace devava {
namespace {

using Smoke = Scenario;

// The fixture fails the test on any escaped exception or missing resource.
TEST_F(Smoke, TheGameStartsAfreshAndAgainOfflineTheNextDay) {
  game.Start();
  game.Wait(5s);
  game.SetNetwork(false);
  game.Restart(24h);
  game.Wait(5s);
}

}  // namespace
}  // namespace devava
