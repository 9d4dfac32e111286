#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <tsl/ordered_map.h>

#include "catalogue/records/categorys.h"
#include "catalogue/records/puzzle_info.h"
#include "engine/core/callback.h"
#include "engine/core/event.h"
#include "engine/core/routine.h"
#include "engine/core/singleton.h"
#include "model/bg_style_data.h"
#include "store/building_puzzle_info.h"
#include "store/finish_puzzle_info.h"
#include "store/home_puzzle_info.h"
#include "store/push_home_order.h"
#include "store/stored_rows.h"

namespace devava {

class BannerData;

using BuildingPuzzleInfoPtr = std::shared_ptr<BuildingPuzzleInfo>;
using FinishPuzzleInfoPtr = std::shared_ptr<FinishPuzzleInfo>;

/// The day that a daily picture stands for; all 0 for none.
struct DailyDate {
  int year = 0;
  int month = 0;
  int day = 0;

  bool operator==(const DailyDate&) const = default;
};

/// What `GameConfiguration::AddTools` grants.
enum class GrantType { Tip, Preview, Coin, WheelPuzzle, TurnTable };

/// The game's model: the current game, the catalogue, the player's progress, and the door to the store's ledgers.
///
/// `sid` is always a picture's `PuzzleSid`. No look-up fails: what is unknown gives null, false or an empty list.
/// Records are shared, so one that a screen holds survives a reload. The lists themselves change with every merge and
/// reload: copy one to keep it, or to walk it while calling back into the model.
class GameConfiguration : public Singleton<GameConfiguration> {
 public:
  using Tool = UseToolData::ToolName_E;
  using Chip = UseChipsData::ChipsName_E;

  /// Takes the catalogue's records from the start.
  GameConfiguration();

  // The current game

  /// Makes a saved game the current one, with its picture and settings.
  void SetNowPlayGameInfo(BuildingPuzzleInfoPtr game);
  BuildingPuzzleInfoPtr GetNowPlayGameInfo() const { return nowOneMapInfo; }
  void ClearNowPlayGameInfo() { nowOneMapInfo = nullptr; }

  /// The id of its picture.
  std::string chooseMapname;
  GameReferrer gameReferrer = GameReferrer::NORMAL;
  GameMode gameMode = GameMode::OVERALL;
  PiecesCount piecesCount = PiecesCount::P_6X6;
  PiecesShape piecesShape = PiecesShape::RABET;
  bool isRotation = true;
  /// Null for a new game until its first save.
  BuildingPuzzleInfoPtr nowOneMapInfo;
  /// Set by the developer mode: screens add their test buttons.
  bool HaveTestButtonGroup = false;

  // Merging the catalogue. With `useNew`, a record that is known takes over the new one's data.

  /// `GetOnePuzzleInfo` finds the added pictures only after the next `GetEveryPuzzleInfo`.
  void AddEveryPuzzleInfos(const PuzzleInfoList& pictures, bool useNew);
  /// The same, for a caller off the main thread: it holds `AddEveryPuzzleInfos_object` meanwhile.
  void AddEveryPuzzleInfos_NewThread(const PuzzleInfoList& pictures, bool useNew);
  void ReplaceEveryPuzzleInfos(PuzzleInfoList pictures);
  /// Merges the converter's last pictures, sorts all by `HomeOrder` and indexes them; then runs `done`.
  void GetEveryPuzzleInfo(Action done = {});
  void AddCategoriesInfos(const CategorysList& arrived, bool useNew);
  void ReplaceCategoriesInfos(CategorysList arrived);
  /// Appends the entries that the client's record of the category's tag lists.
  static void addoneCategorys(Categorys& category);

  /// Of every group, in the order of arrival.
  CategorysList categories;
  PuzzleInfoList everyPuzzleInfo;
  std::vector<std::shared_ptr<BannerData>> bannerDatas;
  /// Empties `bannerDatas` for the converter to fill again.
  const std::vector<std::shared_ptr<BannerData>>& GetBannerData();

  // Looking things up

