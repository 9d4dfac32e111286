#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <tsl/ordered_map.h>

#include "engine/core/singleton.h"
#include "engine/render/texture.h"
#include "store/building_puzzle_info.h"
#include "store/finish_puzzle_info.h"
#include "store/image_types.h"
#include "store/push_home_order.h"
#include "store/stored_rows.h"

namespace devava {

namespace sql {
class Database;
}  // namespace sql

/// "DevavaGameCache.db" and "ImageCache.db".
enum class DatabaseFile { GameCache, ImageCache };
/// The tables of catalogue replies: a group's tags, a tag's items, and one that nothing fills.
enum class NetTable { GroupNetData, CateiorNetData, ItemNetData };
/// The tables of cached pictures: puzzles, category covers, banners.
enum class PictureTable { ImageCache, CateoriesImageCache, BannerImageCache };

/// The local store: SQLite files in the data folder.
///
/// No operation throws; a failure goes to the game's log. A write to the game database happens whole or not at all,
/// and answers which. A read gives its rows in the order in which they were written, leaving out any that cannot be
/// read. The game database is open only during an operation or a transaction; the picture cache stays open.
class DevavaDatabase : public Singleton<DevavaDatabase> {
 public:
  static constexpr std::string_view kProductionSeed = "InitData_p.db";
  static constexpr std::string_view kTestSeed = "InitData_t.db";

  DevavaDatabase();
  ~DevavaDatabase() override;

  /// The seed database's file name, set before `CopyInit`.
  std::string DB_Init;

  /// Where a file of the data folder is.
  static std::filesystem::path GetTargetUri(std::string_view fileName);
  /// Ask before `Prepare`: a missing game database means a first run.
  bool DBExist(DatabaseFile file) const;
  /// Before the game starts: throws `std::runtime_error`, in one line, if a database of the data folder can be read but
  /// not written.
  static void CheckWritable();
  /// First of all at a start: a database that SQLite cannot read is moved aside whole, under a name that tells when,
  /// and a new one is made in its place, for the game database as on a first run. The game database has every page
  /// read; the picture cache, which may be large, only its schema; of the picture cache only the last one kept aside
  /// stays. Throws `std::runtime_error`, in one line, if a database cannot be opened to be looked at (another program
  /// holds it, a link leads nowhere), before anything is moved, or if a damaged one cannot be moved aside.
  void SetAsideDamaged();
  /// Ask before `Prepare`: whether this start is a first run, or must finish one that an earlier start left undone. A
  /// game database without tables counts as none. From here until `CopyInit` has moved the seed, the data folder holds
  /// a mark that says so.
  bool BeginFirstRun();

  /// Makes all the writes to the game database that `writes` does, or none of them, and answers whether they were
  /// committed. Reads inside see the writes so far. An inner transaction is part of the outer one.
  ///
  ///     const bool bought = store.InTransaction([&] {
  ///       store.CostCoin(-price, "UnLock", picture);
  ///       store.SetUnLockData(picture, cost);
  ///     });
  bool InTransaction(const std::function<void()>& writes);

  // Start-up

  /// What every start does first: `CreateTables` of both databases, the picture cache's rename if it is due (or the
  /// rest of one that an earlier start left unfinished), and `UpdateSomeInfo`.
  void Prepare();
  /// Makes the tables that are missing, and adds the columns that older ones lack.
  void CreateTables(DatabaseFile file);
  /// Whether the picture cache may still keep its large pictures in the column "PuzzleImage".
  bool NeedRenameImage_Cache();
  /// Renames "ImageCache" to "Old_ImageCache", makes the new one, and moves the rows across.
  void RenameColmunImage_Cache();
  /// The fixes of stored data that an app of this version makes.
  void UpdateSomeInfo(std::string_view appVersion);
  /// On the first run, once the seed file is in the data folder: adds its replies, all marked as new, apart from those
  /// whose ids are stored already. Once both tables have them, the first run is over.
  void CopyInit();

