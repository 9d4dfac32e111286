/*
 * Exercises the game model as screens use it: the records of pictures, categories and the home
 * feed, and the play, coin, reward and style data it stores. Tests put data in through a merge, a
 * replace or a save, refresh the lists that need it, and compare what the queries return. The
 * model is one shared instance and some of its lists are rebuilt only by a separate call, so the
 * order of load, clock change and refresh matters.
 */
#include "model/game_configuration.h"

#include <climits>
#include <map>
#include <stdexcept>

#include "catalogue/client/httpdata.h"
#include "config/coin_config.h"
#include "config/design_tables.h"
#include "config/player_configuration.h"
#include "engine/core/clock.h"
#include "store/cache_data.h"
#include "store/devava_database.h"
#include "tests/support/engine_test.h"

namespace devava {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Tool = GameConfiguration::Tool;
constexpr ServerIds kIds = kProductionIds;

PuzzleInfoPtr Picture(std::string sid, int price = 0, int homeOrder = -1) {
  auto picture = std::make_shared<PuzzleInfo>();
  picture->PuzzleSid = std::move(sid);
  picture->BasePrice = price;
  picture->HomeOrder = homeOrder;
  return picture;
}

CategorysPtr Category(int tagId, const std::vector<std::string>& sids, int rank = 0, std::string name = {}) {
  auto category = std::make_shared<Categorys>();
  category->categoryNetid = tagId;
  category->categoryRank = rank;
  category->categoryName = std::move(name);
  // The name is read back from categoryName because the parameter has been moved from by now.
  for (const auto& sid : sids) category->oneCategorys.push_back({category->categoryName, sid});
  return category;
}

std::vector<int> Ids(const CategorysList& categories) {
  std::vector<int> ids;
  for (const auto& category : categories) ids.push_back(category->categoryNetid);
  return ids;
}

std::vector<std::string> Sids(const CategorysPtr& category) {
  std::vector<std::string> sids;
  for (const auto& entry : category->oneCategorys) sids.push_back(entry.PuzzleSid);
  return sids;
}

class GameModel : public EngineTest {
 protected:
  using Months = std::vector<std::pair<std::string, int>>;

  GameModel() { DevavaDatabase::Instance().CreateTables(DatabaseFile::GameCache); }

  // The group keeps the ids in the order given, apart from each category's rank, so a test can
  // tell a list in group order from one sorted by rank.
  void LoadGroup(int groupId, const CategorysList& categories) {
    httpdata::Instance().mGroupData[groupId].category = Ids(categories);
    model.AddCategoriesInfos(categories, true);
  }

  /// Months by name and number of pictures. The picture of a day is named like "MARCH 2022/15".
  void LoadMonths(const Months& months) {
    CategorysList categories;
    for (const auto& [name, days] : months) {
      std::vector<std::string> sids;
      // Pictures run from the last day to the first, so a day's position counts back from the end:
      // with 20 pictures, day 15 is at index 20 - 15 = 5.
      for (int day = days; day >= 1; --day) {
        sids.push_back(fmt::format("{}/{}", name, day));
        model.AddEveryPuzzleInfos({Picture(sids.back())}, true);
      }
      categories.push_back(Category(900 + categories.size(), sids, categories.size(), name));
    }
    model.GetEveryPuzzleInfo();
    // Each call numbers its months from 900 again, and adding merges into a record with the same
    // id. Without this reset, an earlier case's months could mix with the new ones.
    model.ReplaceCategoriesInfos({});
    LoadGroup(kIds.DailyGid, categories);
  }

  static BuildingPuzzleInfo Game(std::string sid, PiecesCount size = PiecesCount::P_6X6) {
    BuildingPuzzleInfo game;
    game.puzzleName = std::move(sid);
    game.SetPiecesCount(size);
    return game;
  }

