/*
 * Keeps the running records of the player: coins, tools, chips, daily turns, ads seen and win
 * rewards. Coins, tools and chips are ledgers of signed changes with no stored balance, so a total
 * is found by adding up the rows. Turns are appended at each call as well. Ads and win rewards
 * instead keep adding to the last row during a day and start a new row when the day changes, which
 * makes their setters read before they write.
 */
#include "app/game_times.h"
#include "engine/core/clock.h"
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

// Adds up one field over the selected rows, split by sign. The spent part keeps its minus: changes
// of +50, -20 and +5 add 55 to gained and -20 to spent, so the balance is the sum of the two, not
// their difference. The selection must include the column behind the field given as change.
template <class Row>
LedgerTotals Sum(sql::Database& database, const sql::Table<Row>& ledger, const FailureLog& log,
                 const sql::Selection& selection, int Row::*change) {
  LedgerTotals totals;
  database.ForEach(ledger, log, selection,
                   [&](const Row& row) { (row.*change < 0 ? totals.spent : totals.gained) += row.*change; });
  return totals;
}

int DaysSince(std::string_view storedTime, DateTime now) {
  return GameTimes::GetDayDifference(GameTimes::GetTime(storedTime), now);
}

}  // namespace

// The change is stored with the sign it comes with. An expense must be passed as a negative
// number, or GetCoinTotals counts it as gained.
bool DevavaDatabase::CostCoin(int change, std::string_view reason, std::string_view tag) {
  return game->Append(tables::kOrderData, AsError("CostCoin:"),
                      {change, std::string(reason), NowText(), std::string(tag)});
}

std::vector<AllCoinData> DevavaDatabase::GetAllCoinData() {
  return game->ReadAll(tables::kOrderData, AsError("GetAllCoinData:"));
}

LedgerTotals DevavaDatabase::GetCoinTotals() {
  return Sum(*game, tables::kOrderData, AsError("GetCoinData:"), {.columns = {"Variation"}}, &AllCoinData::Change);
}

// By the reason alone, so that a row whose other fields cannot be read still counts: a gift given stays given.
bool DevavaDatabase::HasCoinReason(std::string_view reason) {
  const sql::Selection rows{.columns = {"DoWhat"}, .where = "DoWhat", .equals = std::string(reason)};
  // One matching row answers the question, so a single read is enough however often the reason was
  // used. The text must equal the one given to CostCoin.
  return game->ReadLast(tables::kOrderData, AsError("HasCoinReason:"), rows).has_value();
}

// The tool is stored by its enumerator's name, and GetToolTotals looks for that same text.
// Renaming an enumerator would leave the older rows out of its total.
bool DevavaDatabase::SetTooldata(UseToolData::ToolName_E tool, int change, std::string_view source) {
  return game->Append(tables::kToolsData, AsError("SetTooldata:"),
                      {EnumName(tool), change, NowText(), std::string(source)});
}

std::vector<UseToolData> DevavaDatabase::GetTooldata() {
  return game->ReadAll(tables::kToolsData, AsInfo("GetTooldata:"));
}

LedgerTotals DevavaDatabase::GetToolTotals(UseToolData::ToolName_E tool) {
  const sql::Selection changes{.columns = {"ChangeCount"}, .where = "ToolName", .equals = EnumName(tool)};
  return Sum(*game, tables::kToolsData, AsInfo("GetTooldata:"), changes, &UseToolData::ChangeCount);
}

// The same scheme as for tools: GetChipsTotals finds the rows by the enumerator's name stored
// here.
bool DevavaDatabase::SetChipsdata(UseChipsData::ChipsName_E chip, int change, std::string_view source) {
  return game->Append(tables::kChipsData, AsError("SetChipsdata:"),
                      {EnumName(chip), change, NowText(), std::string(source)});
}

std::vector<UseChipsData> DevavaDatabase::GetChipsdata() {
  return game->ReadAll(tables::kChipsData, AsInfo("GetChipsdata:"));
}

