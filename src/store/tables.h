#pragma once

#include <string>
#include <vector>

#include "store/devava_database.h"
#include "store/sql/table.h"

/// The schema of the store's databases. Saved games depend on every name here.
namespace devava::tables {

inline constexpr std::string_view kGameFile = "DevavaGameCache.db";
inline constexpr std::string_view kImageFile = "ImageCache.db";

// The two values of "IsNew" and "IsUpdate".
inline constexpr char kTrue[] = "True";
inline constexpr char kFalse[] = "False";

/// A win as it is stored: more than `FinishPuzzleInfo` tells.
struct WinRow : FinishPuzzleInfo {
  PiecesCount size = PiecesCount::Max;
  int newPlayer = 0;
};

struct PushRow {
  std::string time;
  /// Joined by "|".
  std::string puzzleNames;
};

extern const sql::Table<BuildingPuzzleInfo> kBuildingPuzzle;
extern const sql::Table<WinRow> kFinshPuzzleData;
extern const sql::Table<PushRow> kHomePageSortPushed;
extern const sql::Table<UnLockPuzzleData> kUnLockData;
extern const sql::Table<AllCoinData> kOrderData;
extern const sql::Table<TurnTableData> kTurnTable;
extern const sql::Table<EveryDaySeeADData> kEveryDaySeeAD;
extern const sql::Table<RewardPuzzle> kRewardPuzzle;
extern const sql::Table<UseToolData> kToolsData;
extern const sql::Table<WinRewardData> kWinRewardData;
extern const sql::Table<ActivityRewardPuzzle> kActivityRewardPuzzle;
extern const sql::Table<BGStyleData_DB> kBGStyleData;
extern const sql::Table<UseChipsData> kChipsData;

const sql::Table<CacheNetJson>& Of(NetTable table);
/// Its first column is the key, and the others hold pictures in the order of their enumeration.
const sql::Schema& Of(PictureTable table);

/// The tables that the game makes in a database, in the order of their creation.
std::vector<const sql::Schema*> In(DatabaseFile file);

}  // namespace devava::tables
