/*
 * Checks how the festival registry picks the open festival from the date, counts progress,
 * recommends a next puzzle and pays chips. The fixture's helpers write festivals and games through
 * the shared model and the catalogue client, and the registry answers from that same state, so a
 * test loads, plays, then asks. The festivals share one interface but differ in detail, and many
 * expectations pin down those differences.
 */
#include "catalogue/client/httpdata.h"
#include "config/player_configuration.h"
#include "engine/core/clock.h"
#include "model/activity_data_manger.h"
#include "model/game_configuration.h"
#include "store/devava_database.h"
#include "tests/support/engine_test.h"

namespace devava {
namespace {

using testing::AnyOf;
using testing::Eq;
using enum Activity_type;
using Groups = std::vector<std::vector<std::string>>;

class FestivalRegistry : public EngineTest {
 protected:
  FestivalRegistry() { DevavaDatabase::Instance().CreateTables(DatabaseFile::GameCache); }

  /// Loads the festival's groups, with ids from 1 in the given order, and a catalogue record of each puzzle.
  void LoadFestival(Activity_type type, const Groups& groups) {
    const FestivalData& festival = *registry.Festival(type);
    CategorysList categories;
    for (const auto& sids : groups) {
      auto group = std::make_shared<Categorys>();
      // size() is read before the group is added, so positions start at 0 and ids at 1. The type
      // in the thousands keeps festivals apart: the second Spring Festival group gets 4 * 1000 + 1
      // + 1 = 4002.
      group->categoryNetid = 1000 * static_cast<int>(type) + static_cast<int>(categories.size()) + 1;
      group->categoryRank = static_cast<int>(categories.size());
      for (const auto& sid : sids) {
        group->oneCategorys.push_back({"", sid});
        auto picture = std::make_shared<PuzzleInfo>();
        picture->PuzzleSid = sid;
        model.AddEveryPuzzleInfos({picture}, true);
      }
      categories.push_back(group);
    }
    std::vector<int> ids;
    for (const auto& group : categories) ids.push_back(group->categoryNetid);
    httpdata::Instance().mGroupData[festival.GroupId()].category = ids;
    model.AddCategoriesInfos(categories, true);
    // New records can be looked up only after this call.
    model.GetEveryPuzzleInfo();
  }

  void Finish(const std::vector<std::string>& sids) {
    for (const auto& sid : sids) model.SaveFinish(Game(sid));
    model.GetFinishPuzzleInfo();
  }

  void Start(const std::string& sid) {
    model.SaveBuilding(Game(sid));
    model.GetBuildingPuzzleInfo();
  }

  static BuildingPuzzleInfo Game(std::string sid) {
    BuildingPuzzleInfo game;
    game.puzzleName = std::move(sid);
    game.SetPiecesCount(PiecesCount::P_6X6);
    return game;
  }

  std::pair<int, int> Progress(Activity_type type) const {
    // Starting from -1 tells a call that wrote nothing apart from one that wrote 0, which None and
    // Max must give.
    int groups = -1, puzzles = -1;
    registry.GetNowActivityFinish_Info(type, groups, puzzles);
    return {groups, puzzles};
  }

