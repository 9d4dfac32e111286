/*
 * Damages the files of a played data folder and checks what the store does at its next start: it
 * sets a broken database aside under a dated name and makes a new one, or refuses to start when it
 * cannot. The fixture leaves 70 coins in the game database and one picture in the image database,
 * so a test can tell which of the two was lost. The helpers damage or lock the files, and the log
 * is checked because it tells the player where the old file went.
 */
#include <sys/fsuid.h>
#include <unistd.h>

#include "engine/storage/files.h"
#include "tests/store/store_test.h"

namespace devava {
namespace {

namespace fs = std::filesystem;

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// A played data folder, whose files a test then damages.
class DamagedFiles : public StoreTest {
 protected:
  // Restart ends the use of the databases, so their files can be changed from outside. The log is
  // cleared last, so a test sees only its own lines.
  DamagedFiles() {
    Store().Prepare();
    Store().CostCoin(70, "Win", "");
    Store().SaveImageToCache("a", PuzzleImageType::PuzzleImage_1024, "bytes");
    Restart();
    logLines.clear();
  }

  fs::path PathOf(std::string_view file) const { return data.Path() / file; }

  /// What `check` answers while `path` may not be written to. The superuser passes every permission, so the check then
  /// runs as another, who owns the files but not the folder.
  std::string WithoutWriting(const fs::path& path, const std::function<std::string()>& check) const {
    const bool superuser = geteuid() == 0;
    constexpr uid_t kOther = 65534;
    if (superuser) {
      // The other user does not own the folder, so it needs these rights to enter and list it, but
      // it gets none to write.
      fs::permissions(data.Path(), fs::perms::others_exec | fs::perms::others_read, fs::perm_options::add);
      // As owner of the files, the other user is bound by the owner's write permission that is
      // taken away below.
      for (const char* file : {kGame, kImages}) EXPECT_EQ(chown(PathOf(file).c_str(), kOther, kOther), 0);
    }
    fs::permissions(path, fs::perms::owner_write, fs::perm_options::remove);
    if (superuser) {
      // Changes the user for file access alone, so the process can still switch back. It holds for
      // the calling thread only, so `check` must do its file work on this thread.
      setfsgid(kOther);
      setfsuid(kOther);
    }
    std::string answer = check();
    // Comes before the permission is restored, as the other user does not own the folder and could
    // not change it.
    if (superuser) {
      setfsuid(0);
      setfsgid(0);
    }
    fs::permissions(path, fs::perms::owner_write, fs::perm_options::add);
    return answer;
  }

  /// The names of the files set aside in the data folder.
  std::vector<std::string> SetAside() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(data.Path())) {
      const std::string name = entry.path().filename().string();
      if (strings::Contains(name, ".unreadable-")) names.push_back(name);
    }
    // A folder is listed in no particular order, while the tests compare names by position.
    std::ranges::sort(names);
    return names;
  }
};

/// A folder by the file in it.
std::optional<std::string> Contents(const fs::path& file) {
  return files::Read(fs::is_directory(file) ? file / "inside" : file);
}

// The first half stays, so the header is sound and the loss shows only further on.
void Cut(const fs::path& file) { fs::resize_file(file, fs::file_size(file) / 2); }

void Garbage(const fs::path& file) {
  std::string bytes(fs::file_size(file), '\0');
  // A fixed pattern keeps runs alike: the file starts with 0, 138, 25, which is not how an SQLite
  // file begins, and keeps its size.
  for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 7919 % 251);
  files::Write(file, bytes);
}

void Folder(const fs::path& file) {
  // The file has to go first, as a folder cannot be made under a name in use.
  fs::remove(file);
  files::Write(file / "inside", "kept");
}

/// The page in the middle, with the roots of tables on it.
void DamagePage(const fs::path& file) {
  constexpr size_t kPage = 4096;
  std::string bytes = files::Read(file).value();
  // In a file of ten pages this is page 5, bytes 20480 to 24575. The first page, with the header,
  // is spared when there are two or more, so the file still looks like a database.
  const size_t page = bytes.size() / kPage / 2;
  for (size_t i = page * kPage; i < (page + 1) * kPage; ++i) bytes[i] = static_cast<char>(i * 31 % 253);
  files::Write(file, bytes);
}

