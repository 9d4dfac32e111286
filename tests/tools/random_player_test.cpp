/*
 * Checks that the random player notices a broken game and stays quiet about a sound one. Each test
 * starts the real game on a temporary folder, spoils one thing (a sheet over the screen, the coin
 * ledger, a label, a stored board) and lets the player act for a limited number of frames. Play
 * returns the failure's text, or nothing when the frames run out without one. Seeds and clock are
 * fixed, so that a run can be repeated.
 */
#include "tools/abuse/random_player.h"

#include <SQLiteCpp/Database.h>
#include <gmock/gmock.h>

#include "board/save/saved_board.h"
#include "engine/scene/layout.h"
#include "model/game_configuration.h"
#include "store/devava_database.h"
#include "tests/support/direct_start.h"
#include "tests/support/scenario.h"

namespace devava::abuse {
namespace {

using testing::HasSubstr;

class RandomPlayerChecks : public testing::Test {
 protected:
  // Drivers made one after another in a test share the data folder, so a later one starts from
  // what the earlier one stored.
  DriverOptions Options() {
    DriverOptions options;
    options.dataFolder = data.Path();
    options.now = DateTime(2026, 1, 20, 9, 30, 0);
    options.seed = 5;
    return options;
  }

  TempFolder data;
  const logging::Redirect quiet{[](logging::Level, std::string_view) {}};
};

struct Trap {
  const char* name;
  // The layout that shuts the player in.
  const char* sheet;
  // Part of the report that the player must give.
  const char* failure;
};

// GoogleTest prints the case's name with this instead of the struct's bytes.
void PrintTo(const Trap& trap, std::ostream* out) { *out << trap.name; }

class ShutIn : public RandomPlayerChecks, public testing::WithParamInterface<Trap> {};

TEST_P(ShutIn, APlayerWhoCannotLeaveTheScreenIsReported) {
  // Over everything.
  Driver driver(Options(), [] {
    // Kept across scenes, or a change of scene would let the player out.
    InstantiateXml(fmt::format(R"(<Object name="Trap"><Canvas sortOrder="1000000"/>{}</Object>)", GetParam().sheet))
        ->KeepAcrossScenes();
  });
  // With the thresholds of a run, within the frames of a run's seed.
  RandomPlayer player({.seed = 3, .quitting = 0});
  const auto failure = player.Play(driver, 8000);
  ASSERT_TRUE(failure.has_value());
  EXPECT_THAT(*failure, HasSubstr(GetParam().failure));
  // The player gave up by its own judgement, before the frames ran out.
  EXPECT_LT(player.Frames(), 8000);
  EXPECT_FALSE(player.LastActions().empty());
  driver.Close();
}

// Taps do reach this button, but it has no click handler, so nothing ever changes: the player is
// stuck.
constexpr char kCloseThatDoesNothing[] = R"(
  <Object name="Sheet" stretch="0">
    <Image color="#202020"/>
    <Object name="CloseButton" anchor="top-right" at="-100 -100" size="120"><Image/><Button/></Object>
  </Object>)";
// Without a button no tap can land on anything, which is reported in other words than being stuck.
constexpr char kNothingToTouch[] = R"(<Object name="Sheet" stretch="0"><Image color="#202020"/></Object>)";

INSTANTIATE_TEST_SUITE_P(RandomPlayer, ShutIn,
                         testing::Values(Trap{"ACloseButtonThatDoesNothing", kCloseThatDoesNothing, "stuck: "},
                                         Trap{"NothingToTouch", kNothingToTouch, "no tap has reached"}),
                         [](const testing::TestParamInfo<Trap>& trap) { return std::string(trap.param.name); });

TEST_F(RandomPlayerChecks, ACoinBalanceBelowZeroIsCaught) {
  Driver driver(Options());
  RandomPlayer player({.seed = 4, .quitting = 0});
  // A clean stretch first, so that the failure below can be put down to the coins taken next.
  ASSERT_EQ(player.Play(driver, 300), std::nullopt);
  ASSERT_TRUE(DevavaDatabase::Instance().CostCoin(-100'000, "Test", ""));
  // The limit counts frames from the player's start, not from this call: after 300 frames it has
  // to be 600 to allow 300 more.
  const auto failure = player.Play(driver, player.Frames() + 300);
  ASSERT_TRUE(failure.has_value());
  EXPECT_THAT(*failure, HasSubstr("coin balance is -"));
  driver.Close();
}

TEST_F(RandomPlayerChecks, ACoinLabelThatIsNotTheBalanceIsCaught) {
  Driver driver(Options(), [] {
    // The wrong label bears the names CoinBackGround and CoinCount and shows a number that the
    // ledger does not hold.
    InstantiateXml(R"(<Object name="Wrong"><Canvas sortOrder="1000000"/>
                        <Object name="CoinBackGround" size="300 80"><Image/>
                          <Object name="CoinCount" stretch="0"><Text text="123456"/></Object></Object></Object>)")
        ->KeepAcrossScenes();
  });
  RandomPlayer player({.seed = 4, .quitting = 0});
  const auto failure = player.Play(driver, 2000);
  ASSERT_TRUE(failure.has_value());
  EXPECT_THAT(*failure, HasSubstr("CoinCount shows 123456 coins, but the coin ledger holds"));
  driver.Close();
}

/// What happens to the store between two starts of the game, and what the player then reports, if anything.
struct StoreChange {
  const char* name;
  // Runs after the second start, before the player's first frame in it.
  std::function<void(const std::string& sid)> change;
  // Null when the player must find nothing wrong.
  const char* failure;
};

void PrintTo(const StoreChange& change, std::ostream* out) { *out << change.name; }

class KeptAcrossStarts : public RandomPlayerChecks, public testing::WithParamInterface<StoreChange> {};

TEST_P(KeptAcrossStarts, WhatTheStoreHeldStaysAsItWas) {
  // Outlives both drivers, for it has to remember what the store held before the restart.
  RandomPlayer player({.seed = 4, .quitting = 0});
  std::string sid;
  {
    Driver driver(Options());
    ASSERT_EQ(player.Play(driver, 300), std::nullopt);
    sid = PuzzleSetup().Sid();
    // Row 0 of a 6 by 6 board gives the 6 locked pieces that the expected reports speak of.
    StoreGame({.size = PiecesCount::P_6X6, .sid = sid}, {Locked([](BoardCell cell) { return cell.row == 0; })});
    ASSERT_TRUE(DevavaDatabase::Instance().CostCoin(50, "Test", ""));
    // Lets the player see the stored game and the spent coins before the first driver closes; a
    // loss can be noticed only in what it has seen.
    ASSERT_EQ(player.Play(driver, 600), std::nullopt);
    driver.Close();
  }
  Driver driver(Options());
  GetParam().change(sid);
  const auto failure = player.Play(driver, player.Frames() + 300);
  if (GetParam().failure) {
    ASSERT_TRUE(failure.has_value());
    EXPECT_THAT(*failure, HasSubstr(GetParam().failure));
    EXPECT_THAT(*failure, HasSubstr("(frame "));
  } else {
    EXPECT_EQ(failure, std::nullopt);
  }
  driver.Close();
}

void UnlockOnePiece(const std::string& sid) {
  DevavaDatabase& store = DevavaDatabase::Instance();
  for (const auto& save : store.GetBuildingPuzzleInformation()) {
    // The player may have begun games of its own.
    if (save->puzzleName != sid) continue;
    OneMapInfo board = ReadBoard(save->mapInfo, 6);
    // Dereferenced without a check: the board must have a locked piece, as the test's has in row
    // 0.
    const auto locked = std::ranges::find_if(board.onePieceInfos, &OnePieceInfo::inLock_Map);
    locked->inLock_Map = false;
    // Both flags change together, so the piece goes from the board back to the tray.
    locked->inList = true;
    save->mapInfo = WriteBoard(board);
    ASSERT_TRUE(store.SetBuildingPuzzleInformation(*save));
  }
}

// Goes to the database file directly, past the game's own store, and deletes the row with the
// highest rowid.
void LoseTheLastCoinRow(const std::string&) {
  SQLite::Database file(DevavaDatabase::GetTargetUri("DevavaGameCache.db").string(), SQLite::OPEN_READWRITE);
  file.exec("DELETE FROM OrderData WHERE rowid = (SELECT MAX(rowid) FROM OrderData)");
}

// A null failure marks a change that is part of normal play: nothing at all, or a win, after which
// the game may leave the unfinished ones. The others take something away that the player had seen,
// and the report must say what.
INSTANTIATE_TEST_SUITE_P(
    RandomPlayer, KeptAcrossStarts,
    testing::Values(StoreChange{"Nothing", [](const std::string&) {}, nullptr},
                    StoreChange{"AWin",
                                [](const std::string& sid) { StoreWin({.size = PiecesCount::P_6X6, .sid = sid}); },
                                nullptr},
                    StoreChange{"AnEmptyBoardOfAnotherSize",
                                [](const std::string& sid) {
                                  StoreGame({.size = PiecesCount::P_10X10, .sid = sid}, std::vector<Arrangement>());
                                },
                                "P_6X6 OVERALL at 0 % with 6 pieces locked, became P_10X10 OVERALL at 0 % with 0"},
                    StoreChange{"ALockedPieceLost", UnlockOnePiece, "had 6 pieces locked, and now 1 of them are not"},
                    StoreChange{"TheGameDeleted",
                                [](const std::string& sid) { DevavaDatabase::Instance().DeleteBuildingHistroy(sid); },
                                "in progress, P_6X6 OVERALL at 0 %, is lost"},
                    StoreChange{"ACoinRowLost", LoseTheLastCoinRow, "coins were lost"}),
    [](const testing::TestParamInfo<StoreChange>& change) { return std::string(change.param.name); });

}  // namespace
}  // namespace devava::abuse
