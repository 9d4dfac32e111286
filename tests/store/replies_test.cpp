/*
 * Checks the cached server replies, the clearing and deleting of tables, and the copy of the seed
 * database into the game's own. Replies are keyed by NetId, and a new one takes the place of the
 * old. Apostrophes are stored as ^^^^^ and turned back on reading. Tables live in two files, so a
 * table name counts only together with the file it belongs to.
 */
#include "store/seed_database.h"
#include "tests/store/store_test.h"

namespace devava {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;
using StoredReplies = ReadyStoreTest;

constexpr NetTable kTags = NetTable::CateiorNetData;

TEST_F(StoredReplies, AReplyReplacesItsIdsLastAndGetsItsApostrophesBack) {
  Store().InsertNetData(kTags, {"1", "old", "-1", "True", "a"});
  Store().InsertNetData(kTags, {"2", "two", "-1", "True", "b"});
  // Replaces the first reply of id 1 with a new row, number 3, which therefore lists after id 2.
  Store().InsertNetData(kTags, {"1", DevavaDatabase::InSQLReSetString("Children's"), "-1", "True", "c"});
  Store().SetNetData_IsClick(kTags, "2");
  RefuseInserts("CateiorNetData");
  // The refused insert must not cost the old reply: "c" is still there below.
  EXPECT_FALSE(Store().InsertNetData(kTags, {"1", "lost"}));

  EXPECT_THAT(Sql("SELECT * FROM CateiorNetData"), ElementsAre("2|2|two|-1|False|b", "3|1|Children^^^^^s|-1|True|c"));
  // Each getter fills only the fields it is for, so the MD is empty here although "c" is stored.
  EXPECT_THAT(Store().GetNetData(kTags).at(1), FieldsAre("1", "Children's", "-1", "True", ""));
  EXPECT_THAT(Store().GetNetDataIsUpDate(kTags).at(0), FieldsAre("2", "", "", "False", ""));
  Sql("UPDATE CateiorNetData SET MD = NULL WHERE NetId = '2'");
  // A NULL MD reads as one space, which keeps it apart from the empty strings of fields that were
  // not read.
  EXPECT_THAT(Store().GetNetData_MD5(kTags),
              ElementsAre(FieldsAre("2", "", "", "", " "), FieldsAre("1", "", "", "", "c")));
}

TEST_F(StoredReplies, ClearingEmptiesOnlyTheKnownTablesAndRestartsTheirNumbers) {
  Store().InsertNetData(kTags, {"1"});
  Store().CostCoin(5, "Win", "");
  Sql("INSERT INTO CateoriesImageCache (NetId) VALUES ('1')", kImages);
  Sql("INSERT INTO BannerImageCache (BannerNetId) VALUES ('1')", kImages);
  // OrderData and BannerImageCache are named as well but must be left alone: the coins and the
  // banner row survive.
  Store().ClearAllNetData({"CateiorNetData", "OrderData", "CateoriesImageCache", "BannerImageCache"});
  Store().InsertNetData(kTags, {"2"});

  // The _id is AUTOINCREMENT and would go on with 2 after a plain delete; 1 shows that the counter
  // was reset too.
  EXPECT_THAT(Sql("SELECT _id, NetId FROM CateiorNetData"), ElementsAre("1|2"));
  EXPECT_EQ(Store().GetCoinData(), 5);
  EXPECT_THAT(Sql("SELECT * FROM CateoriesImageCache", kImages), IsEmpty());
  EXPECT_EQ(Sql("SELECT * FROM BannerImageCache", kImages).size(), 1u);
}

TEST_F(StoredReplies, DeletesGoOnlyToTheGamesOwnTablesAndColumns) {
  Store().InsertNetData(kTags, {"1"});
  Store().InsertNetData(kTags, {"2"});
  Store().SaveImageToCache_Banner("b", BannerImageTypeData::Big, "x");
  // In turn: a table that is not the game's, an expression in place of a column, and a real table
  // looked up in the wrong file.
  const std::tuple<DatabaseFile, const char*, const char*> refused[] = {
      {DatabaseFile::GameCache, "sqlite_master", "name"},
      {DatabaseFile::GameCache, "CateiorNetData", "NetId = NetId OR 1"},
      {DatabaseFile::GameCache, "BannerImageCache", "BannerNetId"},
  };
  for (const auto& [file, table, column] : refused) EXPECT_FALSE(Store().DeleteOneDataTable(file, table, column, "1"));
  EXPECT_FALSE(Store().DeleteTable(DatabaseFile::GameCache, "ImageCache"));
  EXPECT_EQ(Logged("DeleteOneDataTable:no column"), 3);

  EXPECT_TRUE(Store().DeleteOneDataTable(DatabaseFile::GameCache, "CateiorNetData", "NetId", "1"));
  EXPECT_TRUE(Store().DeleteTable(DatabaseFile::ImageCache, "BannerImageCache"));
  Store().SaveImageToCache_Banner("c", BannerImageTypeData::Big, "x");
  EXPECT_THAT(Sql("SELECT NetId FROM CateiorNetData"), ElementsAre("2"));
  // The emptied table takes new rows at once and numbers them from 1 again.
  EXPECT_THAT(Sql("SELECT _id, BannerNetId FROM BannerImageCache", kImages), ElementsAre("1|c"));
}

TEST_F(StoredReplies, TheSeedIsCopiedAsNewEvenWhenOneOfItsTablesIsMissing) {
  Store().DB_Init = DevavaDatabase::kTestSeed;
  WriteSeedDatabase(data.Path() / Store().DB_Init, {{"9", "group", "3", "False", "g"}}, {{"1", "it^^^^^s", "4"}});
  // NULLs in the seed must not reach the copy: MD becomes one space and IsUpdate becomes True. The
  // group's False turns into True as well, since copied replies count as new.
  Sql("UPDATE CateiorNetData SET MD = NULL, IsUpdate = NULL", Store().DB_Init);
  Store().CopyInit();
  EXPECT_THAT(Sql("SELECT * FROM GroupNetData"), ElementsAre("1|9|group|3|True|g"));
  EXPECT_THAT(Sql("SELECT * FROM CateiorNetData"), ElementsAre("1|1|it^^^^^s|4|True| "));

  // Done again, as after a first start that was cut short, it adds only the ids that are missing.
  Sql("UPDATE CateiorNetData SET NetId = '2'", Store().DB_Init);
  // One missing table is logged and the other is still copied: id 2 arrives, while group 9 stays
  // from the first copy.
  Sql("DROP TABLE GroupNetData", Store().DB_Init);
  Store().CopyInit();
  EXPECT_EQ(Logged("CopyInit GetGroupData:no such table"), 1);
  EXPECT_THAT(Sql("SELECT NetId FROM GroupNetData"), ElementsAre("9"));
  EXPECT_THAT(Sql("SELECT NetId FROM CateiorNetData"), ElementsAre("1", "2"));
}

}  // namespace
}  // namespace devava
