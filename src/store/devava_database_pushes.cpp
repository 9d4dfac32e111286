/*
 * Records which puzzles were pushed to the home page, one row per push with the names joined by
 * "|", and rebuilds the lists by splitting that text again.
 */
#include "app/game_times.h"
#include "engine/core/strings.h"
#include "store/devava_database.h"
#include "store/home_puzzle_info.h"
#include "store/sql/database.h"
#include "store/tables.h"

namespace devava {

bool DevavaDatabase::WriteHomeOrderTable_AlreadyPush(const HomePuzzleInfoList& pushed) {
  constexpr auto kLog = sql::AsInfo("WriteHomeOrderTable_AlreadyPush:", sql::FailureLog::kStatementThenMessage);
  std::vector<std::string_view> names;
  // Entries must not be null, and a name must not contain "|": "a|b" would come back as two
  // puzzles.
  for (const HomePuzzleInfoPtr& entry : pushed) names.push_back(entry->puzzleName);
  return game->Append(tables::kHomePageSortPushed, kLog, {GameTimes::NowText(), fmt::to_string(fmt::join(names, "|"))});
}

std::vector<PushHomeOrder> DevavaDatabase::ReadHomeOrderTable_AlreadyPush_Byasc() {
  constexpr auto kLog = sql::AsError("ReadHomeOrderTable_AlreadyPush_Byasc:");
  std::vector<PushHomeOrder> days;
  for (const tables::PushRow& row : game->ReadAll(tables::kHomePageSortPushed, kLog)) {
    days.push_back({GameTimes::GetTime(row.time), PushHomeOrder::NamedOnly(strings::Split(row.puzzleNames, '|'))});
  }
  return days;
}

std::optional<PushHomeOrder> DevavaDatabase::ReadHomeOrderTable_AlreadyPush_ToDay() {
  for (PushHomeOrder& day : ReadHomeOrderTable_AlreadyPush_Byasc()) {
    // The first row dated today wins. The list is a temporary of this call, so its entry can be
    // moved out.
    if (GameTimes::IsToday(day.PushDay)) return std::move(day);
  }
  return std::nullopt;
}

}  // namespace devava