LedgerTotals DevavaDatabase::GetChipsTotals(UseChipsData::ChipsName_E chip) {
  const sql::Selection changes{.columns = {"ChangeCount"}, .where = "ChipsName", .equals = EnumName(chip)};
  return Sum(*game, tables::kChipsData, AsInfo("GetChipsdata:"), changes, &UseChipsData::ChangeCount);
}

// The row takes the counts in another order than the parameters: turnCount comes first there but
// third here. All are int, so the compiler would not notice a swap.
bool DevavaDatabase::SetEveryDayRewardData(int turnFreeCount, int turnADFreeCount, int turnCount, int bounsCount) {
  return game->Append(tables::kTurnTable, AsError("SetEveryDayRewardData:"),
                      {NowText(), turnCount, turnFreeCount, turnADFreeCount, bounsCount});
}

std::vector<TurnTableData> DevavaDatabase::GetEveryDayRewardAllData() {
  return game->ReadAll(tables::kTurnTable, AsError("GetEveryDayRewardAllData:"));
}

// With no row to read, the caller gets a default TurnTableData and cannot tell that from a stored
// row with the same values.
TurnTableData DevavaDatabase::GetEveryDayRewardData() {
  return game->ReadLast(tables::kTurnTable, AsError("GetEveryDayRewardData:")).value_or(TurnTableData());
}

bool DevavaDatabase::SetEveryDaySeeADData() {
  constexpr FailureLog kLog = AsError("SetEveryDaySeeADData:");
  // One reading of the clock serves both the comparison and the stored time, so a call around
  // midnight cannot compare with one day and store the other.
  const DateTime now = Clock::Now();
  const std::optional<EveryDaySeeADData> last = GetEveryDaySeeADData();
  // Any other day starts a new row, including an earlier one after the clock was set back. Within
  // the same day a count of 2 becomes 3 in the existing row.
  if (!last || DaysSince(last->LastSeeADTime, now) != 0) {
    return game->Append(tables::kEveryDaySeeAD, kLog, {.LastSeeADTime = GameTimes::GetTime(now), .DaySeeCount = 1});
  }
  return game->Write(kLog, [&](Connection& connection) {
    // Updates by row id, so the rows of earlier days stay as they are. The count is widened before
    // 1 is added, which keeps the sum from overflowing an int.
    connection.Execute("UPDATE EveryDaySeeAD SET LastSeeADTime = ?, DaySeeCount = ? WHERE rowid = ?",
                       {GameTimes::GetTime(now), int64_t{last->DaySeeCount} + 1, last->DataID});
  });
}

std::optional<EveryDaySeeADData> DevavaDatabase::GetEveryDaySeeADData() {
  return game->ReadLast(tables::kEveryDaySeeAD, AsError("GetEveryDaySeeADData:"));
}

bool DevavaDatabase::SetWinRewardData(int winCount, int bonusCount) {
  constexpr FailureLog kLog = AsError("SetWinRewardData:");
  const DateTime now = Clock::Now();
  const WinRewardData last = GetWinRewarddata_Last();
  // Only a later day starts a new row here; a difference of zero or less adds to the last one.
  // With 2 wins stored today, a winCount of 1 makes 3.
  if (DaysSince(last.LastTime, now) > 0) {
    return game->Append(tables::kWinRewardData, kLog, {0, GameTimes::GetTime(now), winCount, bonusCount});
  }
  return game->Write(kLog, [&](Connection& connection) {
    connection.Execute("UPDATE WinRewardData SET LastGetTime = ?, TodayCount = ?, TodayBonusCount = ? WHERE rowid = ?",
                       {GameTimes::GetTime(now), int64_t{last.Today_WinCount} + winCount,
                        int64_t{last.Today_BonusCount} + bonusCount, last.DataID});
  });
}

WinRewardData DevavaDatabase::GetWinRewarddata_Last() {
  return game->ReadLast(tables::kWinRewardData, AsInfo("GetWinRewarddata_Last:")).value_or(WinRewardData());
}

std::vector<WinRewardData> DevavaDatabase::GetWinRewarddata_AllDay() {
  return game->ReadAll(tables::kWinRewardData, AsInfo("GetWinRewarddata_AllDay:"));
}

}  // namespace devava
