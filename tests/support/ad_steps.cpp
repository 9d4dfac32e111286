/*
 * Plays out a player's dealings with the ad card as waits and taps on a TestGame.
 */
#include "tests/support/ad_steps.h"

namespace devava {

void WatchAd(TestGame& game, TestGame::Duration watched) {
  game.WaitFor("AdCard");
  game.Wait(watched);
  game.Tap("AdCard/Close");
}

void CloseAdAfter(TestGame& game, TestGame::Duration watched) {
  WatchAd(game, watched);
  game.WaitUntilGone("AdCard");
  game.Step(3);
}

void Hammer(TestGame& game, const Target& target) {
  // Measured once, so the three taps share one spot even if the target moves.
  const Vec2 point = game.CentreOf(target);
  for (int i = 0; i < 3; ++i) game.TapAt(point);
}

}  // namespace devava
