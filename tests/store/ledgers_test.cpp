/*
 * Checks the tables that record coins, tools, chips, wheel turns, ads, rewards, styles and
 * unlocked pictures. Coin, tool and chip balances are not stored but summed from signed rows, so
 * one lost or unreadable row changes what the player owns. The later tests therefore group several
 * writes with InTransaction and break it by a refused insert, an exception, a kill and a rollback
 * made by SQLite itself. Reads made inside a transaction see its own writes.
 */
#include <climits>
#include <csignal>

#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/clock.h"
#include "engine/storage/files.h"
#include "tests/store/store_test.h"

namespace devava {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;
using Ledgers = ReadyStoreTest;
using Tool = UseToolData::ToolName_E;

// The fixture's kStart as the tables store it; it holds for rows written before a test moves the
// clock.
constexpr char kNow[] = "2022/06/15 10:00:00";

TEST_F(Ledgers, CoinsAddUpIn64BitsPastUnreadableRows) {
  // Quotes and SQL inside a reason or tag must be stored as plain text: the row reads back
  // unchanged below, and the table is still there to be read.
  Store().CostCoin(INT_MAX, "it's", "'); DROP TABLE OrderData; --");
  // SQLite keeps 'lots' as text even in an INTEGER column. That row is left out of the list and
  // the sums, while the NULL one counts as 0.
  Sql("INSERT INTO OrderData (Variation) VALUES ('lots'), (NULL)");
  Store().CostCoin(INT_MAX, "Win", "");
  Store().CostCoin(-4, "UnLock", "7");

  // Gains and spending are summed apart: 2 x 2147483647 = 4294967294 does not fit in 32 bits, and
  // the -4 stays on its own side.
  EXPECT_THAT(Store().GetCoinTotals(), FieldsAre(2LL * INT_MAX, -4));
  EXPECT_EQ(Store().GetCoinData(), 2LL * INT_MAX - 4);
  EXPECT_THAT(Store().GetAllCoinData(),
              ElementsAre(FieldsAre(INT_MAX, "it's", kNow, "'); DROP TABLE OrderData; --"), FieldsAre(0, "", "", ""),
                          FieldsAre(INT_MAX, "Win", kNow, ""), FieldsAre(-4, "UnLock", kNow, "7")));
  EXPECT_TRUE(Store().HasCoinReason("it's"));
  EXPECT_FALSE(Store().HasCoinReason("NewPlayer"));
}

TEST_F(Ledgers, AnUnreadableRowIsLoggedOnceAStartAndAGiftInItStaysGiven) {
  Sql("INSERT INTO OrderData (Variation, DoWhat) VALUES ('lots', 'NewPlayer')");
  for (int read = 0; read < 4; ++read) {
    EXPECT_EQ(Store().GetCoinData(), 0);
    // The reason can be read although the amount cannot, so the gift counts as given and is not
    // handed out twice.
    EXPECT_TRUE(Store().HasCoinReason("NewPlayer"));
  }
  Store().GetAllCoinData();
  // Nine reads have met the row by now, through three different methods, and it is logged once.
  EXPECT_EQ(Logged("unreadable value \"lots\""), 1);

  Restart();
  Store().GetCoinData();
  // The log is kept across Restart(), so 2 means one more entry for the new start.
  EXPECT_EQ(Logged("unreadable value \"lots\""), 2);
}

TEST_F(Ledgers, ToolsAndChipsAreSummedByName) {
  Store().SetTooldata(Tool::Tip, 3, "Gift");
  Store().SetTooldata(Tool::Preview, 10, "Gift");
  Store().SetTooldata(Tool::Tip, -1, "Use");
  Store().SetChipsdata(UseChipsData::ChipsName_E::ChunJiJieRi_Chip, 5, "Win");

  // Tip has a gain of 3 and a use of -1; the 10 of Preview must not leak into its totals.
  EXPECT_THAT(Store().GetToolTotals(Tool::Tip), FieldsAre(3, -1));
  EXPECT_THAT(Store().GetTooldata().at(1), FieldsAre("Preview", 10, kNow, "Gift"));
  EXPECT_EQ(Store().GetChipsTotals(UseChipsData::ChipsName_E::ChunJiJieRi_Chip).Balance(), 5);
  EXPECT_THAT(Store().GetChipsdata(), ElementsAre(FieldsAre("ChunJiJieRi_Chip", 5, kNow, "Win")));
}

TEST_F(Ledgers, TheWheelsLastRowIsTheLastReadableOne) {
  // An empty table gives a blank record rather than an error.
  EXPECT_THAT(Store().GetEveryDayRewardData(), FieldsAre("", 0, 0, 0, 0));
  Store().SetEveryDayRewardData(0, 1, 6, 2);
  Store().SetEveryDayRewardData(1, 0, 7, 2);
  // The arguments come in another order than the columns: 1, 0, 7, 2 are stored as TurnCount 7,
  // free 1, ad 0, box 2. The counts are kept as text, which is why a value such as 'x' can turn
  // up.
  EXPECT_THAT(Sql("SELECT typeof(TurnCount), * FROM TurnTable WHERE _id = 2"),
              ElementsAre("text|2|2022/06/15 10:00:00|7|1|0|2"));
  Sql("INSERT INTO TurnTable (TurnCount) VALUES ('x')");
  // The newest row cannot be read, so the answer falls back to row 2.
  EXPECT_THAT(Store().GetEveryDayRewardData(), FieldsAre(kNow, 7, 1, 0, 2));
  EXPECT_EQ(Store().GetEveryDayRewardAllData().size(), 2u);
}

TEST_F(Ledgers, AdsAndWinsKeepOneRowADayAndDifferWhenTheClockGoesBack) {
  // Two times on the 15th, one just after midnight, then a clock set back to the 15th.
  for (const DateTime now : {kStart, DateTime(2022, 6, 15, 23, 59), DateTime(2022, 6, 16, 0, 1), kStart}) {
    Clock::Set(now);
    Store().SetEveryDaySeeADData();
    Store().SetWinRewardData(1, 10);
  }
  // Ads start a new row whenever the day differs from the last row's, so going back gives a third
  // row with a count of 1.
  EXPECT_THAT(Sql("SELECT * FROM EveryDaySeeAD"),
              ElementsAre("1|2022/06/15 23:59:00|2", "2|2022/06/16 00:01:00|1", "3|2022/06/15 10:00:00|1"));
  // Wins start a new row only when the day moves forward. The last call is added to row 2, giving
  // 2 wins and 20 coins, and stamps it with the earlier time.
  EXPECT_THAT(Store().GetWinRewarddata_AllDay(),
              ElementsAre(FieldsAre(1, "2022/06/15 23:59:00", 2, 20), FieldsAre(2, kNow, 2, 20)));
}

TEST_F(Ledgers, RewardPicturesAreNewUntilSeen) {
  Store().SetRewardPuzzle("a", "Wheel");
  Store().SetActivityRewardPuzzle("b", "Valentine's", 12, "Chest");
  Store().SetUpDataRewardDataIsClick();
  // "c" is added after this call and stays new, so marking touches only the rows present at that
  // moment.
  Store().SetRewardPuzzle("c", "Wheel");
  Store().SetUpDataActivityRewardDataIsClick();

  EXPECT_THAT(Store().GetRewardPuzzle(),
              ElementsAre(FieldsAre("a", kNow, "Wheel", "False"), FieldsAre("c", kNow, "Wheel", "True")));
  EXPECT_THAT(Store().GetActivityRewardPuzzle(),
              ElementsAre(FieldsAre("b", kNow, "Valentine's", 12, "Chest", "False")));
}

TEST_F(Ledgers, AStyleUpdateTouchesOnlyItsRowAndNeverItsChips) {
  // The -1 is not used as the row id: the table assigns 1.
  Store().InsertStyleData_DB({-1, 7, "ad", "point", "chips", "locked"});
  Store().UpDataStyleData_DB({-1, 7, "ad2", "point2", "chips2", "open"});
  // No row has style 8, and an update must not create one.
  Store().UpDataStyleData_DB({-1, 8, "x", "x", "x", "x"});
  EXPECT_THAT(Sql("SELECT * FROM BGStyleData"), ElementsAre("1|7|ad2|point2|chips|open"));
  EXPECT_THAT(Store().GetStyleDataDict_DB().at(7), FieldsAre(1, 7, "ad2", "point2", "chips", "open"));
}

TEST_F(Ledgers, ATransactionCommitsAllOrNothing) {
  const auto buy = [&] {
    return Store().InTransaction([&] {
      const int64_t before = Store().GetCoinData();
      // The inner transaction joins the outer one, so its coins are only kept if the whole
      // purchase succeeds.
      Store().InTransaction([&] { Store().CostCoin(-50, "UnLock", "a"); });
      // The uncommitted price is already visible. On the second purchase this checks -100 against
      // -50 before that is rolled back.
      EXPECT_EQ(Store().GetCoinData(), before - 50);
      Store().SetUnLockData("a", "50");
      Store().SetTooldata(Tool::Tip, 1, "Bonus");
    });
  };
  EXPECT_TRUE(buy());
  // The callback ignores the failed insert and goes on to add a tool, yet the purchase must return
  // false and leave neither the price nor the tool.
  RefuseInserts("UnLockData");
  EXPECT_FALSE(buy());
  const auto payAndThrow = [&] {
    Store().CostCoin(-1, "", "");
    throw std::runtime_error("no");
  };
  // The exception reaches the caller after the rollback; the next write shows that no transaction
  // was left open.
  EXPECT_THROW(Store().InTransaction(payAndThrow), std::runtime_error);

  EXPECT_TRUE(Store().CostCoin(5, "Win", ""));
  // Only the first purchase and the last win remain: the second -50 and the -1 are gone.
  EXPECT_THAT(Sql("SELECT Variation FROM OrderData"), ElementsAre("-50", "5"));
  EXPECT_THAT(Sql("SELECT * FROM UnLockData"), ElementsAre("1|a|50|2022/06/15 10:00:00"));
  EXPECT_EQ(Store().GetTooldata().size(), 1u);
}

TEST_F(Ledgers, AProcessKilledWhileBuyingKeepsEachPriceWithItsPicture) {
  for (int round = 0; round < 12; ++round) {
    int started[2];
    ASSERT_EQ(pipe(started), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      for (int bought = 0;; ++bought) {
        const std::string picture = std::to_string(bought);
        // A price, its picture and its bonus tool are written together, so a kill may lose all
        // three but never just some of them.
        Store().InTransaction([&] {
          Store().CostCoin(-30, "UnLock", picture);
          Store().SetUnLockData(picture, "30");
          Store().SetTooldata(Tool::Tip, 1, "Bonus");
        });
        // The parent starts its clock once a purchase is in, so that a slow machine still has some to keep.
        if (bought == 0 && write(started[1], "x", 1) != 1) _exit(1);
      }
    }
    // With the parent's write end closed, a child that dies early makes the read return 0 instead
    // of blocking forever.
    close(started[1]);
    char signal = 0;
    ASSERT_EQ(read(started[0], &signal, 1), 1);
    close(started[0]);
    usleep(2000 + round * 700);  // Each round dies at another point of a purchase.
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);

    const auto paid = Store().GetAllCoinData();
    const auto pictures = Store().GetUnLockData();
    // Rows pile up over the rounds, so the totals are compared: one half-kept purchase in any
    // round would leave them unequal.
    ASSERT_EQ(paid.size(), pictures.size()) << "round " << round;
    EXPECT_EQ(Store().GetTooldata().size(), pictures.size());
    if (!paid.empty()) EXPECT_EQ(paid.back().Tag, pictures.back().UnLockDataPuzzleName);
  }
  EXPECT_GT(Store().GetUnLockData().size(), 0u);
}

