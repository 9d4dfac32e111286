/*
 * Stores and reads unlocked puzzles, reward puzzles, activity rewards and background styles. Each
 * method hands a table or an operation, with a failure log, to `game`, which runs writes in
 * transactions and turns failures into log lines. Callers therefore see a failed write as false,
 * and a failed read as a list that stops early. Rewards are added with their new mark set, and the
 * two `IsClick` methods clear it.
 */
#include "app/game_times.h"
#include "store/devava_database.h"
#include "store/sql/database.h"
#include "store/tables.h"

namespace devava {
namespace {

using GameTimes::NowText;
using sql::AsError;
using sql::AsInfo;
using sql::Connection;
using sql::FailureLog;

// Has no WHERE, so it touches each row of the table. A table's name cannot be bound to a "?", so
// it is formatted in. A failure is thrown to the `Write` around it.
void ClearNewMarks(Connection& connection, const sql::Schema& rewards) {
  connection.Execute(fmt::format("UPDATE {} SET IsNew = ?", rewards.name), {tables::kFalse});
}

}  // namespace

bool DevavaDatabase::SetUnLockData(std::string_view puzzleName, std::string_view cost) {
  return game->Append(tables::kUnLockData, AsError("SetUnLockData:"), {std::string(puzzleName), std::string(cost)});
}

std::vector<UnLockPuzzleData> DevavaDatabase::GetUnLockData() {
  return game->ReadAll(tables::kUnLockData, AsError("GetUnLockData:"));
}

bool DevavaDatabase::SetRewardPuzzle(std::string_view puzzleName, std::string_view source) {
  // The values follow the order of the row's fields; the last one sets the new mark that
  // `ClearNewMarks` takes away.
  return game->Append(tables::kRewardPuzzle, AsError("SetRewardPuzzle:"),
                      {std::string(puzzleName), NowText(), std::string(source), tables::kTrue});
}

std::vector<RewardPuzzle> DevavaDatabase::GetRewardPuzzle() {
  // Logged as information, so outside a transaction a failed read may leave no visible line, only
  // a shorter list.
  return game->ReadAll(tables::kRewardPuzzle, AsInfo("GetRewardPuzzle:"));
}

bool DevavaDatabase::SetActivityRewardPuzzle(std::string_view puzzleName, std::string_view categoryName,
                                             int categoryNetId, std::string_view source) {
  return game->Append(tables::kActivityRewardPuzzle, AsError("SetActivityRewardPuzzle:"),
                      {std::string(puzzleName), NowText(), std::string(categoryName), categoryNetId,
                       std::string(source), tables::kTrue});
}

std::vector<ActivityRewardPuzzle> DevavaDatabase::GetActivityRewardPuzzle() {
  return game->ReadAll(tables::kActivityRewardPuzzle, AsInfo("GetActivityRewardPuzzle:"));
}

bool DevavaDatabase::SetUpDataRewardDataIsClick() {
  // One transaction covers both tables: if the second update fails, the first is rolled back and
  // both keep their marks.
  return game->Write(AsError("SetUpDataRewardDataIsClick:"), [](Connection& connection) {
    ClearNewMarks(connection, tables::kRewardPuzzle);
    ClearNewMarks(connection, tables::kActivityRewardPuzzle);
  });
}

bool DevavaDatabase::SetUpDataActivityRewardDataIsClick() {
  // Leaves the marks of `kRewardPuzzle` as they are.
  return game->Write(AsError("SetUpDataActivityRewardDataIsClick:"),
                     [](Connection& connection) { ClearNewMarks(connection, tables::kActivityRewardPuzzle); });
}

bool DevavaDatabase::InsertStyleData_DB(const BGStyleData_DB& style) {
  return game->Append(tables::kBGStyleData, AsError("InsertStyleData_DB:", FailureLog::kMessage), style);
}

bool DevavaDatabase::UpDataStyleData_DB(const BGStyleData_DB& style) {
  return game->Write(AsError("UpDataStyleData_DB:", FailureLog::kMessage), [&](Connection& connection) {
    // The values must stand in the order of the "?" marks, with `StyleID` last for the WHERE. An
    // id that matches no row changes nothing and still answers true.
    connection.Execute("UPDATE BGStyleData SET NeedAD = ?, NeedReadPoint = ?, AlreadyUnLock = ? WHERE StyleID = ?",
                       {style.NeedAD, style.NeedReadPoint, style.AlreadyUnLock, style.StyleID});
  });
}

std::vector<BGStyleData_DB> DevavaDatabase::GetStyleDataList_DB() {
  return game->ReadAll(tables::kBGStyleData, AsError("GetStyleDataList_DB:", FailureLog::kMessage));
}

tsl::ordered_map<int, BGStyleData_DB> DevavaDatabase::GetStyleDataDict_DB() {
  tsl::ordered_map<int, BGStyleData_DB> styles;
  // The map keeps the order of the rows, and `emplace` leaves an existing key alone: rows with ids
  // 3, 1, 3 give the keys 3, 1 and the data of the first 3.
  for (const BGStyleData_DB& style : GetStyleDataList_DB()) styles.emplace(style.StyleID, style);
  return styles;
}

}  // namespace devava