  PuzzleInfoPtr GetOnePuzzleInfo(const std::string& sid) const;
  /// The indexes: pictures by id, categories by net id.
  const tsl::ordered_map<std::string, PuzzleInfoPtr>& GetAllEveryPuzzle_dict() const { return CacheEveryPuzzle_dict; }
  const tsl::ordered_map<int, CategorysPtr>& GetAllCategorys_dict() const { return CacheCategorys_dict; }
  CategorysPtr GetOneCategorie(int netId) const;
  /// A text that is no number stands for 0.
  CategorysPtr GetOneCategorie(std::string_view netId) const;
  /// The browser's categories in the server's order; the same by rank; the selection categories by rank. While no
  /// group at all is loaded, each gives all of `categories`.
  CategorysList GetCategories() const;
  CategorysList GetNormalCategorys_All() const;
  CategorysList GetSelectionCategorys_All() const;
  bool IsNormalCategorys(const CategorysPtr& category) const;
  bool IsSelectionCategorys(const CategorysPtr& category) const;
  CategorysPtr GetMysteriousCategory() const;
  /// A festival group's categories, by rank.
  CategorysList GetActivityCategorys_All(int groupId) const;
  tsl::ordered_map<int, CategorysList> GetAllActivityCategory() const;
  /// The tag ids of the group's last reply; those of the festivals' reward group.
  std::vector<int> GetTagsIdByGroup(int groupId) const;
  std::vector<int> GetActivityRewardTagID() const;

  // The home feed

  void ReplaceHomePuzzleInfos(HomePuzzleInfoMap feed) { homePuzzleInfos = std::move(feed); }
  /// Reloads both progress lists, and has `homeOrder` fill `showHomePuzzleInfos`.
  void ReSortHomePuzzleInfo();
  HomePuzzleInfoPtr GetOneHomePuzzleInfo(std::string_view sid) const;
  /// Fills the day's `Homelist` with the feed's entries of these pictures, in order. One that the feed lacks gets an
  /// entry with its name.
  void GetHomePuzzleInfo(PushHomeOrder& day, const std::vector<std::string>& names) const;
  /// The stored push days, oldest first, with the feed's own entries.
  std::vector<PushHomeOrder> ReadHomeOrderPushes() const;
  /// Whether one of those days pushed the picture to the top; whether today did.
  static bool IsPushedOut_HomeOrder(std::string_view sid, const std::vector<PushHomeOrder>& days);
  bool IsNewPuzzlePushedOut_HomeOrder(std::string_view sid) const;

  /// Puts the feed in its display order. Until it is set, that is the order of the main home tag.
  std::function<HomePuzzleInfoList()> homeOrder;
  HomePuzzleInfoMap homePuzzleInfos;
  HomePuzzleInfoList showHomePuzzleInfos;
  /// Filled by `homeOrder`.
  HomePuzzleInfoList PushOutHomePuzzleInfos_Today;

  // The daily calendar. Each category is a month, whose entries run from its newest day down to day 1.

  /// Rebuilds the calendar for today. Every merge of categories does, and every change of day must.
  void RefreshCacheCategorys_Daily_List();
  /// The months up to the current one, by rank; if there are none, the nearest month alone.
  const CategorysList& GetDailyCategorys() const { return CacheDailyCategorys_Sort; }
  /// The future ones too.
  const CategorysList& GetDailyCategorys_All() const { return CacheCategorys_Daily_List; }
  CategorysPtr GetDailyNearlyCategorys() const { return CacheDailyNearlyCategorys; }
  /// The picture that the nearest month offered at the last rebuild.
  PuzzleInfoPtr GetDailyNearlyPuzzleinfo() const { return CacheDailyNearlyPuzzle; }
  /// The picture that the nearest month offers today, and its date.
  PuzzleInfoPtr GetDailyNearlyPuzzleinfo(DailyDate& date) const;
  PuzzleInfoPtr GetDailyPuzzleInfoByDate(int year, int month, int day) const;
  DailyDate GetDailyDateByPuzzleInfo(std::string_view sid) const;
  bool GetDailyPuzzleInfoIsToday(std::string_view sid) const;
  bool GetOneIsDaily(std::string_view sid) const;

  // Progress

  /// Each reloads its list from the store.
  void GetBuildingPuzzleInfo();
  void GetFinishPuzzleInfo();
  /// The same, running `done` a frame later.
  Routine GetBuildingPuzzleInfo(Action done);
  Routine GetFinishPuzzleInfo(Action done);
  /// Stores the picture's game in progress, and reloads `buildingPuzzleInfo`.
  void SaveBuilding(const BuildingPuzzleInfo& game);
  /// Stores the win and deletes the saved game, but reloads only `finishPuzzleInfo`.
  void SaveFinish(const BuildingPuzzleInfo& game);

  BuildingPuzzleInfoPtr GetOneBuildingPuzzleInfo(std::string_view sid) const;
  BuildingPuzzleInfoPtr GetLastOneBuildingPuzzleInfo() const;
  /// The picture's newest win; its oldest win among those with the most pieces; the newest win of all.
  FinishPuzzleInfoPtr GetOneFinishPuzzleInfo(std::string_view sid) const;
  FinishPuzzleInfoPtr GetOneFinishPuzzleInfo_MaxPiece(std::string_view sid) const;
  FinishPuzzleInfoPtr GetLastOneFinishPuzzleInfo() const;
  /// Asks the store, not the list.
  int GetFinishCount(std::string_view sid) const;

