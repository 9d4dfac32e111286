#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/date_time.h"

namespace devava {

/// One win.
struct FinishPuzzleInfo {
  std::string finishTimeinfo;
  DateTime finishTime;
  /// The picture's id.
  std::string puzzleName;
  /// Seconds played, as stored.
  std::string costTime;
  /// The number of pieces, 9 to 400.
  int piecesCount = 0;
  /// 1 when the pieces were rotated.
  int rotation = 0;
  /// The names of the game's values, as stored.
  std::string GameReferrer;
  std::string PiecesShape;
  std::string GameMode;

  /// Sets the text, and the time that it reads as.
  void SetFinishTime(std::string text);
};

/// By finish time; wins of the same second keep their order.
void SortLatestFirst(std::vector<std::shared_ptr<FinishPuzzleInfo>>& wins);

}  // namespace devava
