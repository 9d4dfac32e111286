/*
 * Keeps a win's parsed time in step with its text, and sorts wins by that time.
 */
#include "store/finish_puzzle_info.h"

#include <algorithm>

#include "app/game_times.h"

namespace devava {

void FinishPuzzleInfo::SetFinishTime(std::string text) {
  // Must come before the move, which empties `text`.
  finishTime = GameTimes::GetTime(text);
  finishTimeinfo = std::move(text);
}

void SortLatestFirst(std::vector<std::shared_ptr<FinishPuzzleInfo>>& wins) {
  // `greater` puts the latest first. No pointer may be null, as the projection reads through each.
  std::ranges::stable_sort(wins, std::greater(), &FinishPuzzleInfo::finishTime);
}

}  // namespace devava
