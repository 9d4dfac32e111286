#pragma once

#include "tests/support/scenario.h"

// The steps of a player in front of the stand-in ad card.

namespace devava {

/// Waits for the ad card, watches it that long and taps its close button. 3.2 s earn the reward.
void WatchAd(TestGame& game, TestGame::Duration watched = 3.2s);
/// The same, then waits until the card has gone and the game has had three frames to take the answer.
void CloseAdAfter(TestGame& game, TestGame::Duration watched);
/// Taps three times where it is, whether or not it can take the taps, as an impatient player does.
void Hammer(TestGame& game, const Target& target);

}  // namespace devava
