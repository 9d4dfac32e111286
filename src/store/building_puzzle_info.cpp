/*
 * Fills the record of a saved game and orders such records. The small setters keep paired fields
 * in step: size with row and column counts, time text with parsed time.
 */
#include "store/building_puzzle_info.h"

#include <algorithm>

#include "app/game_times.h"

namespace devava {

void BuildingPuzzleInfo::SetData(std::string name, std::string startTimeText, std::string savedBoard, int hintsUsed,
                                 float secondsPlayed, bool rotated, PiecesShape shape, GameReferrer referrer,
                                 GameMode mode, PiecesCount size, int percent, int playCount) {
  puzzleName = std::move(name);
  startTimeinfo = std::move(startTimeText);
  mapInfo = std::move(savedBoard);
  TipCount = hintsUsed;
  timeSpend = secondsPlayed;
  isRoutation = rotated;
  piecesShape = shape;
  gameReferrer = referrer;
  gameMode = mode;
  // Goes through the setter so that max_row and max_col follow the size; assigning piecesCount
  // alone would leave them at their old values.
  SetPiecesCount(size);
  finishPersent = percent;
  ThisMapPlayCount = playCount;
}

void BuildingPuzzleInfo::SetIsNewPlayer(bool isNewPlayer) {
  if (isNewPlayer) IsNewPlayer = 1;
}

void BuildingPuzzleInfo::SetPiecesCount(PiecesCount size) {
  piecesCount = size;
  max_row = max_col = PiecesCountExtension::GetSide(size);
}

void BuildingPuzzleInfo::SetStartTimeinfo(std::string text) {
  // Parsed before the move, which leaves text with unspecified contents.
  starttime = GameTimes::GetTime(text);
  startTimeinfo = std::move(text);
}

void BuildingPuzzleInfo::SetSaveTimeinfo(std::string text) {
  saveTime = GameTimes::GetTime(text);
  saveTimeinfo = std::move(text);
}

void SortLatestFirst(std::vector<std::shared_ptr<BuildingPuzzleInfo>>& games) {
  // The greater comparison puts the latest saveTime first. The projection reads it through each
  // pointer, so none may be null.
  std::ranges::stable_sort(games, std::greater(), &BuildingPuzzleInfo::saveTime);
}

}  // namespace devava
