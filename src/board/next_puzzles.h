#pragma once

#include "engine/core/routine.h"
#include "model/game_kinds.h"
#include "model/puzzle_info.h"

namespace devava {

/// Picks the pictures that the win scene offers after `current`, at most four, and fetches their thumbnails.
void ReadyToWinImage(const PuzzleInfoPtr& current, GameReferrer referrer);

/// Loads the categories' pictures while the game is played, slowly, and picks before and after.
Routine GetNetData(PuzzleInfoPtr current, GameReferrer referrer);

}  // namespace devava