TEST_F(DamagedFiles, ADatabaseThatCannotBeReadIsKeptAsideAndMadeAnew) {
  struct Case {
    const char* what;
    const char* file;
    void (*damage)(const fs::path&);
  };
  const Case cases[] = {
      {"cut", kGame, Cut},           {"garbage", kGame, Garbage}, {"a folder", kGame, Folder},
      {"a page", kGame, DamagePage}, {"cut", kImages, Cut},       {"garbage", kImages, Garbage},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(fmt::format("{} {}", c.file, c.what));
    const fs::path file = PathOf(c.file);
    c.damage(file);
    // A journal goes with its file, unless SQLite finds it no journal of the file, and is not played into the new one.
    const fs::path journal = fs::path(file) += "-journal";
    // Written after the damage, so it belongs to no real transaction; played into the new database
    // it could only spoil it.
    files::Write(journal, "journal");
    // Taken before the move, to show that the file set aside holds the same bytes.
    const std::optional<std::string> damaged = Contents(file);
    logLines.clear();
    Store().SetAsideDamaged();

    // The time is that of the test clock, and the extension moves behind the mark.
    const std::string aside = fmt::format("{}.unreadable-20220615-100000.db", fs::path(c.file).stem().string());
    // A journal set aside has the same name with an ending added, so it sorts after its database
    // and the first entry is the database.
    EXPECT_EQ(SetAside().at(0), aside);
    EXPECT_EQ(Contents(PathOf(aside)), damaged);
    EXPECT_FALSE(fs::exists(journal));
    if (c.damage == Folder) EXPECT_EQ(files::Read(PathOf(aside + "-journal")), "journal");
    // Exactly one line, naming both the old and the new place.
    EXPECT_THAT(logLines, ElementsAre(AllOf(HasSubstr(file.string()), HasSubstr((data.Path() / aside).string()))));

    const bool game = c.file == std::string_view(kGame);
    // Losing the game database makes this a first run; losing the pictures does not.
    EXPECT_EQ(Store().BeginFirstRun(), game);
    Store().Prepare();
    // The database that was not damaged must keep its content: the coins survive a lost picture
    // cache, and the picture survives a lost game database.
    EXPECT_EQ(Store().GetCoinData(), game ? 0 : 70);
    EXPECT_EQ(Sql("SELECT PuzzleName FROM ImageCache", kImages),
              game ? std::vector<std::string>{"a"} : std::vector<std::string>{});
    EXPECT_EQ(Logged("Old_ImageCache"), 0);
    EXPECT_TRUE(Store().CostCoin(5, "Win", ""));
    EXPECT_TRUE(Store().SaveImageToCache("b", PuzzleImageType::Thumbnail, "new"));

    // As the next case finds the folder: played, and nothing aside.
    Restart();
    // One case leaves a folder behind, which a plain remove would not delete with its content.
    for (const std::string& name : SetAside()) fs::remove_all(PathOf(name));
    // A mark left from this case could make the next one look like a first run.
    fs::remove(PathOf("FirstRun.unfinished"));
    Store().Prepare();
    // Brings the balance back to 70: after a lost game database it is 5 and 65 are added, after a
    // lost picture cache it is 75 and 5 are taken.
    Store().CostCoin(70 - Store().GetCoinData(), "Win", "");
    Store().ClearImage(PictureTable::ImageCache, "b");
    Store().SaveImageToCache("a", PuzzleImageType::PuzzleImage_1024, "bytes");
    Restart();
  }
}

