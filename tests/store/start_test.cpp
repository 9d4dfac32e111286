/*
 * Follows the store through a start: Prepare() creates missing tables, gives the starting tools
 * and brings older layouts up to date, and UpdateSomeInfo() runs fixes chosen by version. Tests of
 * old data create the old tables before the Prepare() that is to find them, and Restart() plays
 * the next start on the same files. The picture cache is moved in steps: rename the old table,
 * create the new one, copy the rows, drop the old. A start may be cut short between these steps,
 * so the next one must be able to finish the move.
 */
#include "config/player_configuration.h"
#include "tests/store/store_test.h"

namespace devava {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class StoreStart : public StoreTest {
 protected:
  /// Every table as "Name: Column TYPE, ...", in the order of creation; "!" marks NOT NULL. All begin with "_id".
  std::vector<std::string> Tables(std::string_view file) const {
    // Builds one line per table from SQLite's own catalogue. The LIKE keeps only tables whose
    // first column is the standard _id, which leaves out internal ones such as sqlite_sequence,
    // and cid > 0 then skips that column. "notnull" is quoted because it is also an SQL keyword.
    return Sql(
        "SELECT t.name || ': ' || (SELECT group_concat(name || ' ' || type || iif(\"notnull\", '!', ''), ', ') "
        "FROM pragma_table_info(t.name) WHERE cid > 0) FROM sqlite_master t "
        "WHERE sql LIKE '%(_id INTEGER PRIMARY KEY AUTOINCREMENT,%' ORDER BY rowid",
        file);
  }
};

TEST_F(StoreStart, AFirstStartMakesTheSchemaAndTheStartingTools) {
  // Asking whether the database exists must not create it.
  EXPECT_FALSE(Store().DBExist(DatabaseFile::GameCache));
  Store().Prepare();
  EXPECT_TRUE(Store().DBExist(DatabaseFile::GameCache));

  // The order counts as well, since the tables are compared as created. ItemNetData has no MD
  // column, unlike the two reply tables before it.
  EXPECT_THAT(
      Tables(kGame),
      ElementsAre(
          "BuildingPuzzle: PuzzleName TEXT!, MapInfo TEXT, SaveTime TEXT, BuildingPersent INTEGER, PlayCount INTEGER, "
          "GameReferrer TEXT, PiecesCount TEXT, PiecesShape TEXT, GameMode TEXT, Rotation INTEGER, CostTime TEXT, "
          "TipCount INTEGER, NewPlayer INTEGER, StartTime TEXT",
          "FinshPuzzleData: FinishTime TEXT, PuzzleName TEXT, CostTime TEXT, PiecesCount TEXT, Rotation INTEGER, "
          "NewPlayer INTEGER, GameReferrer TEXT, PiecesShape TEXT, GameMode TEXT",
          "HomePageSortPushed: PushTime TEXT, PushPuzzle TEXT",
          "GroupNetData: NetId TEXT, Value TEXT, Version TEXT, IsUpdate TEXT, MD TEXT",
          "CateiorNetData: NetId TEXT, Value TEXT, Version TEXT, IsUpdate TEXT, MD TEXT",
          "ItemNetData: NetId TEXT, Value TEXT, Version TEXT, IsUpdate TEXT",
          "UnLockData: PuzzleName TEXT, Cost TEXT, unLockTime TEXT",
          "OrderData: Variation INTEGER, DoWhat TEXT, OrderTime TEXT, Tag TEXT",
          "TurnTable: LastGetTime TEXT, TurnCount TEXT, TurnFreeTodayCount TEXT, TurnADFreeTodayCount TEXT, "
          "BoxCount TEXT",
          "EveryDaySeeAD: LastSeeADTime TEXT, DaySeeCount TEXT",
          "RewardPuzzle: PuzzleName TEXT, UnLockTime TEXT, Source TEXT, IsNew TEXT",
          "ToolsData: ToolName TEXT, ChangeCount INTEGER, ChangeTime TEXT, Source TEXT",
          "WinRewardData: LastGetTime TEXT, TodayCount INTEGER, TodayBonusCount INTEGER",
          "ActivityRewardPuzzle: PuzzleName TEXT, UnLockTime TEXT, CategoryName TEXT, CategoryNetID INTEGER, "
          "Source TEXT, IsNew TEXT",
          "BGStyleData: StyleID INTEGER, NeedAD TEXT, NeedReadPoint TEXT, NeedCollectChip TEXT, AlreadyUnLock TEXT",
          "ChipsData: ChipsName TEXT, ChangeCount INTEGER, ChangeTime TEXT, Source TEXT"));
  EXPECT_THAT(Tables(kImages),
              ElementsAre("CateoriesImageCache: NetId TEXT!, Image BLOB",
                          "BannerImageCache: BannerNetId TEXT!, SmallTexture BLOB, MidTexture BLOB, BigTexture BLOB",
                          "ImageCache: PuzzleName TEXT!, Thumbnail BLOB, PuzzleImage_1024 BLOB, "
                          "PuzzleImage_2048 BLOB, BGImage BLOB, OriginalImage BLOB"));
  // The amounts given when no earlier tip count was set; the upgrade test below sets 12 and gets
  // 12 instead of 3.
  EXPECT_THAT(Sql("SELECT ToolName, ChangeCount, Source FROM ToolsData"),
              ElementsAre("Tip|3|From_Old", "Preview|1|From_Old"));
}

TEST_F(StoreStart, ASecondStartKeepsEverything) {
  Store().Prepare();
  Store().CostCoin(70, "Win", "");
  Store().SaveImageToCache("a", PuzzleImageType::PuzzleImage_1024, "bytes");
  Restart();
  Store().Prepare();

  EXPECT_EQ(Store().GetCoinData(), 70);
  // Still two rows: the starting tools are not given again.
  EXPECT_EQ(Store().GetTooldata().size(), 2u);
  EXPECT_THAT(Sql("SELECT PuzzleImage_1024 FROM ImageCache", kImages), ElementsAre("bytes"));
}

TEST_F(StoreStart, OlderDatabasesAreBroughtUpToDate) {
  const std::string key = "_id INTEGER PRIMARY KEY AUTOINCREMENT";
  Sql("CREATE TABLE BuildingPuzzle (" + key + ", PuzzleName TEXT NOT NULL, MapInfo TEXT, Obsolete TEXT)");
  // Names are cut at the first underscore, so '101_5_x' becomes '101'. The Obsolete column is
  // unknown to the new layout but is kept with its data.
  Sql("INSERT INTO BuildingPuzzle VALUES (4, '101_5_x', 'board', 'kept')");
  Sql("CREATE TABLE FinshPuzzleData (" + key + ", PuzzleName TEXT)");
  Sql("INSERT INTO FinshPuzzleData VALUES (1, NULL), (2, '102_1'), (3, '103')");
  // This table lacks the reason, time and tag columns, so the CostCoin call further down works
  // only if they were added.
  Sql("CREATE TABLE OrderData (Variation INTEGER)");
  Sql("INSERT INTO OrderData VALUES (40)");
  // The old cache has a single PuzzleImage column where the new one has two sizes.
  Sql("CREATE TABLE ImageCache (" + key +
          ", PuzzleName TEXT NOT NULL, Thumbnail BLOB, PuzzleImage BLOB, BGImage BLOB, OriginalImage BLOB)",
      kImages);
  Sql("INSERT INTO ImageCache VALUES (7, '101_5', 'small', 'large', NULL, NULL)", kImages);
  PlayerConfiguration::Instance().NowTipCount.Set(12);
  Store().Prepare();

  EXPECT_THAT(Sql("SELECT _id, PuzzleName, MapInfo, Obsolete, StartTime FROM BuildingPuzzle"),
              ElementsAre("4|101|board|kept|NULL"));
  EXPECT_EQ(Store().GetBuildingPuzzleInformation().at(0)->mapInfo, "board");
  EXPECT_THAT(Sql("SELECT PuzzleName FROM FinshPuzzleData"), ElementsAre("NULL", "102", "103"));
  // instr() is case-sensitive: "Text" is how the upgrade spells an added column, while a newly
  // created table has "TEXT". A match shows that the table was extended in place.
  EXPECT_THAT(Sql("SELECT instr(sql, 'PiecesCount Text') > 0 FROM sqlite_master WHERE name = 'FinshPuzzleData'"),
              ElementsAre("1"));
  Store().CostCoin(2, "Win", "");
  // The old 40 and the new 2 are summed together.
  EXPECT_EQ(Store().GetCoinData(), 42);
  EXPECT_EQ(Store().GetToolTotals(UseToolData::ToolName_E::Tip).Balance(), 12);
  // The old PuzzleImage ends up in PuzzleImage_2048, and PuzzleImage_1024 stays NULL.
  EXPECT_THAT(Sql("SELECT * FROM ImageCache", kImages), ElementsAre("7|101|small|NULL|large|NULL|NULL"));
  EXPECT_THAT(Sql("SELECT name FROM sqlite_master WHERE name LIKE 'Old%'", kImages), IsEmpty());
  // A renamed table keeps its indexes, and index names are unique within a file. The index must
  // therefore be created again for the new table after the move.
  EXPECT_THAT(Sql("SELECT tbl_name FROM sqlite_master WHERE type = 'index' AND name LIKE 'ImageCache%'", kImages),
              ElementsAre("ImageCache"));
  // The move is finished, so a later start must not begin it again.
  EXPECT_FALSE(Store().NeedRenameImage_Cache());
}

TEST_F(StoreStart, ThePictureCacheMovesItsGoodRowsAndDropsTheOldTableOnlyOnceTheyAreAcross) {
  const std::string columns =
      "(_id INTEGER PRIMARY KEY AUTOINCREMENT, PuzzleName TEXT, Thumbnail BLOB, PuzzleImage BLOB, BGImage BLOB, "
      "OriginalImage BLOB)";
  Sql("CREATE TABLE ImageCache " + columns, kImages);
  // Row 8 has no name, which the new table's NOT NULL refuses; it is dropped and logged without
  // holding back row 7.
  Sql("INSERT INTO ImageCache VALUES (7, 'a', 'small', 'large', NULL, NULL), (8, NULL, 's', 'l', NULL, NULL)", kImages);
  Store().Prepare();
  EXPECT_THAT(Sql("SELECT * FROM ImageCache", kImages), ElementsAre("7|a|small|NULL|large|NULL|NULL"));
  EXPECT_THAT(Sql("SELECT name FROM sqlite_master WHERE name LIKE 'Old%'", kImages), IsEmpty());
  EXPECT_EQ(Logged("1 of the 2 rows of Old_ImageCache"), 1);

  // As a start finds the cache when the last was cut short after the rename, or its copy failed.
  Sql("CREATE TABLE Old_ImageCache " + columns, kImages);
  Sql("INSERT INTO Old_ImageCache VALUES (9, 'b', 'small', 'large', NULL, NULL)", kImages);
  // Makes the copy itself fail, unlike the single bad row above. In that case the old table is the
  // only place that has the picture and must not be dropped.
  Sql("CREATE TRIGGER Refuse BEFORE INSERT ON ImageCache BEGIN SELECT RAISE(FAIL, 'full'); END", kImages);
  Restart();
  Store().Prepare();
  EXPECT_THAT(Sql("SELECT PuzzleName FROM Old_ImageCache", kImages), ElementsAre("b"));
  EXPECT_THAT(Sql("SELECT PuzzleName FROM ImageCache", kImages), ElementsAre("a"));
  EXPECT_EQ(Logged("the pictures of Old_ImageCache stay there"), 1);

  // With the obstacle gone, the next start picks up the table left behind, copies "b" and only
  // then drops it.
  Sql("DROP TRIGGER Refuse", kImages);
  Restart();
  Store().Prepare();
  EXPECT_THAT(Sql("SELECT PuzzleName, PuzzleImage_2048 FROM ImageCache", kImages), ElementsAre("a|large", "b|large"));
  EXPECT_THAT(Sql("SELECT name FROM sqlite_master WHERE name LIKE 'Old%'", kImages), IsEmpty());
}

TEST_F(StoreStart, OldPicturesWhoseIdsTheNewTableHasTakenGetNewOnes) {
  Store().Prepare();
  // A copy failed, and the game cached pictures in the new table meanwhile.
  Sql("CREATE TABLE Old_ImageCache (_id INTEGER PRIMARY KEY AUTOINCREMENT, PuzzleName TEXT, Thumbnail BLOB, "
      "PuzzleImage BLOB, BGImage BLOB, OriginalImage BLOB)",
      kImages);
  // Ids 1 and 2 are taken in the new table, 4 is free, and row 5 has no name and cannot cross.
  Sql("INSERT INTO Old_ImageCache (_id, PuzzleName, PuzzleImage) VALUES (1, 'a', 'A'), (2, 'b', 'B'), (4, 'c', 'C'), "
      "(5, NULL, 'D')",
      kImages);
  Sql("INSERT INTO ImageCache (_id, PuzzleName, Thumbnail) VALUES (1, 'new1', 'n'), (2, 'new2', 'n'), (3, 'new3', 'n')",
      kImages);
  Store().Prepare();
  // "c" keeps its 4, while "a" and "b" are renumbered 6 and 7, past the highest old id, 5,
  // although row 5 itself is dropped. The pictures cached meanwhile keep their ids.
  EXPECT_THAT(Sql("SELECT _id, PuzzleName, PuzzleImage_2048 FROM ImageCache ORDER BY _id", kImages),
              ElementsAre("1|new1|NULL", "2|new2|NULL", "3|new3|NULL", "4|c|C", "6|a|A", "7|b|B"));
  EXPECT_EQ(Logged("1 of the 4 rows of Old_ImageCache"), 1);
  EXPECT_THAT(Sql("SELECT name FROM sqlite_master WHERE name LIKE 'Old%'", kImages), IsEmpty());
  Store().SaveImageToCache("d", PuzzleImageType::Thumbnail, "next");
  // The counter must have followed the copied rows, so the next picture gets 8.
  EXPECT_THAT(Sql("SELECT _id FROM ImageCache WHERE PuzzleName = 'd'", kImages), ElementsAre("8"));
}

TEST_F(StoreStart, AColumnThatTheOldTableLacksIsSkippedNotCopiedAsItsName) {
  Sql("CREATE TABLE Pictures (_id INTEGER PRIMARY KEY, Name TEXT)");
  Sql("INSERT INTO Pictures VALUES (5, 'a')");
  Sql("CREATE TABLE NewPictures (_id INTEGER PRIMARY KEY, Name TEXT, Large BLOB)");
  // Pairs run from new column to old. "name" matches Name because SQLite ignores case in column
  // names; Large is missing from the old table and Gone from the new.
  EXPECT_TRUE(Store().InsertTableFromOld(DatabaseFile::GameCache, "NewPictures", "Pictures",
                                         {{"_id", "_id"}, {"Name", "name"}, {"Large", "Large"}, {"Gone", "Name"}}));
  // SQLite can take a double-quoted name that matches no column as a string, which would store the
  // word Large as a picture. The type null shows that the column was left out.
  EXPECT_THAT(Sql("SELECT _id, Name, typeof(Large) FROM NewPictures"), ElementsAre("5|a|null"));
  EXPECT_EQ(Logged("Pictures has no column Large"), 1);
  EXPECT_EQ(Logged("NewPictures has no column Gone"), 1);
}

TEST_F(StoreStart, TheMigrationStepsAskTheNewestTableAndCarryRowsAcross) {
  constexpr DatabaseFile kFile = DatabaseFile::GameCache;
  Sql("CREATE TABLE Pictures (_id INTEGER PRIMARY KEY, Name TEXT, Large BLOB)");
  // The doubled quote makes the table's name Pictures"Old, so its definition contains "Pictures"
  // in quotes.
  Sql("CREATE TABLE \"Pictures\"\"Old\" (Name TEXT)");
  // Pictures itself has a Large column, yet the answer is false: the newer Pictures"Old answers
  // for it and has only Name. Picture and Old are mere parts of a name and match nothing.
  const std::tuple<const char*, const char*, bool> asked[] = {
      {"Pictures", "Name", true}, {"Pictures", "Large", false}, {"Picture", "Name", false}, {"Old", "Name", false}};
  for (const auto& [table, column, answer] : asked) {
    EXPECT_EQ(Store().CheckUpdateColum(kFile, table, column), answer) << table << " " << column;
  }

  Sql("INSERT INTO Pictures VALUES (5, 'a', 'bytes')");
  // The apostrophe in the new name must survive the rename, the copy and the drop.
  EXPECT_TRUE(Store().RenameListOld(kFile, "Pictures", "Pictures'Old"));
  Sql("CREATE TABLE Pictures (_id INTEGER PRIMARY KEY, Name TEXT, Small BLOB, Large2 BLOB)");
  // The pair of empty names is skipped instead of spoiling the statement. Large goes into Large2,
  // and Small, which is in no pair, stays NULL.
  EXPECT_TRUE(Store().InsertTableFromOld(kFile, "Pictures", "Pictures'Old",
                                         {{"_id", "_id"}, {"", ""}, {"Large2", "Large"}, {"Name", "Name"}}));
  EXPECT_TRUE(Store().DropTableListold(kFile, "Pictures'Old"));
  EXPECT_THAT(Sql("SELECT * FROM Pictures"), ElementsAre("5|a|NULL|bytes"));

  // The table is already gone, so both steps must return false and log instead of passing as done.
  EXPECT_FALSE(Store().DropTableListold(kFile, "Pictures'Old"));
  EXPECT_FALSE(Store().InsertTableFromOld(kFile, "Pictures", "Pictures'Old", {{"Name", "Name"}}));
  // The colon in this message is the full-width one; an ASCII colon would not match.
  EXPECT_EQ(Logged("DropTableListold：no such table"), 1);
  EXPECT_EQ(Logged("InsertTableFromOld："), 1);
}

TEST_F(StoreStart, TheVersionDecidesWhichFixesRun) {
  struct Case {
    const char* version;
    bool updated, cutsNames, seedsTools, dropsCover;
  };
  // The fixes do not share one threshold: 2.0.7 cuts names although 1.4.0 does not, and 1.4.0
  // seeds tools although 2.0.7 does not. The cover goes only when the game has just been updated,
  // as the two 1.3.8 cases show. The two-part 1.3 runs none of them.
  const Case cases[] = {
      {"1.3.8", true, true, true, true},  {"1.3.8", false, true, true, false}, {"1.3.7", true, true, true, false},
      {"1.4.0", true, false, true, true}, {"2.0.7", true, true, false, true},  {"1.3", true, false, false, false},
  };
  Store().Prepare();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.version);
    Sql("DELETE FROM ToolsData");
    // The fixed ids make REPLACE restore the same rows for each case, whatever the previous one
    // changed.
    Sql("REPLACE INTO FinshPuzzleData (_id, PuzzleName) VALUES (1, '1_2')");
    Sql("REPLACE INTO CateoriesImageCache (_id, NetId) VALUES (1, '262'), (2, '263')", kImages);
    PlayerConfiguration::Instance().IsNewVersion = c.updated;
    Store().UpdateSomeInfo(c.version);