  GameConfiguration& model = GameConfiguration::Instance();
};

TEST_F(GameModel, MergesPicturesIntoTheRecordsThatScreensHold) {
  const auto held = Picture("a", 10, 1);
  held->thumbnail = Texture(Bitmap(2, 2));
  model.ReplaceEveryPuzzleInfos({held});

  // false adds only what is missing, so "a" keeps its price of 10 while "b" is new. With true the
  // values are written into the record already held, and of two entries with one id the later
  // counts: "c" ends at 2.
  model.AddEveryPuzzleInfos({Picture("a", 20, 1), Picture("b", 0, 5)}, false);
  EXPECT_EQ(held->BasePrice, 10);
  model.AddEveryPuzzleInfos({Picture("a", 30, 1), Picture("c", 1, 3), Picture("c", 2, 3)}, true);
  EXPECT_EQ(held->BasePrice, 30);
  EXPECT_TRUE(held->thumbnail);
  EXPECT_EQ(model.GetOnePuzzleInfo("b"), nullptr);

  // New records reach the lookup and everyPuzzleInfo only here, which is why "b" was not found
  // above. The list runs from the highest HomeOrder down: 5, 3, 1.
  model.GetEveryPuzzleInfo();
  EXPECT_THAT(model.everyPuzzleInfo, ElementsAre(model.GetOnePuzzleInfo("b"), model.GetOnePuzzleInfo("c"), held));
  EXPECT_EQ(model.GetOnePuzzleInfo("c")->BasePrice, 2);

  model.AddEveryPuzzleInfos_NewThread({Picture("a", 40, 1)}, true);
  EXPECT_EQ(held->BasePrice, 40);
}

TEST_F(GameModel, ShufflesEveryOrderAsOftenAsAnother) {
  EXPECT_THAT(GameConfiguration::Self_AddArray(0), IsEmpty());
  int one[] = {7};
  GameConfiguration::ShuffleArray(one);
  EXPECT_EQ(one[0], 7);

  std::map<std::vector<int>, int> seen;
  // Three items have 3! = 6 orders, so each should come up 27000 / 6 = 4500 times. A shuffle that
  // swaps every place with any of the three has 27 equal paths, which 6 orders cannot share
  // evenly: some would get 4 * 1000 and others 5 * 1000, both outside the 250 allowed.
  for (int round = 0; round < 27000; ++round) ++seen[GameConfiguration::Self_AddArray(3)];
  ASSERT_EQ(seen.size(), 6u);
  for (const auto& [order, times] : seen) {
    EXPECT_NEAR(times, 4500, 250) << testing::PrintToString(order);
  }
}

TEST_F(GameModel, TheHomeFeedStaysEmptyWhenItCannotBeOrdered) {
  const auto entry = [](std::string sid) { return std::make_shared<HomePuzzleInfo>(HomePuzzleInfo{std::move(sid)}); };
  const auto first = entry("a");
  const auto later = entry("a");
  // Two entries share the id "a" and are told apart by pointer: the lookup gives the one under tag
  // 9, while the feed built at the end takes the one under HomeMain_Tagid.
  model.ReplaceHomePuzzleInfos({{9, {entry("b"), first}}, {kIds.HomeMain_Tagid, {later}}});
  EXPECT_EQ(model.GetOneHomePuzzleInfo("a"), first);

  model.homeOrder = []() -> HomePuzzleInfoList { throw std::runtime_error("no order"); };
  // Filled beforehand to prove that a failed sort empties the list and does not leave the old feed
  // in place. The exception stays inside the call and is not counted as a fault.
  model.showHomePuzzleInfos = {first};
  model.ReSortHomePuzzleInfo();
  EXPECT_THAT(model.showHomePuzzleInfos, IsEmpty());
  EXPECT_EQ(TakeFaults(), 0);

  model.homeOrder = nullptr;
  model.ReSortHomePuzzleInfo();
  EXPECT_THAT(model.showHomePuzzleInfos, ElementsAre(later));
}

TEST_F(GameModel, StoredPushesHoldTheFeedsOwnEntries) {
  const auto fed = std::make_shared<HomePuzzleInfo>(HomePuzzleInfo{"b"});
  model.ReplaceHomePuzzleInfos({{kIds.HomeMain_Tagid, {fed}}});
  const auto named = [](std::string sid) { return std::make_shared<HomePuzzleInfo>(HomePuzzleInfo{std::move(sid)}); };
  // On reading, "b" is matched to the feed's own object, while "a" is in no feed and comes back as
  // an entry of its own.
  DevavaDatabase::Instance().WriteHomeOrderTable_AlreadyPush({named("a"), named("b")});

  const std::vector<PushHomeOrder> days = model.ReadHomeOrderPushes();
  ASSERT_EQ(days.size(), 1u);
  ASSERT_EQ(days[0].Homelist.size(), 2u);
  EXPECT_EQ(days[0].Homelist[0]->puzzleName, "a");
  EXPECT_EQ(days[0].Homelist[1], fed);
  EXPECT_TRUE(GameConfiguration::IsPushedOut_HomeOrder("a", days));

  PushHomeOrder day = days[0];
  model.GetHomePuzzleInfo(day, {});
  EXPECT_THAT(day.Homelist, IsEmpty());
}

TEST_F(GameModel, ListsCategoriesByGroup) {
  // The second record for id 1 has a name but no entries: the name is taken over and "a" stays, so
  // an empty list does not erase a filled one.
  model.AddCategoriesInfos({Category(1, {"a"}), Category(1, {}, 4, "renamed")}, true);
  EXPECT_THAT(Ids(model.GetCategories()), ElementsAre(1));
  EXPECT_THAT(Ids(model.GetSelectionCategorys_All()), ElementsAre(1));
  EXPECT_EQ(model.GetOneCategorie("1")->categoryName, "renamed");
  EXPECT_THAT(Sids(model.GetOneCategorie(1)), ElementsAre("a"));

  // With no group loaded, GetCategories gave category 1. Now that a group has arrived but not
  // CateoirGid, it gives nothing. The activity list is sorted by rank, so 8 comes before 7.
  LoadGroup(kIds.Activity_QingRenJie_2022_GID, {Category(7, {"heart"}, 1), Category(8, {}, 0)});
  EXPECT_THAT(model.GetCategories(), IsEmpty());
  EXPECT_THAT(Ids(model.GetActivityCategorys_All(kIds.Activity_QingRenJie_2022_GID)), ElementsAre(8, 7));
  EXPECT_TRUE(model.GetOneIsActivity_AllActivity("heart"));
  EXPECT_FALSE(model.GetOneIsActivity_OneActivity("heart", kIds.Activity_ChunJiJieRi_2022_GID));

  LoadGroup(kIds.CateoirGid, {Category(3, {}, 1), Category(2, {}, 0)});
  EXPECT_THAT(Ids(model.GetCategories()), ElementsAre(3, 2));
  EXPECT_THAT(Ids(model.GetNormalCategorys_All()), ElementsAre(2, 3));
  EXPECT_TRUE(model.IsNormalCategorys(model.GetOneCategorie(2)));
  EXPECT_FALSE(model.IsNormalCategorys(model.GetOneCategorie(7)));
}

TEST_F(GameModel, AnEmptySelectionCategoryDoesNotHideTheLaterOnes) {
  LoadGroup(kIds.SelectionGid, {Category(1, {}, 0), Category(2, {"a"}, 1)});
  EXPECT_TRUE(model.GetOneIsSelection("a"));
  EXPECT_FALSE(model.GetOneIsSelection("b"));
}

TEST_F(GameModel, KnowsAMysteryPictureBeforeItsCategoryArrives) {
  const auto picture = Picture("a");
  // The picture's own record decides while the category is not loaded. After that the category's
  // entries decide, so "a" drops out although its record is unchanged.
  picture->InCateoriesOrder["304"] = 0;
  model.ReplaceEveryPuzzleInfos({picture});
  EXPECT_TRUE(model.GetOneIsMysterious("a"));
  model.AddCategoriesInfos({Category(kIds.MysteriousTagID, {"b"})}, true);
  EXPECT_FALSE(model.GetOneIsMysterious("a"));
  EXPECT_TRUE(model.GetOneIsMysterious("b"));
}

TEST_F(GameModel, OffersTheNearestDailyPicture) {
  const DateTime march(2022, 3, 15);
  // Each case gives today, the loaded months, the expected picture, its date and how many months
  // are shown. In the first, April is still to come, so two months remain. The day is capped by
  // the pictures there are, 10 in the second case, and by the calendar, so a February with 31
  // pictures stops at 28. With May and April both to come, April is shown alone and its first day
  // is offered.
  const std::tuple<DateTime, Months, std::string, DailyDate, size_t> cases[] = {
      {march, {{"APRIL 2022", 30}, {"March 2022", 20}, {"FEBRUARY 2022", 28}}, "March 2022/15", {2022, 3, 15}, 2},
      {march, {{"MARCH 2022", 10}}, "MARCH 2022/10", {2022, 3, 10}, 1},
      {march, {{"FEBRUARY 2022", 31}}, "FEBRUARY 2022/28", {2022, 2, 28}, 1},
      // Years and months are measured apart, so across a new year the month furthest back in the calendar wins.
      {{2023, 1, 3}, {{"NOVEMBER 2022", 30}, {"DECEMBER 2022", 31}}, "NOVEMBER 2022/30", {2022, 11, 30}, 2},
      {{2023, 1, 1},
       {{"DECEMBER 2022", 31}, {"NOVEMBER 2022", 30}, {"OCTOBER 2022", 31}, {"SEPTEMBER 2022", 30}},
       "SEPTEMBER 2022/30",
       {2022, 9, 30},
       4},
      {march, {{"MARCH 2021", 31}, {"FEBRUARY 2022", 28}}, "FEBRUARY 2022/28", {2022, 2, 28}, 2},
      {march, {{"MAY 2022", 5}, {"APRIL 2022", 5}}, "APRIL 2022/1", {2022, 4, 1}, 1},
      {march, {{"APRIL 2022", 1}}, "", {2022, 4, 0}, 1},
      {march, {{"Unnamed", 3}}, "", {}, 1},
      {march, {}, "", {}, 0},
  };
  for (const auto& [now, months, sid, expectedDate, shownMonths] : cases) {
    SCOPED_TRACE(testing::PrintToString(months));
    // The clock comes first because the shown months depend on the current date; the next test has
    // to refresh them after moving it.
    Clock::Set(now);
    LoadMonths(months);
    DailyDate date;
    const auto picture = model.GetDailyNearlyPuzzleinfo(date);
    EXPECT_EQ(picture ? picture->PuzzleSid : "", sid);
    EXPECT_EQ(date, expectedDate);
    EXPECT_EQ(model.GetDailyNearlyPuzzleinfo(), picture);
    EXPECT_EQ(model.GetDailyCategorys().size(), shownMonths);
  }
}

TEST_F(GameModel, MapsDailyPicturesToDatesAndBack) {
  LoadMonths({{"JULY 2022", 31}, {"JUNE 2022", 20}});
  EXPECT_EQ(model.GetDailyPuzzleInfoByDate(2022, 6, 20)->PuzzleSid, "JUNE 2022/20");
  // Valid days run from 1 to the 20 pictures of June. The range has to be checked before any
  // subtraction, as 20 - INT_MIN would overflow an int.
  for (const int day : {INT_MIN, 0, 21}) EXPECT_EQ(model.GetDailyPuzzleInfoByDate(2022, 6, day), nullptr);
  EXPECT_EQ(model.GetDailyDateByPuzzleInfo("JUNE 2022/3"), (DailyDate{2022, 6, 3}));
  EXPECT_TRUE(model.GetDailyPuzzleInfoIsToday("JUNE 2022/15"));
  // July has not begun on 15 June, so its pictures are not daily ones until the clock has moved
  // and the months are refreshed.
  EXPECT_FALSE(model.GetOneIsDaily("JULY 2022/1"));

  Clock::Set({2022, 7, 1});
  model.RefreshCacheCategorys_Daily_List();
  EXPECT_TRUE(model.GetOneIsDaily("JULY 2022/1"));
  EXPECT_EQ(model.GetDailyNearlyPuzzleinfo()->PuzzleSid, "JULY 2022/1");
}

TEST_F(GameModel, FollowsAPictureFromNewToFinished) {
  EXPECT_TRUE(model.IsNewMap("a"));
  model.SaveBuilding(Game("a"));
  const auto held = model.GetOneBuildingPuzzleInfo("a");
  Clock::Set(kStart.AddHours(1));
  model.SaveBuilding(Game("b"));
  EXPECT_EQ(model.GetLastOneBuildingPuzzleInfo()->puzzleName, "b");
  EXPECT_FALSE(model.IsNewMap("a"));

  // The finish is stored at once, which GetOneIsFinishOver sees, but GetOneIsFinish turns true
  // only after the games in progress are read again.
  model.SaveFinish(*held);
  EXPECT_TRUE(model.GetOneIsFinishOver("a"));
  EXPECT_FALSE(model.GetOneIsFinish("a"));
  model.GetBuildingPuzzleInfo();
  EXPECT_TRUE(model.GetOneIsFinish("a"));
  EXPECT_FALSE(model.IsNewMap("a"));

  // With the finish above, games of "a" end one, two and three hours after the start, with 36, 36
  // and 9 pieces. The plain query gives the last one; the largest size is a tie, which the earlier
  // game wins.
  for (const auto size : {PiecesCount::P_6X6, PiecesCount::P_3X3}) {
    Clock::Set(Clock::Now().AddHours(1));
    model.SaveFinish(Game("a", size));
  }
  EXPECT_EQ(model.GetOneFinishPuzzleInfo("a")->piecesCount, 9);
  EXPECT_EQ(model.GetOneFinishPuzzleInfo_MaxPiece("a")->finishTime, kStart.AddHours(1));
}

TEST_F(GameModel, APricedPictureIsPlayableOnceBoughtOrPlayed) {
  model.ReplaceEveryPuzzleInfos({Picture("free"), Picture("bought", 50), Picture("played", 50), Picture("locked", 50)});
  model.SetUnLockData("bought", "50");
  model.SaveBuilding(Game("played"));
  for (const char* sid : {"free", "bought", "played"}) EXPECT_TRUE(model.GetOneIsUnLock(sid)) << sid;
  for (const char* sid : {"locked", "unknown"}) EXPECT_FALSE(model.GetOneIsUnLock(sid)) << sid;
}

TEST_F(GameModel, BalancesAreTheSumsOfTheirLedgers) {
  model.SetCoinData(100, "Win_AD");
  model.SetCoinData(-130, "NoADBuyPuzzle", "a");
  EXPECT_EQ(model.GetCoinData(), -30);
  EXPECT_FALSE(model.GetHaveNewPlayerData());
  model.AddTools(GrantType::Coin, 50, "source", "", "NewPlayer");
  EXPECT_TRUE(model.GetHaveNewPlayerData());

  model.AddTools(GrantType::Tip, 3, "gift");
  model.AddTools(GrantType::Preview, 7, "gift");
  model.SetTooldata(Tool::Tip, -1, "used");
  EXPECT_EQ(model.GetToolData_Count(Tool::Tip), 2);
  EXPECT_EQ(model.GetToolData_OneTool(Tool::Tip).size(), 2u);
  EXPECT_EQ(model.GetToolData_Count(Tool::Preview), 7);

  // The true sum is 20 + INT_MAX, too large for an int, so the reported balance stops at INT_MAX.
  // The ledger itself is not cut: taking INT_MAX away again leaves 20, where a clamped stored
  // total would leave 0.
  model.SetCoinData(INT_MAX, "");
  EXPECT_EQ(model.GetCoinData(), INT_MAX);
  model.SetCoinData(-INT_MAX, "");
  EXPECT_EQ(model.GetCoinData(), 20);
}

TEST_F(GameModel, DailyLimitsStartAfreshAtMidnight) {
  // The daily allowance is the number of entries, not their value: one entry of 10 allows one ad,
  // the 1 expected after midnight.
  CoinConfig::Instance().mCoinData.EveryDatAd = {10};
  const int freeSpins = model.GetTurnTableResidue_Free();
  const int adSpins = model.GetTurnTableResidue_ADFree();
  ASSERT_GT(freeSpins, 0);

  Clock::Set({2022, 6, 15, 23, 59, 0});
  // Runs freeSpins + 1 times, one more than allowed, to show that the remainder stops at 0.
  for (int spin = 0; spin <= freeSpins; ++spin) model.AddTurnTableData(1, 0, 0);
  model.AddTurnTableData(0, 1, 0);
  model.AddTurnTableData(0, 0, 1);
  // The ad spin took turn number freeSpins + 2, after the freeSpins + 1 free ones. A second row
  // with that number is not counted again, so adSpins - 1 remain.
  DevavaDatabase::Instance().SetEveryDayRewardData(0, 1, freeSpins + 2, 1);  // The same ad spin again.
  model.SetEveryDaySeeADData();
  model.SetEveryDaySeeADData();
  model.SetWinRewardData(2, 1);
  EXPECT_EQ(model.GetTurnTableResidue_Free(), 0);
  EXPECT_EQ(model.GetTurnTableResidue_ADFree(), adSpins - 1);
  // Two ads against an allowance of one give -1: unlike the spins, this remainder does not stop at
  // 0.
  EXPECT_EQ(model.GetEveryDaySeeADData_Today_Residue(), -1);

  Clock::Set({2022, 6, 16, 0, 1, 0});
  EXPECT_EQ(model.GetTurnTableResidue_Free(), freeSpins);
  EXPECT_EQ(model.GetEveryDaySeeADData_Today_Residue(), 1);
  EXPECT_EQ(model.GetWinRewarddata_Today_Count().Today_WinCount, 0);
  model.AddTurnTableData(1, 0, 0);
  model.SetWinRewardData(1, 0);
  // The running totals go on over midnight. The day before ended at turn freeSpins + 2, so this
  // spin is freeSpins + 3; the bonus spin raised NowBounsCount instead.
  EXPECT_EQ(model.GetTurnTableLastData().NowTurnCount, freeSpins + 3);
  EXPECT_EQ(model.GetTurnTableLastData().NowBounsCount, 1);
  EXPECT_EQ(model.GetWinRewarddata_Win_AllCount(), 3);
  EXPECT_EQ(model.GetWinReward_Bonus_AllCount(), 1);
}

TEST_F(GameModel, KeepsTrackOfThePicturesWon) {
  EXPECT_EQ(model.GetWheelRewardNoHaveCategorys(), std::nullopt);
  LoadGroup(kIds.CateoirGid, {Category(kIds.WheelRewardTagID, {"A", "B", "C"})});
  LoadGroup(kIds.ActivityRewardGid, {Category(404, {"X", "Y"})});
  EXPECT_EQ(model.GetActivityRewardPuzzleName(404, 1), "Y");
  // Indexes start at 0 and two pictures are loaded, so these are the nearest ones outside. They
  // give an empty name, not a failure.
  for (const int index : {-1, 2}) EXPECT_EQ(model.GetActivityRewardPuzzleName(404, index), "");
  EXPECT_EQ(model.GetActivityRewardPuzzleName(kIds.WheelRewardTagID, 0), "");
  EXPECT_TRUE(model.GetOneIsReward("A") && model.GetOneIsReward("X"));

  model.SetActivityRewardPuzzleData_Activity("Y", "Spring", 404, "chest");
  EXPECT_TRUE(model.GetHaveNewRewardPuzzle());
  model.AddTools(GrantType::WheelPuzzle, 1, "Turbtable", "B");
  // "B" is listed before "Y" although "Y" was won first. The prizes still to win come as C, A,
  // which is not the loaded order, and the matcher is strict about it.
  EXPECT_THAT(Sids(model.GetAllRewardHaveCategorys()), ElementsAre("B", "Y"));
  EXPECT_THAT(model.GetWheelRewardNoHaveCategorys(), testing::Optional(ElementsAre("C", "A")));
  model.CateiorRewardDataIsClick();
  EXPECT_FALSE(model.GetHaveNewRewardPuzzle());
}

TEST_F(GameModel, ACategoryIsNewUntilOpenedAndAgainWhenItsReplyChanges) {
  EXPECT_TRUE(model.CateiorNetDataHaveOneFalse_Category());
  const auto animals = Category(1, {});
  const auto wheel = Category(kIds.WheelRewardTagID, {});
  LoadGroup(kIds.CateoirGid, {animals, wheel});
  auto& cache = CacheData::Instance();
  cache.UpdateCategoryInfo(1, "first", "-1");
  cache.UpdateCategoryInfo(kIds.WheelRewardTagID, "prizes", "-1");
  model.CateiorNetDataIsClick(wheel);
  EXPECT_TRUE(model.CateiorNetDataIsNew(*animals));
  // False while one category is new, even though the other has been opened. It turns true below
  // once both have been, and was true with none loaded.
  EXPECT_FALSE(model.CateiorNetDataHaveOneFalse_Category());

  model.CateiorNetDataIsClick(animals);
  // The same reply arriving again leaves an opened category as it was; a different one, "second"
  // below, makes it new.
  cache.UpdateCategoryInfo(1, "first", "-1");
  EXPECT_FALSE(model.CateiorNetDataIsNew(*animals));
  EXPECT_TRUE(model.CateiorNetDataHaveOneFalse_Category());
  EXPECT_FALSE(model.CateiorNetDataHaveOneNew_Category());

  cache.UpdateCategoryInfo(1, "second", "-1");
  EXPECT_TRUE(model.CateiorNetDataIsNew(*animals));
}

TEST_F(GameModel, StoresEachStyleOnceAndKeepsWhatWasUnlocked) {
  auto& redPoint = PlayerConfiguration::Instance().GameSettingShowRedPoint;
  model.CheckStyleData();
  EXPECT_EQ(redPoint.Get(), 1);
  EXPECT_EQ(model.GetStyleDataDict_DB().at(2).NeedReadPoint, "0");
  EXPECT_EQ(model.GetStyleDataDict_DB().at(7).NeedReadPoint, "1");

  // Sets up a player who has seen the red point and unlocked style 7. The second check must not
  // add rows again, raise the point or overwrite the unlock.
  redPoint.Set(0);
  model.UpDataStyleData_DB(7, "0", "0", "1");
  model.CheckStyleData();
  EXPECT_EQ(redPoint.Get(), 0);
  EXPECT_EQ(std::ssize(DevavaDatabase::Instance().GetStyleDataList_DB()), BGModelMgr::Instance().GetAllModleCount());
  EXPECT_EQ(model.GetStyleDataDict_DB().at(7).AlreadyUnLock, "1");
  EXPECT_EQ(model.GetStyleDataDict_DB().at(7).NeedCollect, "ChunJiJieRi_Chip");

  EXPECT_EQ(model.GetStyleData_OneStyle("7")->StyleID, 7);
  // An id that matches no style falls back to style 1, so the result can be used without a null
  // check.
  EXPECT_EQ(model.GetStyleData_OneStyle("unknown")->StyleID, 1);
  // The tray is sliced 40 from the top and 100 from the bottom.
  for (const auto& style : model.styleDatas) EXPECT_GT(style->DownListTexture->Height(), 140);
}

}  // namespace
}  // namespace devava
