/*
 * Runs whole starts of the game and reads its two SQLite databases afterwards. A fresh store is
 * compared with the packaged InitData_p.db, and a snapshot of rows taken after one start is
 * compared with the same snapshot after a restart, which shows whether starting twice changes
 * anything. Other cases kill a start midway, overwrite the database with junk, or lay down files
 * in an older table layout before the first start. The fixtures fill in options, preferences and
 * files in their constructors, because all of that has to be in place before Start is called.
 */
#include "app/scene_utils.h"
#include "engine/render/image_codec.h"
#include "engine/storage/files.h"
#include "engine/storage/folders.h"
#include "model/game_configuration.h"
#include "store/sql/connection.h"
#include "tests/support/scenario.h"

namespace devava {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
namespace fs = std::filesystem;

constexpr std::string_view kStore = "DevavaGameCache.db";
constexpr std::string_view kPictures = "ImageCache.db";

/// Starts offline, past the privacy dialog and the tutorial.
class StoreStarts : public Scenario {
 protected:
  // Assigns the whole preference map, so a derived fixture can add its own keys only after this
  // has run. OlderFiles relies on base constructors running first.
  StoreStarts() {
    game.options.offline = true;
    game.preferences = {{"confirm_privacy", 1}, {"KEY_ShowNewPlayer", 0}, {"KEY_ShowFirstRoutation", 0}};
  }