  /// Both as last loaded, the newest first.
  std::vector<BuildingPuzzleInfoPtr> buildingPuzzleInfo;
  std::vector<FinishPuzzleInfoPtr> finishPuzzleInfo;

  // The status of one picture

  bool GetOneISBuilding(std::string_view sid) const { return GetOneBuildingPuzzleInfo(sid) != nullptr; }
  bool GetOneISBuilding_ByGameReffer(std::string_view sid, GameReferrer referrer) const;
  /// Ever finished; finished and not in progress again; neither in progress nor ever finished.
  bool GetOneIsFinishOver(std::string_view sid) const { return GetOneFinishPuzzleInfo(sid) != nullptr; }
  bool GetOneIsFinish(std::string_view sid) const { return !GetOneISBuilding(sid) && GetOneIsFinishOver(sid); }
  bool IsNewMap(std::string_view sid) const { return !GetOneISBuilding(sid) && GetFinishCount(sid) == 0; }
  bool GetOneIsFree(const std::string& sid) const;
  /// Whether it can be played without paying: it is free, was bought, or has been played.
  bool GetOneIsUnLock(const std::string& sid);
  bool GetOneIsSelection(std::string_view sid) const;
  bool GetOneIsMysterious(const std::string& sid) const;
  bool GetOneIsActivity_OneActivity(std::string_view sid, int groupId) const;
  bool GetOneIsActivity_AllActivity(std::string_view sid) const;
  bool GetOneIsWheelReward(std::string_view sid) const;
  bool GetOneIsActivityReward(std::string_view sid) const;
  bool GetOneIsReward(std::string_view sid) const { return GetOneIsWheelReward(sid) || GetOneIsActivityReward(sid); }

  // Ledgers. Nothing is kept in memory: each call goes to the store. A balance stops at the ends of `int`.

  /// Makes all the writes that `writes` does or none of them, and answers whether they were made.
  bool InTransaction(const std::function<void()>& writes);

  /// The only way in which coins change. It does not look at the balance. See config/coin_data.h for the reasons.
  void SetCoinData(int change, std::string_view reason, std::string_view tag = {});
  /// Raised after each of those writes, even one that a transaction later takes back: a listener reads the balance.
  Event<> onCoinsChanged;
  /// The balance. It also reports the coins ever earned and spent.
  int GetCoinData() const;
  /// Whether the welcome gift has been claimed.
  bool GetHaveNewPlayerData() const;

  void SetTooldata(Tool tool, int change, std::string_view source);
  int GetToolData_Count(Tool tool) const;
  std::vector<UseToolData> GetToolData_List() const;
  std::vector<UseToolData> GetToolData_OneTool(Tool tool) const;
  tsl::ordered_map<std::string, std::vector<UseToolData>> GetToolData_Dict() const;
  /// Tools carry `source`; coins carry `remark` as their reason; a picture is `sid`, whatever the count.
  void AddTools(GrantType type, int count, std::string_view source, std::string_view sid = {},
                std::string_view remark = {});

  /// Answers the new balance.
  int SetChipsdata(Chip chip, int change, std::string_view source);
  int GetChipsData_Count(Chip chip) const;
  std::vector<UseChipsData> GetChipsData_List() const;
  std::vector<UseChipsData> GetChipsData_OneTool(Chip chip) const;
  tsl::ordered_map<std::string, std::vector<UseChipsData>> GetChipsData_Dict() const;

  /// Records a spin of the wheel, or the claim of its chest.
  void AddTurnTableData(int freeSpins, int adSpins, int chests);
  /// It holds the running totals; all 0 before the first spin.
  TurnTableData GetTurnTableLastData() const;
  /// The free spins and the ad spins taken today, and those left.
  int GetTurnTableNowDayCount_Free() const;
  int GetTurnTableNowDayCount_ADFree() const;
  int GetTurnTableResidue_Free() const;
  int GetTurnTableResidue_ADFree() const;

  /// Counts one more rewarded ad that pays coins.
  void SetEveryDaySeeADData();
  std::optional<EveryDaySeeADData> GetEveryDaySeeADData() const;
  /// Those watched today; the limit of a day; those left, which can be below 0.
  int GetEveryDaySeeADData_Today_Count() const;
  int GetEveryDaySeeADData_Today_AllCount() const;
  int GetEveryDaySeeADData_Today_Residue() const;

