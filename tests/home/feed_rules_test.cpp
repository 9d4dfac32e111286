/*
 * Checks the order of the home feed from day to day and the picks offered after a win. The feed
 * tests install numbered pictures for a refresh group, move the clock and compare the shown
 * numbers with expected runs. Sorting records its pushes in the cache database, so the calls for
 * successive days build on one another and their order matters. The recommendation tests use the
 * booted catalogue and ask for picks until none are left.
 */
#include "catalogue/client/httpdata.h"
#include "config/player_configuration.h"
#include "engine/core/clock.h"
#include "model/game_configuration.h"
#include "model/recommendation_algorithm.h"
#include "tests/support/direct_start.h"
#include "tests/support/home_steps.h"

namespace devava {
namespace {

using testing::Contains;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;
using Numbers = std::vector<int>;

GameConfiguration& Model() { return GameConfiguration::Instance(); }

/// The runs joined; each goes from its first number to its second, up or down.
Numbers Runs(std::initializer_list<std::pair<int, int>> runs) {
  Numbers numbers;
  for (const auto& [first, last] : runs) {
    const int step = first <= last ? 1 : -1;
    // The end lies one step past the last number, so both ends are included: {202, 200} gives 202,
    // 201, 200, and {110, 110} a single number.
    for (int number = first; number != last + step; number += step) numbers.push_back(number);
  }
  return numbers;
}

/// A home list of the pictures "p0", "p1", ..., installed today.
class FeedOrder : public Scenario {
 protected:
  void Install(const std::string& group, int size) {
    game.options.offline = true;
    BootToHome(game);
    PlayerConfiguration::Instance().GetRefreshHomeData_1_2_7.Set(group);
    PuzzleInfoList pictures;
    HomePuzzleInfoList home;
    for (int i = 0; i < size; ++i) {
      pictures.push_back(std::make_shared<PuzzleInfo>());
      pictures.back()->PuzzleSid = fmt::format("p{}", i);
      home.push_back(std::make_shared<HomePuzzleInfo>(HomePuzzleInfo{pictures.back()->PuzzleSid}));
    }
    // The pictures go in before the home list, whose entries refer to them by name alone.
    Model().AddEveryPuzzleInfos(pictures, true);
    Model().GetEveryPuzzleInfo();
    Model().ReplaceHomePuzzleInfos({{httpdata::Instance().HomeMain_Tagid, home}});
  }

  // Not a mere query: it moves the clock to that many days after 15 June 2022 and sorts again,
  // which may push pictures and store the push.
  Numbers FeedOfDay(int day) {
    game.SetClock(DateTime(2022, 6, 15, 12, 0, 0).AddDays(day));
    Model().ReSortHomePuzzleInfo();
    Numbers numbers;
    for (const auto& entry : Model().showHomePuzzleInfos) numbers.push_back(std::stoi(entry->puzzleName.substr(1)));
    return numbers;
  }
  size_t Pushes() const { return game.Sql("DevavaGameCache.db", "SELECT * FROM HomePageSortPushed").size(); }
  std::vector<Json> Events(std::string_view name) {
    game.Step();
    return game.Journal("firebase", "event", name);
  }
};

TEST_F(FeedOrder, GroupCPushesFromBeyondItsHeadOnceADayAndShows100) {
  game.allowedErrors = {"The network is off"};
  Install("C", 150);
  EXPECT_EQ(FeedOfDay(0), Runs({{0, 99}}));
  EXPECT_EQ(Pushes(), 0u);
  // Ten pictures from beyond the first hundred move to the front, and the last ten of the head
  // drop out to keep the feed at 100. The second sort on the same day must change nothing and add
  // no row.
  for (int again = 0; again < 2; ++again) EXPECT_EQ(FeedOfDay(1), Runs({{100, 109}, {0, 89}}));
  EXPECT_EQ(Pushes(), 1u);

  StoreGame({.sid = "p111"}, "");
  // The started p111 is passed over, so the push runs to p120 to reach ten. The days skipped since
  // day 1 are not made up for.
  EXPECT_EQ(FeedOfDay(5), Runs({{110, 110}, {112, 120}, {100, 109}, {0, 79}}));
  EXPECT_TRUE(Model().IsNewPuzzlePushedOut_HomeOrder("p120"));
  // p100 was pushed on day 1; only today's pushes count as new.
  EXPECT_FALSE(Model().IsNewPuzzlePushedOut_HomeOrder("p100"));
  EXPECT_THAT(Events("home_refresh_stop"), IsEmpty());
}

TEST_F(FeedOrder, GroupBTurnsToItsHeadWhenTheTailIsUsedUp) {
  game.allowedErrors = {"The network is off"};
  Install("B", 203);
  EXPECT_EQ(FeedOfDay(0), Runs({{0, 199}}));
  // Three pictures lie beyond the first 200 and are taken from the end, 202 down to 200. The other
  // seven of the ten come from the end of the head, 193 to 199.
  EXPECT_EQ(FeedOfDay(1), Runs({{193, 199}, {202, 200}, {0, 192}}));
  // With the tail used up, all ten now come from the head: 183 to 192 move in front of the earlier
  // ones.
  EXPECT_EQ(FeedOfDay(2), Runs({{183, 199}, {202, 200}, {0, 182}}));
  EXPECT_THAT(Events("home_refresh_stop"), SizeIs(1));
  EXPECT_THAT(Events("home_loop_stop"), IsEmpty());
}

TEST_F(FeedOrder, OtherGroupsPushTheListsEndUntilNothingIsLeft) {
  game.allowedErrors = {"The network is off", "no home list"};
  Install("NoGroup", 25);
  EXPECT_EQ(FeedOfDay(1), Runs({{24, 15}, {0, 14}}));
  EXPECT_EQ(FeedOfDay(2), Runs({{14, 5}, {24, 15}, {0, 4}}));
  EXPECT_THAT(Events("home_loop_stop"), IsEmpty());
  // Day 3 pushes the last five, and day 4 finds nothing left and keeps the order. That is why
  // three rows are stored and the stop is reported once.
  for (const int day : {3, 4}) EXPECT_EQ(FeedOfDay(day), Runs({{4, 0}, {14, 5}, {24, 15}}));
  EXPECT_EQ(Pushes(), 3u);
  EXPECT_THAT(Model().PushOutHomePuzzleInfos_Today, IsEmpty());
  EXPECT_THAT(Events("home_loop_stop"), SizeIs(1));

  Model().ReplaceHomePuzzleInfos({});
  EXPECT_THAT(FeedOfDay(5), IsEmpty());
}

class Recommendations : public Scenario {
 protected:
  Recommendations() {
    BootToHome(game);
    // The daily test crosses from June into May, so a picture of each month has to be present
    // before it begins.
    game.WaitUntil(
        [] { return Model().GetDailyPuzzleInfoByDate(2022, 5, 31) && Model().GetDailyPuzzleInfoByDate(2022, 6, 1); });
  }