  /// Everything that a start may change, apart from the times of the rows that it writes.
  std::vector<std::string> Rows() const {
    std::vector<std::string> rows;
    // Flattens each row into one string, its columns joined by "|", so that two snapshots compare
    // as plain lists. Row order counts as well as content.
    const auto add = [&](std::string_view database, const std::string& query) {
      for (const auto& row : game.Sql(database, query)) rows.push_back(fmt::to_string(fmt::join(row, "|")));
    };
    add(kStore, "SELECT * FROM BuildingPuzzle");
    add(kStore, "SELECT * FROM FinshPuzzleData");
    // The two reply tables name their columns, so Value and any column added later stay out of the
    // comparison.
    add(kStore, "SELECT NetId, Version, IsUpdate, MD FROM GroupNetData");
    add(kStore, "SELECT NetId, Version, IsUpdate, MD FROM CateiorNetData");
    add(kStore, "SELECT _id, ToolName, ChangeCount, Source FROM ToolsData");
    // Blobs enter the snapshot by length, which keeps a failed comparison readable.
    add(kPictures,
        "SELECT _id, PuzzleName, length(Thumbnail), PuzzleImage_1024, length(PuzzleImage_2048) FROM ImageCache");
    add(kPictures, "SELECT NetId FROM CateoriesImageCache");
    return rows;
  }
};

TEST_F(StoreStarts, TheFirstHoldsTheSeedAsNewAndTheStartingToolsAndTheSecondChangesNothing) {
  game.Start();
  game.WaitForScene("Home", 5s);
  for (const char* replies : {"GroupNetData", "CateiorNetData"}) {
    SCOPED_TRACE(replies);
    // Ordering by _id lets the two databases be compared row by row. The check for more than five
    // rows is needed because two empty tables would also be equal.
    const std::string query = fmt::format("SELECT NetId, Value, Version, MD FROM {} ORDER BY _id", replies);
    EXPECT_THAT(game.Sql(kStore, query), testing::SizeIs(testing::Gt(5)));
    EXPECT_EQ(game.Sql(kStore, query), game.Sql("InitData_p.db", query));
    // DISTINCT yields a single "True" only if no row holds another value.
    EXPECT_THAT(game.SqlColumn(kStore, fmt::format("SELECT DISTINCT IsUpdate FROM {}", replies)), ElementsAre("True"));
  }
  // Joins name, count and source into one text: Tip, 3 and From_Old give "Tip3From_Old".
  EXPECT_THAT(game.SqlColumn(kStore, "SELECT ToolName || ChangeCount || Source FROM ToolsData"),
              ElementsAre("Tip3From_Old", "Preview1From_Old"));
  EXPECT_THAT(game.SqlColumn(kPictures, "SELECT name FROM sqlite_master WHERE name LIKE '%ImageCache' ORDER BY rowid"),
              ElementsAre("CateoriesImageCache", "BannerImageCache", "ImageCache"));

  // Taken before the restart a day later. A seed or a tool grant applied a second time would add
  // or alter rows and break the equality below.
  const std::vector<std::string> rows = Rows();
  game.Restart(24h);
  game.WaitForScene("Home", 5s);
  EXPECT_EQ(Rows(), rows);
}

TEST_F(StoreStarts, AFirstStartCutShortIsDoneAgainByTheNext) {
  game.Start();
  // Five steps are enough to create the database file, which the assertion confirms, and the kill
  // then comes before Home is awaited. Without that file the case would only repeat a first start.
  game.Step(5);
  ASSERT_TRUE(std::filesystem::exists(game.DataFolder() / kStore));
  game.Kill();
  game.options.offline = false;
  game.Restart();
  game.WaitForScene("Home", 5s);
  game.Wait(2s);
  for (const char* replies : {"GroupNetData", "CateiorNetData"}) {
    SCOPED_TRACE(replies);
    const std::string ids = fmt::format("SELECT NetId FROM {}", replies);
    // This second start is online, so ids beyond the seed are allowed and only the seed's own must
    // all be there.
    EXPECT_THAT(game.SqlColumn(kStore, ids), testing::IsSupersetOf(game.SqlColumn("InitData_p.db", ids)));
    // Looks for ids stored twice, as would happen if the second start added the seed on top of
    // rows left by the first.
    EXPECT_THAT(game.SqlColumn(kStore, ids + " GROUP BY NetId HAVING COUNT(*) > 1"), IsEmpty());
  }
  // As no id repeats, two rows here mean that both ids are present, once each.
  EXPECT_THAT(game.SqlColumn(kStore, "SELECT NetId FROM GroupNetData WHERE NetId IN ('266', '322')"), SizeIs(2));
  EXPECT_THAT(game.SqlColumn(kStore, "SELECT ToolName FROM ToolsData"), ElementsAre("Tip", "Preview"));
  EXPECT_FALSE(std::filesystem::exists(game.DataFolder() / "FirstRun.unfinished"));
}

TEST_F(StoreStarts, AGameDatabaseThatCannotBeReadIsKeptAsideAndTheGameStartsAgainFromTheSeed) {
  game.allowedErrors = {"The game database"};
  game.Start();
  game.WaitForScene("Home", 5s);
  game.Quit();
  // Forty thousand letters have no SQLite header, so the file cannot be opened as a database. It
  // is written after Quit, while no game is running.
  const std::string bytes(40'000, 'x');
  files::Write(game.DataFolder() / kStore, bytes);
  game.Start();
  game.WaitForScene("Home", 5s);
  const std::string seed = "SELECT NetId, Value FROM GroupNetData ORDER BY _id";
  EXPECT_EQ(game.Sql(kStore, seed), game.Sql("InitData_p.db", seed));
  // Collects the contents of each file with the set-aside prefix. The comparison below then
  // demands exactly one such file, byte for byte equal to what was written; the rest of its name
  // is left open.
  std::vector<std::optional<std::string>> aside;
  for (const auto& entry : fs::directory_iterator(game.DataFolder())) {
    if (entry.path().filename().string().starts_with("DevavaGameCache.unreadable-")) {
      aside.push_back(files::Read(entry.path()));
    }
  }
  EXPECT_TRUE(aside == std::vector{std::optional(bytes)});
}

/// A player of 1.3.7, whose files were made before the tools had a ledger, the replies a digest, or the picture cache
/// its two large sizes.
class OlderFiles : public StoreStarts {
 protected:
  OlderFiles() {
    game.preferences["KEY_TipCount"] = 7;
    game.preferences["KEY_PreviewCount"] = 2;
    game.preferences["KEY_PlayerLastVersion"] = "1.3.7";
    game.preferences["KEY_PlayerFirstVersion"] = "1.2.0";

    const std::string key = "_id INTEGER PRIMARY KEY AUTOINCREMENT";
    sql::Connection store(game.DataFolder() / kStore);
    // Attaching the seed lets its rows be copied within SQL, without passing through the test.
    store.Execute("ATTACH DATABASE ? AS seed", {(Folders::Packaged() / "InitData_p.db").string()});
    for (const char* replies : {"GroupNetData", "CateiorNetData"}) {
      store.Execute(
          fmt::format("CREATE TABLE {} ({}, NetId TEXT, Value TEXT, Version TEXT, IsUpdate TEXT)", replies, key));
      // Marks the copied rows 'False', where a fresh store holds "True". The test can thus tell
      // rows that were kept from rows that were seeded again.
      store.Execute(
          fmt::format("INSERT INTO {0} (NetId, Value, Version, IsUpdate) "
                      "SELECT NetId, Value, Version, 'False' FROM seed.{0}",
                      replies));
    }
    store.Execute("DETACH DATABASE seed");
    store.Execute("CREATE TABLE BuildingPuzzle (" + key +
                  ", PuzzleName TEXT NOT NULL, MapInfo TEXT, SaveTime TEXT, BuildingPersent INTEGER, "
                  "PlayCount INTEGER, GameReferrer TEXT, PiecesCount TEXT, PiecesShape TEXT, GameMode TEXT, "
                  "Rotation INTEGER, CostTime TEXT)");
    // The first row is well formed, with a suffix on its name. The second has a time and a piece
    // count that cannot be parsed: it must stay in the table yet not reach the model.
    store.Execute(
        "INSERT INTO BuildingPuzzle (PuzzleName, SaveTime, BuildingPersent, PiecesCount, CostTime) VALUES "
        "('0001_5', '2022/06/14 20:00:00', 30, 'P_4X4', '12.5'), ('0003', 'yesterday', 10, 'Max', '1')");
    store.Execute("CREATE TABLE FinshPuzzleData (" + key +
                  ", FinishTime TEXT, PuzzleName TEXT, CostTime TEXT, Rotation INTEGER, GameReferrer TEXT)");
    store.Execute(
        "INSERT INTO FinshPuzzleData (FinishTime, PuzzleName, CostTime, Rotation) VALUES "
        "('2022/06/01 08:00:00', '0002_1', '300', 0)");
    store.Execute("CREATE TABLE OrderData (" + key + ", Variation INTEGER, DoWhat TEXT, OrderTime TEXT, Tag TEXT)");
    // The readable entries add up to 100 - 60 = 40 coins. SQLite keeps 'x' as text even in an
    // INTEGER column, and that is the value named in the allowed error.
    store.Execute("INSERT INTO OrderData (Variation, DoWhat) VALUES (100, 'NewPlayer'), (-60, 'UnLock'), ('x', '?')");

    sql::Connection pictures(game.DataFolder() / kPictures);
    pictures.Execute("CREATE TABLE ImageCache (" + key +
                     ", PuzzleName TEXT NOT NULL, Thumbnail BLOB, PuzzleImage BLOB, BGImage BLOB, OriginalImage BLOB)");
    pictures.Execute("INSERT INTO ImageCache (PuzzleName, Thumbnail, PuzzleImage) VALUES ('0001_5', ?, ?)",
                     {sql::Blob{thumbnail}, sql::Blob{large}});
    pictures.Execute("CREATE TABLE CateoriesImageCache (" + key + ", NetId TEXT NOT NULL, Image BLOB)");
    pictures.Execute("INSERT INTO CateoriesImageCache (NetId, Image) VALUES ('262', ?), ('263', ?)",
                     {sql::Blob{thumbnail}, sql::Blob{thumbnail}});
  }

  // Both pictures are declared below the constructor but are ready in its body, since member
  // initialisers run before it.
  const std::string thumbnail = EncodeJpeg(Bitmap(8, 8, {200, 10, 10, 255}));
  const std::string large = EncodeJpeg(Bitmap(16, 16, {10, 10, 200, 255}));
};

TEST_F(OlderFiles, AreBroughtUpToDateOnceAndTheGameGoesOnWhereItWas) {
  game.allowedErrors = {"unreadable value \"x\""};
  game.Start();
  game.WaitForScene("Home", 5s);
  GameConfiguration& model = GameConfiguration::Instance();
  // An assertion, because the next lines index element 0 and would read past an empty list.
  ASSERT_EQ(model.buildingPuzzleInfo.size(), 1u);
  // The stored name was '0001_5'; the suffix is dropped, and P_4X4 becomes four rows.
  EXPECT_EQ(model.buildingPuzzleInfo[0]->puzzleName, "0001");
  EXPECT_EQ(model.buildingPuzzleInfo[0]->max_row, 4);
  EXPECT_EQ(SceneUtils::LastScenedata()->wentToHomeScene, "MyPuzzlesPanel");
  ASSERT_EQ(model.finishPuzzleInfo.size(), 1u);
  EXPECT_EQ(model.finishPuzzleInfo[0]->puzzleName, "0002");
  EXPECT_EQ(model.GetCoinData(), 40);
  EXPECT_EQ(model.GetToolData_Count(UseToolData::ToolName_E::Tip), 7);
  EXPECT_GT(model.everyPuzzleInfo.size(), 90u);

  // typeof turns a missing value into the text "null". Joining the bare columns would make the
  // whole result NULL and hide the name.
  EXPECT_THAT(game.SqlColumn(kStore,
                             "SELECT PuzzleName || typeof(TipCount) || typeof(NewPlayer) || typeof(StartTime) "
                             "FROM BuildingPuzzle ORDER BY _id"),
              ElementsAre("0001nullnullnull", "0003nullnullnull"));
  EXPECT_THAT(game.SqlColumn(kStore, "SELECT DISTINCT IsUpdate || typeof(MD) FROM GroupNetData"),
              ElementsAre("Falsenull"));
  EXPECT_THAT(game.SqlColumn(kStore, "SELECT ToolName || ChangeCount || Source FROM ToolsData"),
              ElementsAre("Tip7From_Old", "Preview2From_Old"));
  EXPECT_THAT(game.SqlColumn(kPictures, "SELECT NetId FROM CateoriesImageCache"), ElementsAre("263"));
  // The old PuzzleImage must turn up as the 2048 picture, with its length unchanged and the 1024
  // column empty.
  EXPECT_THAT(
      game.Sql(kPictures,
               "SELECT _id, PuzzleName, length(Thumbnail), PuzzleImage_1024, "
               "length(PuzzleImage_2048) FROM ImageCache"),
      ElementsAre(ElementsAre("1", "0001", std::to_string(thumbnail.size()), "", std::to_string(large.size()))));
  EXPECT_THAT(game.SqlColumn(kPictures, "SELECT name FROM sqlite_master WHERE name LIKE 'Old%'"), IsEmpty());
  // A second start must find nothing left to convert. If the old orders were counted again, the
  // balance would not stay at 40.
  const std::vector<std::string> rows = Rows();
  game.Restart(24h);
  game.WaitForScene("Home", 5s);
  EXPECT_EQ(Rows(), rows);
  EXPECT_EQ(GameConfiguration::Instance().GetCoinData(), 40);
}

}  // namespace
}  // namespace devava