  /// Whether a table of that very name exists and the newest table whose name holds it was made with the column. The
  /// picture cache's rename relies on its looking past the table named.
  bool CheckUpdateColum(DatabaseFile file, std::string_view table, std::string_view column);
  bool RenameListOld(DatabaseFile file, std::string_view oldName, std::string_view newName);
  /// Copies every row of `oldTable` into `newTable`: each key of `columns` is a new column, and its value the old
  /// column that fills it. A row that breaks a rule of the new table, such as a NULL where it wants a value, is left
  /// out and counted in the log; the rest are copied.
  bool InsertTableFromOld(DatabaseFile file, std::string_view newTable, std::string_view oldTable,
                          const tsl::ordered_map<std::string, std::string>& columns);
  bool DropTableListold(DatabaseFile file, std::string_view table);

  // Games

  std::vector<std::shared_ptr<BuildingPuzzleInfo>> GetBuildingPuzzleInformation();
  /// Replaces the picture's saved game, stamped with the current time.
  bool SetBuildingPuzzleInformation(const BuildingPuzzleInfo& record);
  bool DeleteBuildingHistroy(std::string_view puzzleName);
  /// Before a new board takes the place of a saved game that cannot be read: keeps its board text whole beside the
  /// database, named by the picture and the time, and says where in an error line. Answers where, if it could. The
  /// store does the same itself for a saved row that it could not read, before a save or a win replaces it.
  std::optional<std::filesystem::path> KeepUnreadableSave(const BuildingPuzzleInfo& record, std::string_view reason);
  std::vector<std::shared_ptr<FinishPuzzleInfo>> GetFinishPuzzleInformation();
  /// Records a win, and deletes the picture's saved game.
  bool SetFinishPuzzleInformation(const BuildingPuzzleInfo& record);
  int GetFinishCount(std::string_view puzzleName);

  // Pushes to the top of the home feed

  bool WriteHomeOrderTable_AlreadyPush(const std::vector<std::shared_ptr<HomePuzzleInfo>>& pushed);
  /// The stored days, oldest first, each entry named only (`PushHomeOrder`).
  std::vector<PushHomeOrder> ReadHomeOrderTable_AlreadyPush_Byasc();
  /// The first of today.
  std::optional<PushHomeOrder> ReadHomeOrderTable_AlreadyPush_ToDay();

  // Ledgers. The totals are far cheaper than summing the rows.

  /// Records a gain or, with a negative change, a spending.
  bool CostCoin(int change, std::string_view reason, std::string_view tag);
  std::vector<AllCoinData> GetAllCoinData();
  LedgerTotals GetCoinTotals();
  int64_t GetCoinData() { return GetCoinTotals().Balance(); }
  bool HasCoinReason(std::string_view reason);

  bool SetTooldata(UseToolData::ToolName_E tool, int change, std::string_view source);
  std::vector<UseToolData> GetTooldata();
  LedgerTotals GetToolTotals(UseToolData::ToolName_E tool);

  bool SetChipsdata(UseChipsData::ChipsName_E chip, int change, std::string_view source);
  std::vector<UseChipsData> GetChipsdata();
  LedgerTotals GetChipsTotals(UseChipsData::ChipsName_E chip);

  /// Appends a row of the wheel. The last two counts are running totals.
  bool SetEveryDayRewardData(int turnFreeCount, int turnADFreeCount, int turnCount, int bounsCount);
  std::vector<TurnTableData> GetEveryDayRewardAllData();
  /// The last row; all 0 when there is none.
  TurnTableData GetEveryDayRewardData();

  /// Counts one more rewarded ad: in the last row if that is of today, else in a new one.
  bool SetEveryDaySeeADData();
  /// The last row, of whichever day.
  std::optional<EveryDaySeeADData> GetEveryDaySeeADData();

  /// Adds to the last row unless that is of an earlier day, so setting the clock back starts no new day.
  bool SetWinRewardData(int winCount, int bonusCount);
  /// All 0 when there is none.
  WinRewardData GetWinRewarddata_Last();
  std::vector<WinRewardData> GetWinRewarddata_AllDay();

  // Unlocks

  bool SetUnLockData(std::string_view puzzleName, std::string_view cost);
  std::vector<UnLockPuzzleData> GetUnLockData();

  /// A picture that was won is marked as new.
  bool SetRewardPuzzle(std::string_view puzzleName, std::string_view source);
  std::vector<RewardPuzzle> GetRewardPuzzle();
  bool SetActivityRewardPuzzle(std::string_view puzzleName, std::string_view categoryName, int categoryNetId,
                               std::string_view source);
  std::vector<ActivityRewardPuzzle> GetActivityRewardPuzzle();
  /// Clears that mark on every picture of the wheel and the festivals; on those of the festivals alone.
  bool SetUpDataRewardDataIsClick();
  bool SetUpDataActivityRewardDataIsClick();

