#pragma once

#include "catalogue/records/puzzle_info.h"
#include "tests/support/direct_start.h"
#include "tests/support/scenario.h"

// The steps of a story in the win scene.

namespace devava {

/// Enters the win scene as if that puzzle had been solved after `winsBefore` others, with `next` recommended. The game
/// must have booted.
void JumpToWin(TestGame& game, const PuzzleSetup& setup = {}, int winsBefore = 0, PuzzleInfoList next = {});

/// Waits until the coin panel's plain claim is live.
void WaitForWinCoins(TestGame& game);
/// Takes the chest if there is one, declines the rating, claims the coins without an ad and waits for the page.
void ClaimWin(TestGame& game);
/// Waits for the page with the next puzzles.
void WaitForWinPage(TestGame& game);

}  // namespace devava
