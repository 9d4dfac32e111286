#pragma once

#include <memory>
#include <string>
#include <vector>

#include <tsl/ordered_map.h>

namespace devava {

/// One entry of the home feed.
struct HomePuzzleInfo {
  /// The picture's `PuzzleSid`.
  std::string puzzleName;
  /// Its position in each home tag, by tag id.
  tsl::ordered_map<int, int> puzzleOrder = {};

  /// Takes over the other's name and positions.
  void CopyItem(const HomePuzzleInfo& other) {
    puzzleName = other.puzzleName;
    puzzleOrder = other.puzzleOrder;
  }
};

using HomePuzzleInfoPtr = std::shared_ptr<HomePuzzleInfo>;
using HomePuzzleInfoList = std::vector<HomePuzzleInfoPtr>;
/// The entries of each tag of the home group, by tag id.
using HomePuzzleInfoMap = tsl::ordered_map<int, HomePuzzleInfoList>;

}  // namespace devava