  /// Picks until nothing is left.
  static std::vector<std::string> AllPicks(GameReferrer referrer, const PuzzleInfoPtr& won, bool sameCategory) {
    std::vector<std::string> picks;
    // The earlier picks are passed back in as exclusions, which lets the loop end.
    while (const auto pick =
               RecommendationAlgorithm::GetOne(referrer, Model().everyPuzzleInfo, won, sameCategory, picks)) {
      // A repeated pick would keep the loop running forever, so it ends the test instead.
      if (std::ranges::count(picks, pick->PuzzleSid) > 0) throw std::runtime_error("picked twice");
      picks.push_back(pick->PuzzleSid);
    }
    return picks;
  }
  static std::string Daily(int month, int day) { return Model().GetDailyPuzzleInfoByDate(2022, month, day)->PuzzleSid; }
};

TEST_F(Recommendations, ADailyWinLeadsBackThroughTheUnplayedDays) {
  game.allowedErrors = {"ReadyToWinImage NoRecommend"};
  StoreGame({.sid = Daily(6, 2)}, "");
  auto picks = AllPicks(GameReferrer::EVERYDAY, Model().GetOnePuzzleInfo(Daily(6, 4)), true);
  // The 4th was won; the way leads back in time and never on to the 5th.
  EXPECT_THAT(picks, Not(Contains(Daily(6, 5))));
  picks.resize(3);
  // The 2nd is skipped because its game was stored above, and the path goes on past the start of
  // the month.
  EXPECT_THAT(picks, testing::ElementsAre(Daily(6, 3), Daily(6, 1), Daily(5, 31)));
}

TEST_F(Recommendations, OrdinaryPicksBeginInTheSameCategoryAndEndWithGamesInProgress) {
  game.allowedErrors = {"ReadyToWinImage NoRecommend"};
  const std::string begun = Model().showHomePuzzleInfos[0]->puzzleName;
  StoreGame({.sid = begun}, "");
  const CategorysPtr flowers = Model().GetOneCategorie(504);
  const PuzzleInfoPtr won = Model().GetOnePuzzleInfo(flowers->oneCategorys[0].PuzzleSid);
  auto picks = AllPicks(GameReferrer::NORMAL, won, true);
  // Guards front, back and pop_back below, and leaves enough picks for the loop to check.
  ASSERT_GT(picks.size(), 4u);
  EXPECT_TRUE(flowers->Holds(picks.front()));
  EXPECT_EQ(picks.back(), begun);
  // The begun game comes from the home feed and would fail the checks below, which allow no home
  // picture.
  picks.pop_back();
  for (const std::string& sid : picks) {
    EXPECT_TRUE(Model().GetOneIsFree(sid)) << sid;
    EXPECT_FALSE(Model().GetOneHomePuzzleInfo(sid) || Model().GetOneIsDaily(sid) || Model().GetOneIsReward(sid) ||
                 Model().GetOneIsMysterious(sid) || Model().GetOneIsActivity_AllActivity(sid))
        << sid;
  }

  game.SetNetwork(false);
  game.Sql("ImageCache.db", "DELETE FROM ImageCache");
  // Without the network and with the image cache emptied, the begun game is the one pick that
  // remains.
  EXPECT_THAT(AllPicks(GameReferrer::NORMAL, won, true), testing::ElementsAre(begun));
}

}  // namespace
}  // namespace devava