    // A win stored as '1_2' is found under "1" only once its name is cut, so the count is 1 or 0
    // and compares directly with the bool.
    EXPECT_EQ(Store().GetFinishCount("1"), c.cutsNames);
    EXPECT_EQ(std::ssize(Store().GetTooldata()), c.seedsTools ? 2 : 0);
    EXPECT_EQ(std::ssize(Sql("SELECT * FROM CateoriesImageCache", kImages)), c.dropsCover ? 1 : 2);
  }
}

TEST_F(StoreStart, AFixThatFailsIsLoggedAndTriedAgainAtTheNextStart) {
  Store().Prepare();
  Sql("DELETE FROM ToolsData");
  RefuseInserts("ToolsData");
  // Blocks the second fix independently of the first, so the two log entries below show that one
  // failure does not stop the other.
  Sql("CREATE TRIGGER Keep BEFORE DELETE ON CateoriesImageCache BEGIN SELECT RAISE(FAIL, 'locked'); END", kImages);
  Sql("INSERT INTO CateoriesImageCache (NetId) VALUES ('262')", kImages);
  PlayerConfiguration::Instance().IsNewVersion = true;
  Store().UpdateSomeInfo("1.3.8");
  EXPECT_EQ(Logged("UpdateSomeInfo:INSERT INTO ToolsData"), 1);
  EXPECT_EQ(Logged("UpdateSomeInfo:DELETE FROM CateoriesImageCache"), 1);

  Sql("DROP TRIGGER RefuseToolsData");
  Sql("DROP TRIGGER Keep", kImages);
  // The same version runs both fixes again: a failed one is not marked as done, and each tool is
  // added just once.
  Store().UpdateSomeInfo("1.3.8");
  EXPECT_THAT(Sql("SELECT ToolName FROM ToolsData"), ElementsAre("Tip", "Preview"));
  EXPECT_THAT(Sql("SELECT * FROM CateoriesImageCache", kImages), IsEmpty());
}

}  // namespace
}  // namespace devava
