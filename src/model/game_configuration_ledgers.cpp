// Coins, tools, chips, spins, rewarded ads and wins.

#include <algorithm>
#include <climits>
#include <set>

#include "analytics/analytic.h"
#include "app/game_times.h"
#include "config/coin_config.h"
#include "config/design_tables.h"
#include "engine/core/enum_names.h"
#include "model/game_configuration.h"
#include "store/devava_database.h"

namespace devava {
namespace {

DevavaDatabase& Store() { return DevavaDatabase::Instance(); }

/// The range is symmetric, so that the result's magnitude is an `int` too.
int Saturated(int64_t sum) { return std::clamp<int64_t>(sum, -INT_MAX, INT_MAX); }

bool IsToday(std::string_view storedTime) { return GameTimes::IsToday(GameTimes::GetTime(storedTime)); }

// Groups come in the order in which their names first appear, and rows keep their order within a
// group.
template <class Row>
tsl::ordered_map<std::string, std::vector<Row>> GroupedBy(std::string Row::*name, const std::vector<Row>& rows) {
  tsl::ordered_map<std::string, std::vector<Row>> groups;
  for (const Row& row : rows) groups[row.*name].push_back(row);
  return groups;
}

/// Rows with the same running total are one spin.
int SpinsToday(int TurnTableData::*kind) {
  // AddTurnTableData stores the running total with each row, so today's rows with totals 7, 7 and
  // 8 count as two spins. Rows whose `kind` is zero are left out first.
  std::set<int> totals;
  for (const auto& row : Store().GetEveryDayRewardAllData()) {
    if (row.*kind != 0 && IsToday(row.Time)) totals.insert(row.NowTurnCount);
  }
  return std::ssize(totals);
}

// `limitText` picks the settings column that holds the limit as text; a missing row or text that
// is no number gives a limit of 0. Raising the limit to `taken` before subtracting keeps the
// result from going negative: limit 3 with 1 taken leaves 2, with 5 taken leaves 0.
int SpinsLeft(std::string GameSettingModel::*limitText, int taken) {
  const auto* settings = GameSettingModelMgr::Instance().GetModel(GameSettingModel::kWheelRow);
  const int limit = settings ? strings::Parse<int>(settings->*limitText).value_or(0) : 0;
  return std::max(limit, taken) - taken;
}

int TotalOfAllDays(int WinRewardData::*count) {
  // Summed in 64 bits and clamped once at the end, so a long history can't overflow on the way.
  int64_t total = 0;
  for (const auto& day : Store().GetWinRewarddata_AllDay()) total += day.*count;
  return Saturated(total);
}

}  // namespace

// Writes made through the other methods go to the same store instance, so a caller can group them
// here, as BuyTheme does with a gift, an unlock and a payment.
bool GameConfiguration::InTransaction(const std::function<void()>& writes) { return Store().InTransaction(writes); }

// `change` is signed. The event follows the write, so a listener that calls GetCoinData finds the
// new row already stored.
void GameConfiguration::SetCoinData(int change, std::string_view reason, std::string_view tag) {
  Store().CostCoin(change, reason, tag);
  onCoinsChanged.Raise();
}

// Reading the balance also reports the gained and spent totals to analytics, so a call isn't free
// of side effects. The balance is taken from the totals as stored, not from their clamped copies.
int GameConfiguration::GetCoinData() const {
  const LedgerTotals coins = Store().GetCoinTotals();
  Analytic::Property_UserCoinGet(Saturated(coins.gained));
  Analytic::Property_UserCoinCost(Saturated(coins.spent));
  return Saturated(coins.Balance());
}

bool GameConfiguration::GetHaveNewPlayerData() const { return Store().HasCoinReason(reasons::kNewPlayer); }

void GameConfiguration::SetTooldata(Tool tool, int change, std::string_view source) {
  Store().SetTooldata(tool, change, source);
  // Read back after the write, so the reported use count includes this change.
  const int used = Saturated(Store().GetToolTotals(tool).spent);
  if (tool == Tool::Preview) Analytic::Property_Preview_Count(used);
  if (tool == Tool::Tip) Analytic::Property_Hint_Count(used);
}

int GameConfiguration::GetToolData_Count(Tool tool) const { return Saturated(Store().GetToolTotals(tool).Balance()); }

std::vector<UseToolData> GameConfiguration::GetToolData_List() const { return Store().GetTooldata(); }

// The dictionary is a temporary built for this call, so `[]` on a tool without rows merely yields
// an empty list. The lookup relies on the rows' ToolName being spelled as EnumName spells the
// tool.
std::vector<UseToolData> GameConfiguration::GetToolData_OneTool(Tool tool) const {
  return GetToolData_Dict()[EnumName(tool)];
}

tsl::ordered_map<std::string, std::vector<UseToolData>> GameConfiguration::GetToolData_Dict() const {
  return GroupedBy(&UseToolData::ToolName, GetToolData_List());
}

// The arguments that matter depend on the type: coins are booked under `remark` and ignore
// `source`, a wheel picture needs `sid` and ignores `count`, and the tools use `count` and
// `source`. A new GrantType needs its own case, since an unmatched value falls through and grants
// nothing.
void GameConfiguration::AddTools(GrantType type, int count, std::string_view source, std::string_view sid,
                                 std::string_view remark) {
  switch (type) {
    case GrantType::Tip: return SetTooldata(Tool::Tip, count, source);
    case GrantType::Preview: return SetTooldata(Tool::Preview, count, source);
    case GrantType::Coin: return SetCoinData(count, remark);
    case GrantType::WheelPuzzle: return SetRewardPuzzleData_Wheel(sid, source);
    case GrantType::TurnTable: return SetTooldata(Tool::TurnTable, count, source);
  }
}

// Returns the balance after the change, read back from the store, which AddChip passes on to its
// caller.
int GameConfiguration::SetChipsdata(Chip chip, int change, std::string_view source) {
  Store().SetChipsdata(chip, change, source);
  const int balance = GetChipsData_Count(chip);
  if (chip == Chip::ChunJiJieRi_Chip) Analytic::Get_ChunJiHuoDong_Chip(change, balance);
  return balance;
}

int GameConfiguration::GetChipsData_Count(Chip chip) const { return Saturated(Store().GetChipsTotals(chip).Balance()); }

std::vector<UseChipsData> GameConfiguration::GetChipsData_List() const { return Store().GetChipsdata(); }

std::vector<UseChipsData> GameConfiguration::GetChipsData_OneTool(Chip chip) const {
  return GetChipsData_Dict()[EnumName(chip)];
}

tsl::ordered_map<std::string, std::vector<UseChipsData>> GameConfiguration::GetChipsData_Dict() const {
  return GroupedBy(&UseChipsData::ChipsName, GetChipsData_List());
}

// Each row carries totals over all time, built on the last row: after a total of 40, one free spin
// stores 41. A call that adds only chests repeats the spin total, which SpinsToday relies on to
// count spins rather than rows. The sums are made in 64 bits and then clamped.
void GameConfiguration::AddTurnTableData(int freeSpins, int adSpins, int chests) {
  const TurnTableData last = GetTurnTableLastData();
  const int spinTotal = Saturated(int64_t{last.NowTurnCount} + freeSpins + adSpins);
  const int chestTotal = Saturated(int64_t{last.NowBounsCount} + chests);
  Store().SetEveryDayRewardData(freeSpins, adSpins, spinTotal, chestTotal);
  Analytic::Property_SpinCount(spinTotal);
  Analytic::Property_SpinBonusCount(chestTotal);
}

TurnTableData GameConfiguration::GetTurnTableLastData() const { return Store().GetEveryDayRewardData(); }

int GameConfiguration::GetTurnTableNowDayCount_Free() const {
  return SpinsToday(&TurnTableData::NowTurnFreeTodayCount);
}

int GameConfiguration::GetTurnTableNowDayCount_ADFree() const {
  return SpinsToday(&TurnTableData::NowTurnADFreeTodayCount);
}

// Free spins take their limit from Value_Int1, spins for an ad from Value_Int2; the two allowances
// are counted apart.
int GameConfiguration::GetTurnTableResidue_Free() const {
  return SpinsLeft(&GameSettingModel::Value_Int1, GetTurnTableNowDayCount_Free());
}

int GameConfiguration::GetTurnTableResidue_ADFree() const {
  return SpinsLeft(&GameSettingModel::Value_Int2, GetTurnTableNowDayCount_ADFree());
}

void GameConfiguration::SetEveryDaySeeADData() { Store().SetEveryDaySeeADData(); }

std::optional<EveryDaySeeADData> GameConfiguration::GetEveryDaySeeADData() const {
  return Store().GetEveryDaySeeADData();
}

// The stored count belongs to the day of LastSeeADTime, so a record from an earlier day, like no
// record at all, counts as 0 without being reset in the store.
int GameConfiguration::GetEveryDaySeeADData_Today_Count() const {
  const auto last = GetEveryDaySeeADData();
  return last && IsToday(last->LastSeeADTime) ? last->DaySeeCount : 0;
}

// The day's allowance is the number of entries in the coin configuration, so adding an entry there
// also allows one more ad.
int GameConfiguration::GetEveryDaySeeADData_Today_AllCount() const {
  return std::ssize(CoinConfig::Instance().mCoinData.EveryDatAd);
}

// Not floored at zero, unlike SpinsLeft: 5 entries and 7 ads seen give -2, so compare with `> 0`
// rather than `!= 0`.
int GameConfiguration::GetEveryDaySeeADData_Today_Residue() const {
  return Saturated(int64_t{GetEveryDaySeeADData_Today_AllCount()} - GetEveryDaySeeADData_Today_Count());
}

void GameConfiguration::SetWinRewardData(int wins, int chests) { Store().SetWinRewardData(wins, chests); }

int GameConfiguration::GetWinRewarddata_Win_AllCount() const { return TotalOfAllDays(&WinRewardData::Today_WinCount); }

int GameConfiguration::GetWinReward_Bonus_AllCount() const { return TotalOfAllDays(&WinRewardData::Today_BonusCount); }

// The last record may be from an earlier day; it is then replaced by a default one, and the stored
// record stays as it is.
WinRewardData GameConfiguration::GetWinRewarddata_Today_Count() const {
  const WinRewardData last = Store().GetWinRewarddata_Last();
  return IsToday(last.LastTime) ? last : WinRewardData();
}

// Depends on the piece count, rotation and mode currently set on this object, so set them before
// asking. GetWinRate below takes no account of rotation.
std::vector<int> GameConfiguration::GetThisReward() const {
  return CoinConfig::Instance().GetThisBaseReward(piecesCount, isRotation, gameMode);
}

std::vector<int> GameConfiguration::GetWinRate() const {
  return CoinConfig::Instance().GetWinRate(piecesCount, gameMode);
}

}  // namespace devava
