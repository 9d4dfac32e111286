/*
 * Checks that a list of pushed pictures is stored as one row, its names joined by "|", and comes
 * back split and dated.
 */
#include "engine/core/clock.h"
#include "store/home_puzzle_info.h"
#include "tests/store/store_test.h"

namespace devava {
namespace {

using testing::ElementsAre;
using StoredPushes = ReadyStoreTest;

TEST_F(StoredPushes, ComeBackByDay) {
  const auto entry = [](std::string name) { return std::make_shared<HomePuzzleInfo>(HomePuzzleInfo{name}); };
  Store().WriteHomeOrderTable_AlreadyPush({entry("A"), entry("B"), entry("C")});
  Clock::Set(kStart.AddDays(1));
  // The day has moved on and nothing is written for it yet, so yesterday's list must not be
  // returned as today's.
  EXPECT_FALSE(Store().ReadHomeOrderTable_AlreadyPush_ToDay());
  Store().WriteHomeOrderTable_AlreadyPush({entry("D")});

  EXPECT_THAT(Sql("SELECT PushPuzzle FROM HomePageSortPushed"), ElementsAre("A|B|C", "D"));
  const PushHomeOrder first = Store().ReadHomeOrderTable_AlreadyPush_Byasc().at(0);
  EXPECT_EQ(first.PushDay, kStart);
  EXPECT_EQ(first.Homelist.at(2)->puzzleName, "C");
  EXPECT_EQ(Store().ReadHomeOrderTable_AlreadyPush_ToDay().value().Homelist.at(0)->puzzleName, "D");
}

}  // namespace
}  // namespace devava