  bool InsertStyleData_DB(const BGStyleData_DB& style);
  /// Changes the row of that `StyleID`, if there is one, in all but `NeedCollect`.
  bool UpDataStyleData_DB(const BGStyleData_DB& style);
  std::vector<BGStyleData_DB> GetStyleDataList_DB();
  /// By `StyleID`.
  tsl::ordered_map<int, BGStyleData_DB> GetStyleDataDict_DB();

  // Catalogue replies

  /// A reply's stored form, in which an apostrophe is five carets, and back.
  static std::string InSQLReSetString(std::string_view reply);
  static std::string OutSQLReSetString(std::string_view stored);

  /// Every reply, as it was received, without its digest.
  std::vector<CacheNetJson> GetNetData(NetTable table);
  /// Only the ids and digests; a missing digest is one blank.
  std::vector<CacheNetJson> GetNetData_MD5(NetTable table);
  /// Only the ids and `IsUpdate`.
  std::vector<CacheNetJson> GetNetDataIsUpDate(NetTable table);
  /// Replaces the reply of that id. The value must be in the stored form.
  bool InsertNetData(NetTable table, const CacheNetJson& reply);
  /// Marks a reply as seen.
  bool SetNetData_IsClick(NetTable table, std::string_view netId);
  /// Empties the named tables, of those that hold replies, covers and puzzle pictures, and restarts their numbering.
  void ClearAllNetData(const std::vector<std::string>& tableNames);
  /// Deletes the rows of one of the file's tables in which a column holds the value. A table or column that the file
  /// is not given by the game is refused.
  bool DeleteOneDataTable(DatabaseFile file, std::string_view table, std::string_view column, std::string_view value);
  /// Empties one of the file's tables, and restarts its numbering.
  bool DeleteTable(DatabaseFile file, std::string_view table);

  // Pictures, as the bytes of their files. One that is missing or does not decode reads as none.

  bool SaveImageToCache(std::string_view puzzleName, PuzzleImageType type, std::string_view bytes);
  Texture ReadImage(std::string_view puzzleName, PuzzleImageType type);
  /// Cheap: it decodes nothing, so damage past a file's header is only found, and dropped, by a read.
  bool HaveImage(std::string_view puzzleName, PuzzleImageType type);

  bool SaveImageToCache_Banner(std::string_view bannerKey, BannerImageTypeData size, std::string_view bytes);
  Texture ReadImage(std::string_view bannerKey, BannerImageTypeData size);
  bool HaveImage(std::string_view bannerKey, BannerImageTypeData size);

  bool SaveCateiorImageToCache(std::string_view netId, std::string_view bytes);
  Texture ReadCateoryImage(std::string_view netId);

  /// Deletes every picture of a table; those of one key; those of several.
  void ClearImage(PictureTable table);
  void ClearImage(PictureTable table, std::string_view key);
  void ClearImage(PictureTable table, const std::vector<std::string>& keys);

 private:
  /// Where the picture cache's rename keeps the old rows until they are in the new table.
  static constexpr std::string_view kOldPictures = "Old_ImageCache";
  /// In the data folder while a first run is unfinished.
  static constexpr std::string_view kFirstRunMark = "FirstRun.unfinished";

  void EndFirstRun();
  /// The rows of the picture's saved game that a read has found unreadable, kept before they are replaced.
  void KeepUnreadableRows(std::string_view puzzleName);
  /// Moves a damaged picture cache aside, and makes a new one. False if it cannot be moved.
  bool RenewPictures(std::string_view damage);
  bool HasOldPictures();
  /// Copies the rows of "Old_ImageCache" into "ImageCache" and drops it, both or neither.
  void MoveOldPictures();

  sql::Database& Of(DatabaseFile file) { return file == DatabaseFile::GameCache ? *game : *images; }

  std::unique_ptr<sql::Database> game;
  /// Of the unreadable rows of saved games, those whose text is kept already.
  std::set<int64_t> keptSaves;
  std::unique_ptr<sql::Database> images;
};

}  // namespace devava