TEST_F(DamagedFiles, APictureCacheThatAnOperationFindsDamagedIsMadeAnew) {
  // A page a picture.
  for (int i = 0; i < 40; ++i) {
    Store().SaveImageToCache(fmt::format("p{}", i), PuzzleImageType::Thumbnail, std::string(3000, 'x'));
  }
  Restart();
  // With about a page for each of the 40 pictures, the middle page lies among them and away from
  // the schema.
  DamagePage(PathOf(kImages));
  // The start reads only its schema.
  Store().SetAsideDamaged();
  EXPECT_THAT(SetAside(), IsEmpty());

  // The lookup that meets the broken page has the file set aside, and the rest ask the new one.
  // That is why there is one file and one log line, not 40.
  for (int i = 0; i < 40; ++i) Store().HaveImage(fmt::format("p{}", i), PuzzleImageType::Thumbnail);
  EXPECT_THAT(SetAside(), ElementsAre("ImageCache.unreadable-20220615-100000.db"));
  EXPECT_EQ(Logged("(it is damaged)"), 1);
  EXPECT_TRUE(Store().SaveImageToCache("new", PuzzleImageType::Thumbnail, "bytes"));
  EXPECT_THAT(Sql("SELECT PuzzleName FROM ImageCache", kImages), ElementsAre("new"));

  // Damaged again, it takes the place of the one kept before: the pictures are only fetched again.
  Restart();
  Garbage(PathOf(kImages));
  const std::optional<std::string> garbage = files::Read(PathOf(kImages));
  Store().SetAsideDamaged();
  // The clock still shows the same second, so the new name gets "-2". The file kept earlier is
  // gone, so picture caches do not pile up.
  EXPECT_THAT(SetAside(), ElementsAre("ImageCache.unreadable-20220615-100000-2.db"));
  EXPECT_EQ(files::Read(PathOf("ImageCache.unreadable-20220615-100000-2.db")), garbage);
}

/// What the start refuses with, or nothing.
std::string Refusal() {
  // Other kinds of exception pass through and fail the calling test.
  try {
    DevavaDatabase::Instance().SetAsideDamaged();
  } catch (const std::runtime_error& refused) {
    return refused.what();
  }
  return "";
}

TEST_F(DamagedFiles, ASoundOrBusyDatabaseStaysWhereItIs) {
  Store().SetAsideDamaged();
  EXPECT_THAT(SetAside(), IsEmpty());
  EXPECT_THAT(logLines, IsEmpty());

  // Another program writes to it: the start is refused, in one line, rather than played on a file it cannot use.
  sql::Connection other(PathOf(kGame));
  // The lock is held until the connection closes, so the start cannot read the file although
  // nothing in it is broken.
  other.Execute("BEGIN EXCLUSIVE");
  other.Execute("INSERT INTO OrderData (Variation) VALUES (1)");
  EXPECT_THAT(Refusal(), AllOf(HasSubstr(PathOf(kGame).string()), HasSubstr("locked")));
  // A locked database must not be taken for a damaged one, or a sound save would be moved away.
  EXPECT_THAT(SetAside(), IsEmpty());
  EXPECT_THAT(logLines, IsEmpty());
  // Closing without a commit drops the inserted row, so the balance below is still 70.
  other.Close();
  EXPECT_EQ(Refusal(), "");
  EXPECT_EQ(Store().GetCoinData(), 70);
}

TEST_F(DamagedFiles, ADamagedDatabaseThatCannotBeMovedAsideIsRefused) {
  // A link that leads to itself can be neither looked at nor used.
  const fs::path game = PathOf(kGame);
  fs::rename(game, PathOf("kept.db"));
  // The target is a bare name, looked up in the link's own folder, where it finds the link again.
  fs::create_symlink(kGame, game);
  EXPECT_THAT(Refusal(), AllOf(HasSubstr(game.string()), HasSubstr("symbolic links")));
  // The refusal leaves the link in place.
  EXPECT_TRUE(fs::is_symlink(game));
  fs::remove(game);
  // The game database is whole again, so the refusal below can come only from the picture cache.
  fs::rename(PathOf("kept.db"), game);

  // A folder in which nothing may be renamed.
  Cut(PathOf(kImages));
  // Renaming needs the right to write to the folder, not to the file, so the folder is the one
  // locked.
  const std::string refused = WithoutWriting(data.Path(), Refusal);
  EXPECT_THAT(refused, AllOf(HasSubstr(PathOf(kImages).string()), HasSubstr("nor moved aside (Permission denied)")));
  EXPECT_THAT(SetAside(), IsEmpty());
  EXPECT_THAT(logLines, IsEmpty());
  // Once the folder can be written to, the same call succeeds; the refusal left nothing half done.
  EXPECT_EQ(Refusal(), "");
  EXPECT_THAT(SetAside(), ElementsAre("ImageCache.unreadable-20220615-100000.db"));
}

