#pragma once

#include "store/home_puzzle_info.h"

/// The order of the home feed. On each day after the day of installation, ten pictures are pushed to its top and
/// stored, so that they stay there for the day and move down day by day. The player's test group decides what follows
/// them: the first 200 of the server's list ("B"), the first 100 ("C", which also cuts the feed to 100), or all of it.
namespace devava::HomeOrderAlgorithm {

/// Today's feed, as a list of its own; `GameConfiguration::homeOrder`. The first call of a day stores that day's push.
HomePuzzleInfoList ReSortHomePuzzleInfo();

/// Another feed, which the game does not use: every picture whose show window holds today.
HomePuzzleInfoList AddHomeShowData();

}  // namespace devava::HomeOrderAlgorithm
