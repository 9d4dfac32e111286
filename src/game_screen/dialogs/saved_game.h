#pragma once

#include <algorithm>
#include <string>

#include "store/building_puzzle_info.h"
#include "store/image_types.h"

namespace devava {

/// "57%". A game that has been started never reads below 1%.
inline std::string ProgressText(const BuildingPuzzleInfo& game) {
  return std::to_string(std::max(game.finishPersent, 1)) + "%";
}

/// The picture that the game's board will ask for.
inline PuzzleImageType BoardImageOf(const BuildingPuzzleInfo& game) {
  return PiecesCountExtension::IsSmallOrEqual16_16(game.piecesCount) ? PuzzleImageType::PuzzleImage_1024
                                                                     : PuzzleImageType::PuzzleImage_2048;
}

}  // namespace devava