TEST_F(DamagedFiles, AnUnreadableSaveIsKeptWholeBesideTheDatabase) {
  BuildingPuzzleInfo save;
  save.puzzleName = "../0001/x y";
  save.mapInfo = "{\"mapid\": \"0001\", \"onePieceInfos\": \"[{\"";
  const std::optional<fs::path> kept = Store().KeepUnreadableSave(save, "pieceinfos  cut short");
  ASSERT_TRUE(kept);
  // Dots, slashes and the space become underscores, "../" giving three, so a puzzle name cannot
  // lead out of the data folder.
  EXPECT_EQ(*kept, PathOf("Save-___0001_x_y.unreadable-20220615-100000.json"));
  // The text is kept byte for byte, although it breaks off in the middle of its JSON.
  EXPECT_EQ(files::Read(*kept), save.mapInfo);
  EXPECT_THAT(logLines, ElementsAre(AllOf(HasSubstr("pieceinfos  cut short"), HasSubstr(kept->string()))));
}

TEST_F(DamagedFiles, AnEmptyOrTablelessGameDatabaseIsAFirstRun) {
  EXPECT_FALSE(Store().BeginFirstRun());
  for (const bool tableless : {false, true}) {
    SCOPED_TRACE(tableless);
    files::Write(PathOf(kGame), "");
    // Setting the version gives the empty file a database header but no tables, so a valid file
    // without content is covered too.
    if (tableless) Sql("PRAGMA user_version = 3");
    ASSERT_TRUE(fs::exists(PathOf(kGame)));
    EXPECT_TRUE(Store().BeginFirstRun());
    // Clears the mark of the first run, so the second round is judged by the database file alone.
    fs::remove(PathOf("FirstRun.unfinished"));
  }
}

TEST_F(DamagedFiles, ADatabaseThatCannotBeWrittenIsRefused) {
  const auto refusal = [] {
    try {
      DevavaDatabase::CheckWritable();
    } catch (const std::runtime_error& refused) {
      return std::string(refused.what());
    }
    return std::string();
  };
  EXPECT_THAT(WithoutWriting(PathOf(kImages), refusal), HasSubstr(PathOf(kImages).string() + ": it cannot be written"));
  EXPECT_EQ(refusal(), "");
  // A folder in place of the database is damage, which SetAsideDamaged handles, so this check lets
  // it pass.
  Folder(PathOf(kGame));
  EXPECT_EQ(refusal(), "");
}

TEST_F(DamagedFiles, EveryFailedWriteOrReadIsLoggedWhenTheLogIsSilent) {
  ASSERT_FALSE(DeBug_My::IsForceShow());
  // Installs a trigger on the table that makes inserts fail with "full"; dropping it below lets
  // them through again.
  RefuseInserts("OrderData");
  EXPECT_FALSE(Store().CostCoin(5, "Win", ""));
  EXPECT_FALSE(Store().CostCoin(5, "Win", ""));
  // The same failure is logged each time, not just at its first occurrence.
  EXPECT_THAT(logLines, ElementsAre(HasSubstr("full"), HasSubstr("full")));

  Sql("DROP TRIGGER RefuseOrderData");
  EXPECT_TRUE(Store().CostCoin(5, "Win", ""));
  EXPECT_EQ(Logged("full"), 2);
  Sql("DROP TABLE OrderData");
  // The balance is read from OrderData, so without the table this read fails and adds the third
  // line.
  Store().GetCoinData();
  EXPECT_THAT(logLines.back(), HasSubstr("no such table"));
  EXPECT_EQ(std::ssize(logLines), 3);
}

TEST_F(DamagedFiles, ASaveThatFailsIsAnErrorThoughItsOtherFailuresAreInformation) {
  std::vector<std::string> errors;
  // Collects lines of level Error alone. `errors` is declared first, so it outlives the redirect
  // that writes to it.
  const logging::Redirect redirect([&](logging::Level level, std::string_view line) {
    if (level == logging::Level::Error) errors.emplace_back(line);
  });
  RefuseInserts("BuildingPuzzle");
  BuildingPuzzleInfo save;
  save.puzzleName = "0001";
  EXPECT_FALSE(Store().SetBuildingPuzzleInformation(save));
  // One error that names both the operation and the cause, so a lost save can be traced from the
  // log.
  EXPECT_THAT(errors, ElementsAre(AllOf(HasSubstr("SetBuildingPuzzleInformation"), HasSubstr("full"))));
}

}  // namespace
}  // namespace devava