TEST_F(Ledgers, NothingIsCommittedAfterSqliteHasRolledBackByItself) {
  // RAISE(ROLLBACK) ends the whole transaction inside SQLite. A later statement would then commit
  // by itself, so the price that follows must not be kept without its picture.
  Sql("CREATE TRIGGER Fatal BEFORE INSERT ON UnLockData BEGIN SELECT RAISE(ROLLBACK, 'disk error'); END");
  EXPECT_FALSE(Store().InTransaction([&] {
    Store().SetUnLockData("a", "50");
    Store().CostCoin(-50, "UnLock", "a");
  }));
  EXPECT_THAT(Store().GetAllCoinData(), IsEmpty());
}

TEST_F(Ledgers, AnUnusableFileFailsQuietlyAndIsTriedAgain) {
  const std::string sound = files::Read(data.Path() / kGame).value();
  // 4096 bytes of 'x' have no SQLite header, so the file is refused as a database.
  files::Write(data.Path() / kGame, std::string(4096, 'x'));
  EXPECT_FALSE(Store().CostCoin(1, "Win", ""));
  EXPECT_EQ(Store().GetCoinData(), 0);
  EXPECT_EQ(Logged("CostCoin:file is not a database"), 1);

  // No Restart() here: the next call must open the file anew by itself, so a failed open may not
  // be remembered.
  files::Write(data.Path() / kGame, sound);
  EXPECT_TRUE(Store().CostCoin(1, "Win", ""));
}

}  // namespace
}  // namespace devava