  /// Adds wins and bonus chests to today's.
  void SetWinRewardData(int wins, int chests);
  int GetWinRewarddata_Win_AllCount() const;
  int GetWinReward_Bonus_AllCount() const;
  WinRewardData GetWinRewarddata_Today_Count() const;
  /// `CoinConfig`'s coins and ad multiples for the current game.
  std::vector<int> GetThisReward() const;
  std::vector<int> GetWinRate() const;

  // Pictures that were bought or won

  /// Reloads `unLockPuzzleInfos`.
  const std::vector<UnLockPuzzleData>& GetUnLockData();
  void SetUnLockData(std::string_view sid, std::string_view cost);

  void SetRewardPuzzleData_Wheel(std::string_view sid, std::string_view source);
  std::vector<RewardPuzzle> GetRewardPuzzleData() const;
  void SetActivityRewardPuzzleData_Activity(std::string_view sid, std::string_view categoryName, int categoryNetId,
                                            std::string_view source);
  std::vector<ActivityRewardPuzzle> GetActivityRewardPuzzleData() const;
  /// A copy of that category with only the pictures won on the wheel; never null.
  CategorysPtr GetWheelRewardHaveCategorysr(int tagId) const;
  /// The same of the wheel's category, followed by the pictures won in festivals.
  CategorysPtr GetAllRewardHaveCategorys() const;
  /// The wheel's pictures that are still to be won, the last first; nothing while its category is unknown.
  std::optional<std::vector<std::string>> GetWheelRewardNoHaveCategorys() const;
  /// The picture at that index of a festival's reward category, or the empty text.
  std::string GetActivityRewardPuzzleName(int categoryNetId, int index) const;

  std::vector<UnLockPuzzleData> unLockPuzzleInfos;

  // The marks on what is new. The "IsClick" operations clear them.

  bool GetHaveNewRewardPuzzle() const;
  void CateiorRewardDataIsClick();
  bool CateiorNetDataIsNew(const Categorys& category) const;
  void CateiorNetDataIsClick(const CategorysPtr& category);
  /// Whether one of the browser's categories has been seen; whether one is new. Both hold while it has none.
  bool CateiorNetDataHaveOneFalse_Category() const;
  bool CateiorNetDataHaveOneNew_Category() const;

  // Background styles

  /// Rebuilds `styleDatas` from the design table.
  BGStyleDataList GetStyleData();
  /// The style with that id, or else the first.
  BGStyleDataPtr GetStyleData_OneStyle(std::string_view styleId);
  /// Rebuilds `styleDatas`, and stores a row for each style that has none.
  void CheckStyleData();
  /// The stored rows, by style id.
  tsl::ordered_map<int, BGStyleData_DB> GetStyleDataDict_DB() const;
  void InsertStyleData_DB(int styleId, std::string needAD, std::string redPoint, std::string needCollect,
                          std::string unlocked);
  void UpDataStyleData_DB(int styleId, std::string needAD, std::string redPoint, std::string unlocked);
  /// Stores the style as unlocked and raises the red points: `settingRedPoint` (0 or 1) on the settings button,
  /// `themeRedPoint` on the theme's tile. Works in any scene.
  void UnLockStyle(int styleId, int settingRedPoint, bool themeRedPoint);

  BGStyleDataList styleDatas;

  // Odds and ends

  /// The numbers from 0 to `count` - 1, shuffled.
  static std::vector<int> Self_AddArray(int count);
  static void ShuffleArray(std::span<int> numbers);
  static std::string GetSureCategorieName(const std::string& name) { return "Cateorie_" + name; }

 private:
  /// The group's tag ids in the server's order; null while it is not loaded.
  static const std::vector<int>* TagsOfGroup(int groupId);
  /// The same, logging a group that is missing although others are loaded.
  static const std::vector<int>* TagsOfExpectedGroup(int groupId);
  /// The categories of those tags, by rank.
  CategorysList RankedCategories(const std::vector<int>* tagIds) const;

  void RefreshCacheEveryPuzzle_dict();
  void RefreshCategoryCaches();
  void RefreshCacheActivity_dict();

  std::mutex AddEveryPuzzleInfos_object;
  tsl::ordered_map<std::string, PuzzleInfoPtr> CacheEveryPuzzle_dict;
  tsl::ordered_map<int, CategorysPtr> CacheCategorys_dict;
  std::unordered_map<int, CategorysList> CacheActivity_dict;
  CategorysList CacheCategorys_Daily_List;
  CategorysList CacheDailyCategorys_Sort;
  CategorysPtr CacheDailyNearlyCategorys;
  PuzzleInfoPtr CacheDailyNearlyPuzzle;
};

}  // namespace devava