  GameConfiguration& model = GameConfiguration::Instance();
  Activity_DataManger& registry = Activity_DataManger::Instance();
};

// The year is ignored: 11 to 31 March opens the Spring Festival in 2022 and in 2135 alike.
// Valentine's Day runs from 1 to 28 February, so 29 February 2024 is closed.
TEST_F(FestivalRegistry, OpensOnTheSameDaysOfEveryYear) {
  const struct {
    DateTime day;
    Activity_type open;
  } cases[] = {
      {{2022, 3, 10, 23, 59, 59}, None},
      {{2022, 3, 11, 0, 0, 0}, ActivityName_ChunJiJieRi_2022},
      {{2135, 3, 31, 23, 0, 0}, ActivityName_ChunJiJieRi_2022},
      {{2030, 4, 1, 0, 0, 0}, None},
      {{2022, 1, 31, 12, 0, 0}, None},
      {{2024, 2, 1, 0, 0, 0}, ActivityName_QingRenJie_2022},
      {{2022, 2, 28, 23, 0, 0}, ActivityName_QingRenJie_2022},
      {{2024, 2, 29, 12, 0, 0}, None},
      {{2021, 10, 31, 12, 0, 0}, None},
      {{2021, 12, 24, 12, 0, 0}, None},
  };
  for (const auto& [day, open] : cases) {
    Clock::Set(day);
    EXPECT_EQ(registry.GetNowActivity(), open) << day.Year() << "/" << day.Month() << "/" << day.Day();
    EXPECT_EQ(registry.HaveActivity(), open != None);
    EXPECT_EQ(registry.QingRenJie_2022_GetNowIs(), open == ActivityName_QingRenJie_2022);
    EXPECT_EQ(registry.ChunJiJieRi_2022_GetNowIs(), open == ActivityName_ChunJiJieRi_2022);
    EXPECT_FALSE(registry.WanShengJie_2021_GetNowIs() || registry.ShengDanJie_2021_GetNowIs());
  }
}

TEST_F(FestivalRegistry, CountsTheLeadingRunOfFinishedGroups) {
  for (const Activity_type type : Activity_DataManger::kFestivals) {
    // The festival's number goes before each id. With shared ids, finishing "c1" for the first
    // festival in the second loop would also move the ones checked after it.
    const std::string p = std::to_string(static_cast<int>(type));
    LoadFestival(type, {{p + "a1", p + "a2", p + "a3", p + "a4"},
                        {p + "b1", p + "b2", p + "b3", p + "b4"},
                        {p + "c1", p + "c2", p + "c3", p + "c4"}});
    // Eight puzzles fill groups a and b; c2 is a ninth in an unfinished group. It counts among the
    // puzzles but not the groups, hence 2 and 9.
    Finish({p + "a1", p + "a2", p + "a3", p + "a4", p + "b1", p + "b2", p + "b3", p + "b4", p + "c2"});
  }
  // Halloween names the stage being played; the others the last finished group.
  EXPECT_EQ(Progress(ActivityName_WanShengJie_2021), std::pair(3, 9));
  for (const Activity_type type :
       {ActivityName_ShengDanJie_2021, ActivityName_QingRenJie_2022, ActivityName_ChunJiJieRi_2022}) {
    EXPECT_EQ(Progress(type), std::pair(2, 9));
    EXPECT_FALSE(registry.IsAllFinish(type));
    const std::string p = std::to_string(static_cast<int>(type));
    // c2 is already done, so these three complete group c: 9 + 3 = 12 puzzles in 3 groups.
    Finish({p + "c1", p + "c3", p + "c4"});
    EXPECT_EQ(Progress(type), std::pair(3, 12));
    EXPECT_TRUE(registry.IsAllFinish(type));
  }
  EXPECT_FALSE(registry.IsAllFinish(ActivityName_WanShengJie_2021));
  EXPECT_EQ(Progress(None), std::pair(0, 0));
  EXPECT_EQ(Progress(Max), std::pair(0, 0));
}

TEST_F(FestivalRegistry, TellsEmptyGroupsApartByFestival) {
  LoadFestival(ActivityName_WanShengJie_2021, {{"h1"}, {"h2", "h3"}});
  Finish({"h1"});
  EXPECT_EQ(Progress(ActivityName_WanShengJie_2021), std::pair(2, 1));

  // An empty group counts as finished on Valentine's Day, and is passed over at the Spring Festival.
  LoadFestival(ActivityName_QingRenJie_2022, {{"v1"}, {}, {"v2"}, {}});
  LoadFestival(ActivityName_ChunJiJieRi_2022, {{"s1"}, {}, {"s2"}, {}});
  // Valentine's Day counts the v1 group and the empty one after it, then stops at v2, which gives
  // 2. The Spring Festival stays at 1, as an empty group does not move its number.
  Finish({"v1", "s1"});
  EXPECT_EQ(Progress(ActivityName_QingRenJie_2022), std::pair(2, 1));
  EXPECT_EQ(Progress(ActivityName_ChunJiJieRi_2022), std::pair(1, 1));
  Finish({"v2", "s2"});
  EXPECT_TRUE(registry.IsAllFinish(ActivityName_QingRenJie_2022));
  // The number is the position of the last finished group, not a tally: s2 is in the third group,
  // so 3 although only two groups hold finished puzzles. The empty fourth group is not reached, so
  // the festival is not complete.
  EXPECT_EQ(Progress(ActivityName_ChunJiJieRi_2022), std::pair(3, 2));
  EXPECT_FALSE(registry.IsAllFinish(ActivityName_ChunJiJieRi_2022));

  // A festival that never arrived has nothing, and is complete unless it is Halloween.
  EXPECT_TRUE(registry.IsAllFinish(ActivityName_ShengDanJie_2021));
  EXPECT_FALSE(registry.ShengDanJie_2021_GetIsActivityPuzzle("v1"));
  EXPECT_EQ(registry.ShengDanJie_2021_GetOneReCommand(nullptr, {}), nullptr);
}

TEST_F(FestivalRegistry, KnowsItsPuzzlesAndGroups) {
  LoadFestival(ActivityName_ChunJiJieRi_2022, {{"s1"}, {"s2", "S3"}});
  EXPECT_TRUE(registry.ChunJiJIeRi_2022_GetIsActivityPuzzle("S3"));
  EXPECT_FALSE(registry.ChunJiJIeRi_2022_GetIsActivityPuzzle("s3"));
  EXPECT_TRUE(registry.GetNowActivityIsActivityPuzzle_Info(ActivityName_ChunJiJieRi_2022, "s1"));
  EXPECT_FALSE(registry.GetNowActivityIsActivityPuzzle_Info(None, "s1"));
  EXPECT_FALSE(registry.QingRenJie_2022_GetIsActivityPuzzle("s1"));

  const FestivalData& spring = *registry.Festival(ActivityName_ChunJiJieRi_2022);
  EXPECT_EQ(spring.GetOneIndexCategorys("4002"), 1);
  // Text that is empty, not a number or the id of no loaded group gives -1, so a caller must check
  // before using the result as an index.
  for (const char* text : {"", "0", "x", "999"}) EXPECT_EQ(spring.GetOneIndexCategorys(text), -1) << text;
  EXPECT_EQ(registry.Festival(ActivityName_WanShengJie_2021)->GetOneIndexCategorys("1001"), -1);

  // The Spring Festival keeps the group id it was made with; the others ask the catalogue client each time.
  LoadFestival(ActivityName_QingRenJie_2022, {{"v1"}});
  // The groups were stored under the old ids. The Spring Festival still looks there and finds s1,
  // while Valentine's Day looks under the raised id, where v1 is not listed.
  httpdata::Instance().Activity_ChunJiJieRi_2022_GID += 1;
  httpdata::Instance().Activity_QingRenJie_2022_GID += 1;
  EXPECT_TRUE(registry.ChunJiJIeRi_2022_GetIsActivityPuzzle("s1"));
  EXPECT_FALSE(registry.QingRenJie_2022_GetIsActivityPuzzle("v1"));
}

TEST_F(FestivalRegistry, RecommendsFromTheFirstUnfinishedGroupOnly) {
  LoadFestival(ActivityName_QingRenJie_2022, {{"done"}, {"now", "chosen", "old"}, {"later"}});
  Finish({"done", "old"});
  const PuzzleInfoPtr now = model.GetOnePuzzleInfo("now");
  // "now" is the current puzzle, "chosen" is on the list to leave out and "old" is finished, so
  // the second group has nothing to offer. "later" is not considered, as its group comes after the
  // first unfinished one.
  EXPECT_EQ(registry.QingRenJie_2022_GetOneReCommand(now, {"chosen"}), nullptr);
  EXPECT_EQ(registry.QingRenJie_2022_GetOneReCommand(now, {})->PuzzleSid, "chosen");

  // A puzzle in progress is taken only when no fresh one is left.
  LoadFestival(ActivityName_ChunJiJieRi_2022, {{"a", "b", "c"}});
  Start("a");
  Start("b");
  // Repeated because a single lucky pick could hide a choice that sometimes falls on a started
  // puzzle.
  for (int attempt = 0; attempt < 8; ++attempt) {
    EXPECT_EQ(registry.ChunJiJIeRi_2022_GetOneReCommand(nullptr, {})->PuzzleSid, "c");
    EXPECT_THAT(registry.ChunJiJIeRi_2022_GetOneReCommand(nullptr, {"c"})->PuzzleSid, AnyOf(Eq("a"), Eq("b")));
  }

  // Halloween takes the first in list order, in progress or not.
  LoadFestival(ActivityName_WanShengJie_2021, {{"h1", "h2", "h3"}});
  Start("h2");
  // h1 is the current puzzle and is skipped; h2 wins although h3 is still fresh.
  EXPECT_EQ(registry.WanShengJie_2021_GetOneReCommand(model.GetOnePuzzleInfo("h1"), {})->PuzzleSid, "h2");
}

TEST_F(FestivalRegistry, PaysChipsBySizeToTheCollectionGroup) {
  using enum PiecesCount;
  // The using enum above makes Max the one of PiecesCount here, hiding the Activity_type value of
  // that name. The reward is the length of a side with a floor of 6, so 4x4 pays 6 and 8x8 pays 8,
  // while Max pays 0.
  const std::pair<PiecesCount, int> chips[] = {{P_3X3, 6},    {P_4X4, 6},    {P_6X6, 6},    {P_8X8, 8}, {P_10X10, 10},
                                               {P_12X12, 12}, {P_16X16, 16}, {P_20X20, 20}, {Max, 0}};
  for (const auto& [size, count] : chips) {
    EXPECT_EQ(ChunJiJieRi_2022_Data::GetWinChipBase(size, true), count);
    EXPECT_EQ(registry.GetNowChipReward(ActivityName_ChunJiJieRi_2022, size, false), std::to_string(count));
    EXPECT_EQ(registry.GetNowChipReward(None, size, false), "0");
  }

  LoadFestival(ActivityName_ChunJiJieRi_2022, {{"s1"}});
  ChunJiJieRi_2022_Data& spring = registry.mChunJiJieRi_2022;
  PlayerConfiguration::Instance().Game_Collect_Test.Set("b");
  EXPECT_FALSE(spring.NeedShowChip_FullAndLock("s1"));
  PlayerConfiguration::Instance().Game_Collect_Test.Set("B");
  // This day is outside the festival's dates, yet the chip is still shown for its puzzles.
  Clock::Set({2022, 7, 1, 10, 0, 0});
  EXPECT_TRUE(spring.NeedShowChip_FullAndLock("s1"));
  EXPECT_FALSE(spring.NeedShowChip_FullAndLock("other"));

  // AddChip returns the new balance, and 120 is the full mark: at 119 the chip is still shown, one
  // more hides it, and spending all 120 brings it back.
  EXPECT_EQ(spring.AddChip(119, "Win_NoAD"), 119);
  EXPECT_TRUE(spring.NeedShowChip_FullAndLock("s1"));
  EXPECT_EQ(spring.AddChip(1, "Win_NoAD"), 120);
  EXPECT_TRUE(spring.NowChipFull());
  EXPECT_FALSE(spring.NeedShowChip_FullAndLock("s1"));
  EXPECT_EQ(spring.AddChip(-120, "UserUse"), 0);
  EXPECT_TRUE(spring.NeedShowChip_FullAndLock("s1"));

  // Unlocking hides the chip by itself: the balance is 0 here, so the full mark plays no part.
  model.InsertStyleData_DB(spring.CollectBGID, "0", "1", "1", "1");
  EXPECT_TRUE(spring.NowChipUnLock());
  EXPECT_FALSE(spring.NeedShowChip_FullAndLock("s1"));
}

}  // namespace
}  // namespace devava
