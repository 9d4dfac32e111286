/*
 * Plays out the life of a saved game: a save replaces the picture's earlier one, and a win records
 * the finish and removes the save. The tests write through Store() or plant raw rows with Sql(),
 * then read back the other way, so the stored text and the parsed records are both checked.
 * Failure is covered too: refused inserts, a process killed in mid-save and rows that cannot be
 * parsed. Times follow the fixture's clock, which stands at kStart until a test moves it.
 */
#include <csignal>

#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/clock.h"
#include "engine/storage/files.h"
#include "tests/store/store_test.h"

namespace devava {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using StoredGames = ReadyStoreTest;

BuildingPuzzleInfo Game(std::string name, std::string board = "{}", int hints = 2) {
  BuildingPuzzleInfo game;
  // The 40 and 3 land in BuildingPersent and PlayCount, and hints in TipCount, as the full row in
  // the first test shows.
  game.SetData(std::move(name), "2022/06/14 09:00:00", std::move(board), hints, 61.1f, true, PiecesShape::SQUARE,
               GameReferrer::EVERYDAY, GameMode::BLOKE, PiecesCount::P_20X20, 40, 3);
  return game;
}

// Works on saves and wins alike, since both lists hold pointers to records with a puzzleName; the
// order is kept, so it can be asserted.
std::vector<std::string> Names(const auto& records) {
  std::vector<std::string> names;
  for (const auto& record : records) names.push_back(record->puzzleName);
  return names;
}

TEST_F(StoredGames, ASaveReplacesThePicturesLastAndReadsBack) {
  Store().SetBuildingPuzzleInformation(Game("it's", "first"));
  Store().SetBuildingPuzzleInformation(Game("other"));
  Clock::Set(kStart.AddHours(1));
  // Replacing means a new row, not an update: the first two saves took ids 1 and 2, so this one
  // gets 3 and reads back after "other". The apostrophe in the name must still match the earlier
  // row.
  Store().SetBuildingPuzzleInformation(Game("it's", "second"));

  EXPECT_THAT(Sql("SELECT * FROM BuildingPuzzle WHERE PuzzleName <> 'other'"),
              ElementsAre("3|it's|second|2022/06/15 11:00:00|40|3|EVERYDAY|P_20X20|SQUARE|BLOKE|1|61.1|2|0|"
                          "2022/06/14 09:00:00"));
  const auto saves = Store().GetBuildingPuzzleInformation();
  ASSERT_THAT(Names(saves), ElementsAre("other", "it's"));
  const BuildingPuzzleInfo& save = *saves[1];
  // max_row is not stored: 20 is derived from the piece count P_20X20.
  EXPECT_EQ(std::tie(save.mapInfo, save.timeSpend, save.isRoutation, save.max_row, save.gameMode),
            std::tuple("second", 61.1f, true, 20, GameMode::BLOKE));
  EXPECT_EQ(save.saveTime, kStart.AddHours(1));
  EXPECT_EQ(save.starttime, DateTime(2022, 6, 14, 9));
}

TEST_F(StoredGames, AWinTakesThePlaceOfTheSave) {
  BuildingPuzzleInfo game = Game("a");
  game.SetIsNewPlayer(true);
  Store().SetBuildingPuzzleInformation(game);
  Store().SetBuildingPuzzleInformation(Game("b"));
  Store().SetFinishPuzzleInformation(game);
  EXPECT_THAT(Sql("SELECT * FROM FinshPuzzleData"),
              ElementsAre("1|2022/06/15 10:00:00|a|61.1|P_20X20|1|1|EVERYDAY|SQUARE|BLOKE"));
  EXPECT_THAT(Names(Store().GetBuildingPuzzleInformation()), ElementsAre("b"));

  // No save of "a" is left by now, yet the win is still recorded, so finishes add up instead of
  // replacing each other.
  Store().SetFinishPuzzleInformation(game);
  EXPECT_EQ(Store().GetFinishCount("a"), 2);
  EXPECT_EQ(Store().GetFinishCount("b"), 0);
  // The win holds the number of pieces, 20 x 20 = 400, and its mode as text, where a save holds
  // enum values.
  const auto win = Store().GetFinishPuzzleInformation().at(0);
  EXPECT_EQ(std::tie(win->piecesCount, win->finishTime, win->GameMode), std::tuple(400, kStart, "BLOKE"));

  Store().DeleteBuildingHistroy("b");
  EXPECT_THAT(Store().GetBuildingPuzzleInformation(), IsEmpty());
}

TEST_F(StoredGames, AFailedSaveOrWinKeepsThePreviousSave) {
  Store().SetBuildingPuzzleInformation(Game("a", "kept"));
  // Has to follow the first save, which needs a working insert. From here the insert fails, so
  // removing the old row must be undone with it.
  RefuseInserts("BuildingPuzzle");
  RefuseInserts("FinshPuzzleData");

  EXPECT_FALSE(Store().SetBuildingPuzzleInformation(Game("a", "lost")));
  EXPECT_FALSE(Store().SetFinishPuzzleInformation(Game("a")));
  EXPECT_THAT(Sql("SELECT MapInfo FROM BuildingPuzzle"), ElementsAre("kept"));
  // Counts the save's own failure only; the refused win does not add to this message.
  EXPECT_EQ(Logged("SetBuildingPuzzleInformation:INSERT INTO BuildingPuzzle"), 1);
}

TEST_F(StoredGames, AProcessKilledWhileSavingNeverLosesTheLastSave) {
  // The letter follows from the move, so a board can be checked from its number alone: move 27
  // gives 27 % 26 = 1, a board of 'b'. At 200,000 characters a save spans many database pages,
  // which leaves time to be killed halfway.
  const auto board = [](int move) { return std::string(200'000, 'a' + move % 26); };
  for (int round = 0; round < 20; ++round) {
    int saved[2];
    ASSERT_EQ(pipe(saved), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(saved[0]);
      // The move is also passed as the hint count, so TipCount in the surviving row tells which
      // board belongs to it.
      for (int move = 0; Store().SetBuildingPuzzleInformation(Game("a", board(move), move)); ++move) {
        // Sent only after the save has returned true, so a number in the pipe stands for a save
        // that must survive the kill.
        if (write(saved[1], &move, sizeof move) < 0) break;
      }
      // Skips the exit handlers and static destructors that the child inherited from the test
      // process.
      _exit(1);
    }
    // While the parent holds a write end, the draining loop below would never see the end of the
    // pipe and would hang.
    close(saved[1]);
    int confirmed = -1;
    // Blocks until the first save is confirmed, or returns 0 if the child ended without one.
    const bool began = read(saved[0], &confirmed, sizeof confirmed) > 0;
    usleep(round * 370);  // Each round dies at another point of a save.
    kill(child, SIGKILL);
    // Once the child is reaped it can write no more, and the loop below takes the moves confirmed
    // during the sleep, leaving the last in confirmed.
    waitpid(child, nullptr, 0);
    while (read(saved[0], &confirmed, sizeof confirmed) > 0) continue;
    close(saved[0]);

    // Asserted only after the child and the pipe are cleaned up, because a failed ASSERT leaves
    // the test at once.
    ASSERT_TRUE(began);
    const auto saves = Store().GetBuildingPuzzleInformation();
    ASSERT_EQ(saves.size(), 1u) << "round " << round;
    // The stored move may be ahead of the confirmed one: a kill between the commit of move 8 and
    // its write to the pipe leaves 8 stored and 7 confirmed.
    EXPECT_GE(saves[0]->TipCount, confirmed);
    // A plain comparison keeps a mismatch from printing two boards of 200,000 characters.
    EXPECT_TRUE(saves[0]->mapInfo == board(saves[0]->TipCount));
  }
}

TEST_F(StoredGames, AnUnreadableRowHidesOnlyItself) {
  // Each pair spoils one column of an otherwise bare row. 4294967297 is 2^32 + 1, which would pass
  // for a play count of 1 if it were cut to 32 bits.
  const std::pair<const char*, const char*> damage[] = {
      {"PiecesCount", "p_6x6"}, {"PiecesCount", "Max"}, {"GameMode", "1"},
      {"CostTime", "soon"},     {"TipCount", "many"},   {"PlayCount", "4294967297"},
  };
  Sql("INSERT INTO BuildingPuzzle (PuzzleName) VALUES ('first')");
  for (const auto& [column, value] : damage) {
    Sql(fmt::format("INSERT INTO BuildingPuzzle (PuzzleName, {}) VALUES ('bad', '{}')", column, value));
  }
  // A Rotation of 2 does not make the row unreadable; it reads as false.
  Sql("INSERT INTO BuildingPuzzle (PuzzleName, Rotation) VALUES ('last', 2)");
  Sql("INSERT INTO FinshPuzzleData (PuzzleName, PiecesCount) VALUES ('bad', 'Max'), ('bare', NULL), ('good', 'P_6X6')");

  const auto saves = Store().GetBuildingPuzzleInformation();
  ASSERT_THAT(Names(saves), ElementsAre("first", "last"));
  EXPECT_EQ(Logged("GetBuildingPuzzleInformation:"), std::ssize(damage));
  // NULL columns are not damage: they read as defaults, here a play count of 1, P_6X6 and an empty
  // DateTime.
  EXPECT_EQ(std::tie(saves[0]->ThisMapPlayCount, saves[0]->piecesCount, saves[0]->starttime),
            std::tuple(1, PiecesCount::P_6X6, DateTime()));
  EXPECT_FALSE(saves[1]->isRoutation);
  EXPECT_THAT(Names(Store().GetFinishPuzzleInformation()), ElementsAre("bare", "good"));
}

TEST_F(StoredGames, AnUnreadableRowIsKeptBeforeASaveOrAWinReplacesIt) {
  Sql("INSERT INTO BuildingPuzzle (PuzzleName, MapInfo, TipCount) VALUES ('bad', 'board one', 'many'), "
      "('won', 'board two', 'many')");
  // Reading hides both rows but leaves them in the table, so their boards are still there to be
  // set aside.
  EXPECT_THAT(Store().GetBuildingPuzzleInformation(), IsEmpty());
  Store().SetBuildingPuzzleInformation(Game("bad", "new"));
  Store().SetFinishPuzzleInformation(Game("won"));
  // Replaces a readable row this time, so no third file and no third log entry may appear.
  Store().SetBuildingPuzzleInformation(Game("bad", "newer"));
  std::vector<std::string> kept;
  for (const auto& entry : std::filesystem::directory_iterator(data.Path())) {
    if (entry.path().extension() == ".json") kept.push_back(*files::Read(entry.path()));
  }
  // Directory iteration has no fixed order, hence the unordered match.
  EXPECT_THAT(kept, testing::UnorderedElementsAre("board one", "board two"));
  EXPECT_EQ(Logged("its row in the database"), 2);
}

TEST_F(StoredGames, SortingPutsTheLatestFirstAndKeepsTies) {
  // "broken" comes first in the table but has no valid time, so it must sink to the end; the equal
  // times of tie1 and tie2 show whether the sort is stable.
  Sql("INSERT INTO BuildingPuzzle (PuzzleName, SaveTime) VALUES ('broken', 'x'), ('tie1', '2022/01/01 00:00:00'), "
      "('late', '2022/01/02 00:00:00'), ('tie2', '2022/01/01 00:00:00')");
  Sql("INSERT INTO FinshPuzzleData (PuzzleName, FinishTime) SELECT PuzzleName, SaveTime FROM BuildingPuzzle");
  auto saves = Store().GetBuildingPuzzleInformation();
  auto wins = Store().GetFinishPuzzleInformation();
  SortLatestFirst(saves);
  SortLatestFirst(wins);
  EXPECT_THAT(Names(saves), ElementsAre("late", "tie1", "tie2", "broken"));
  EXPECT_EQ(Names(wins), Names(saves));
}

}  // namespace
}  // namespace devava
