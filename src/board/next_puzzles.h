#pragma once

#include "app/game_kinds.h"
#include "catalogue/records/puzzle_info.h"
#include "engine/core/routine.h"

namespace devava {

/// Picks the pictures that the win scene offers after `current`, at most four, and fetches their thumbnails.
void ReadyToWinImage(const PuzzleInfoPtr& current, GameReferrer referrer);

/// Loads the categories' pictures while the game is played, slowly, and picks before and after.
Routine GetNetData(PuzzleInfoPtr current, GameReferrer referrer);

}  // namespace devava
