/*
 * Checks that stored data survives bad input, failed writes and restarts, using real files in the
 * test's data folder. Restart drops what Preferences holds in memory, so what it returns
 * afterwards has come from disk, and logLines shows what the engine reported. Later tests turn to
 * the file functions themselves, then to sound without a device and missing resources.
 */
#include <csignal>
#include <future>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/audio/audio_source.h"
#include "engine/audio/mixer.h"
#include "engine/scene/component.h"
#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "engine/storage/resources.h"
#include "tests/support/engine_test.h"

namespace devava {
namespace {

namespace fs = std::filesystem;

using Storage = EngineTest;

TEST_F(Storage, PreferencesAreSavedByTheEndOfTheFrameAndKeepTheirKinds) {
  Preferences::Instance().SetInt("count", 3);
  Preferences::Instance().SetFloat("whole", 2);
  Preferences::Instance().SetFloat("zoom", 1.1f);
  Preferences::Instance().SetText("name", "5");
  Step();
  // The line feed right after 1.1 proves that the float was not widened to a double and written
  // with a tail of stray digits.
  EXPECT_THAT(files::Read(data.Path() / "preferences.json").value_or(""), testing::HasSubstr("1.1\n"));

  Restart();
  const Preferences& preferences = Preferences::Instance();
  EXPECT_EQ(preferences.GetInt("count"), 3);
  EXPECT_EQ(preferences.GetFloat("whole"), 2);
  EXPECT_EQ(preferences.GetFloat("zoom"), 1.1f);
  EXPECT_EQ(preferences.GetText("name"), "5");
  // Text that looks like a number stays text, so the fallback comes back.
  EXPECT_EQ(preferences.GetInt("name", -1), -1);
}

TEST_F(Storage, EveryUnreadablePreferencesFileIsSetAside) {
  const std::string broken[] = {R"({"count": 3, "na)", "[]", ""};
  for (const std::string& text : broken) {
    // Preferences reads its file at the first use after a Restart, so the broken text must be in
    // place before Has; an earlier read would find the count saved by the round before.
    files::Write(data.Path() / "preferences.json", text);
    EXPECT_FALSE(Preferences::Instance().Has("count"));
    // No Step follows, so it is Restart that has to bring this change to the disk.
    Preferences::Instance().SetInt("count", 1);
    Restart();
  }
  std::vector<std::string> kept;
  for (const auto& file : std::filesystem::directory_iterator(data.Path())) kept.push_back(*files::Read(file));
  // Contents are compared, not names, and as a superset because the fresh preferences.json lies
  // there too.
  EXPECT_THAT(kept, testing::IsSupersetOf(broken));
  EXPECT_EQ(Preferences::Instance().GetInt("count"), 1);
  // One clear line for each.
  EXPECT_EQ(
      std::ranges::count_if(logLines, [](const std::string& line) { return line.find("cannot be read") != line.npos; }),
      std::size(broken));
}

TEST_F(Storage, AValueOfAnotherKindCostsThatValueAlone) {
  files::Write(data.Path() / "preferences.json", R"({"count": 3, "name": "Ann", "zoom": 2, "odd": null, "on": true,
      "list": [1], "nested": {"a": 1}, "huge": 1e300, "flag": "1"})");
  Restart();
  const Preferences& preferences = Preferences::Instance();
  EXPECT_EQ(preferences.GetInt("count"), 3);
  EXPECT_EQ(preferences.GetText("name"), "Ann");
  EXPECT_EQ(preferences.GetFloat("zoom"), 2) << "a whole number is a number too";
  for (const char* key : {"odd", "on", "list", "nested", "huge"}) EXPECT_EQ(preferences.GetInt(key, -1), -1) << key;
  EXPECT_EQ(preferences.GetInt("flag", 7), 7);
  // The second read must not add a second warning, which the count below would show.
  EXPECT_EQ(preferences.GetInt("flag", 7), 7);
  EXPECT_FALSE(files::Exists(data.Path() / "preferences.json.unreadable"));

  // One warning names each.
  for (const char* key : {"odd", "on", "list", "nested", "huge", "flag"}) {
    // The quotes keep a short key such as "on" from matching inside other words.
    const std::string quoted = fmt::format("\"{}\"", key);
    EXPECT_EQ(std::ranges::count_if(logLines, [&](const std::string& line) { return line.find(quoted) != line.npos; }),
              1)
        << key;
  }
  EXPECT_THAT(logLines, testing::Not(testing::Contains(testing::HasSubstr("cannot be read"))));
}

TEST_F(Storage, AHostileValueCostsThatValueAloneInOneLineOfTheLog) {
  const std::string deep = std::string(100, '[') + "1" + std::string(100, ']');
  const std::string longKey(1'000'000, 'k');
  // The doubled braces are for fmt, while the line feed and escape in the key reach the file as
  // JSON escapes. 1e400 is beyond a double.
  files::Write(data.Path() / "preferences.json",
               fmt::format(R"({{"count": 3, "big": 1e400, "small": -1e999, "inside": [1, {{"a": 1e400}}], "deep": {},
      "line\nbreak\u001b[31m": 1, "{}": 2, "after": "yes"}})",
                           deep, longKey));
  Restart();
  const Preferences& preferences = Preferences::Instance();
  EXPECT_EQ(preferences.GetInt("count"), 3);
  EXPECT_EQ(preferences.GetText("after"), "yes");
  // Has must deny them too: the values are dropped altogether, even where the overflow sits deep
  // inside a list.
  for (const char* key : {"big", "small", "inside", "deep"}) EXPECT_FALSE(preferences.Has(key)) << key;
  EXPECT_EQ(preferences.GetText("line\nbreak\x1b[31m", "text"), "text");
  EXPECT_EQ(preferences.GetText(longKey, "text"), "text");
  EXPECT_FALSE(files::Exists(data.Path() / "preferences.json.unreadable"));

  // Each is named once, as the file writes it, and no line runs on or breaks.
  for (const char* key :
       {"\"big\"", "\"small\"", "\"inside\"", "\"deep\"", R"("line\nbreak\u001b[31m")", "(1000000 bytes)"}) {
    EXPECT_EQ(std::ranges::count_if(logLines, [&](const std::string& line) { return line.find(key) != line.npos; }), 1)
        << key;
  }
  for (const std::string& line : logLines) {
    EXPECT_LT(line.size(), 300u);
    // A raw line feed would split an entry in two, and a raw escape could act on the terminal that
    // shows the log.
    EXPECT_EQ(line.find_first_of("\n\x1b"), line.npos) << line;
  }
}

TEST_F(Storage, PreferencesThatCannotBeReadForWantOfAFileAreLeftAsTheyAre) {
  const auto file = data.Path() / "preferences.json";
  for (const bool fifo : {false, true}) {
    SCOPED_TRACE(fifo ? "a FIFO" : "a folder");
    logLines.clear();
    if (fifo) {
      // Opening a FIFO to read it waits for a writer, so a careless read would hang the test here.
      ASSERT_EQ(mkfifo(file.c_str(), 0600), 0);
    } else {
      std::filesystem::create_directory(file);
    }
    Restart();
    Preferences::Instance().SetInt("count", 1);
    Step();
    EXPECT_EQ(Preferences::Instance().GetInt("count"), 1);
    // Renaming a temporary file onto a FIFO would replace it without an error, so the kind is
    // checked after the save had its chance.
    EXPECT_EQ(fifo ? std::filesystem::is_fifo(file) : std::filesystem::is_directory(file), true);
    EXPECT_FALSE(files::Exists(data.Path() / "preferences.json.unreadable"));
    EXPECT_THAT(logLines, testing::ElementsAre(testing::HasSubstr("cannot be read")));
    std::filesystem::remove(file);
  }
}

TEST_F(Storage, TemporaryFilesOfKilledWritesGoAtTheNextStart) {
  // Carries this process's own id, so it could belong to a write still under way and has to stay.
  const auto own = fmt::format("c.json.{}-0.tmp", getpid());
  // The first two end in an id, a number and .tmp, so they go. "notes.tmp" has no numbers, "d" has
  // a further ending and "e" lacks the id, so they stay.
  for (const std::string name : {"a.json.4194305-0.tmp", "Language/b.ini.77-12.tmp", own.c_str(), "notes.tmp",
                                 "d.1-2.tmp.keep", "e.-2.tmp", "Language/f.ini"}) {
    files::Write(data.Path() / name, "x");
  }
  files::RemoveLeftovers(data.Path());
  std::vector<std::string> left;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(data.Path())) {
    if (entry.is_regular_file()) left.push_back(std::filesystem::relative(entry.path(), data.Path()).string());
  }
  // The order of a directory walk is unspecified; sorted by byte, the capital L comes first.
  std::ranges::sort(left);
  EXPECT_THAT(left, testing::ElementsAre("Language/f.ini", own, "d.1-2.tmp.keep", "e.-2.tmp", "notes.tmp"));
}

TEST_F(Storage, FilesAreKeptAsideByOneSchemeAndTheLastAloneWhereAsked) {
  const auto file = data.Path() / "cache.db";
  const files::Aside dated{.extension = ".db", .companions = {"-journal"}, .onlyLast = true};
  std::vector<std::string> kept;
  for (int time = 0; time < 3; ++time) {
    files::Write(file, fmt::format("damaged {}", time));
    files::Write(fs::path(file) += "-journal", "journal");
    std::string whyNot;
    const auto aside = files::SetAside(file, dated, whyNot);
    ASSERT_TRUE(aside) << whyNot;
    kept.push_back(aside->filename().string());
  }
  // The test's clock stands still, so the second name is taken and gets -2. The first copy is then
  // deleted, as onlyLast asks, which frees the plain name for the third.
  EXPECT_THAT(kept, testing::ElementsAre("cache.unreadable-20220615-100000.db", "cache.unreadable-20220615-100000-2.db",
                                         "cache.unreadable-20220615-100000.db"));
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(data.Path())) {
    names.push_back(entry.path().filename().string());
  }
  std::ranges::sort(names);
  // The journal follows its file, its suffix put after the whole new name, and the older copies
  // took theirs with them.
  EXPECT_THAT(names, testing::ElementsAre("cache.unreadable-20220615-100000.db",
                                          "cache.unreadable-20220615-100000.db-journal"));
  EXPECT_EQ(files::Read(data.Path() / kept.back()), "damaged 2");

  // Text that has no file of its own, and a file that is not there to move.
  std::string whyNot;
  const auto text = files::KeepAside(data.Path() / "Save-1.json", "{\"a\"", {.extension = ".json"}, whyNot);
  ASSERT_TRUE(text) << whyNot;
  EXPECT_EQ(text->filename(), "Save-1.unreadable-20220615-100000.json");
  EXPECT_EQ(files::Read(*text), "{\"a\"");
  // A failure gives an empty result and puts the system's reason into whyNot.
  EXPECT_FALSE(files::SetAside(data.Path() / "none", {}, whyNot));
  EXPECT_THAT(whyNot, testing::HasSubstr("No such file"));
}

TEST_F(Storage, AFifoIsNeverOpenedToBeRead) {
  const auto fifo = data.Path() / "pipe";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  EXPECT_EQ(files::Read(fifo), std::nullopt);
  EXPECT_THAT(logLines, testing::ElementsAre(testing::HasSubstr("it is not a regular file")));
}

TEST_F(Storage, AWriteToAFullDiskLeavesTheOldFileAndNothingElse) {
  const auto file = data.Path() / "save";
  ASSERT_TRUE(files::Write(file, "old"));
  // No file may grow, as on a full disk.
  const auto keptSignal = std::signal(SIGXFSZ, SIG_IGN);
  rlimit limit{};
  getrlimit(RLIMIT_FSIZE, &limit);
  rlimit none = limit;
  // Only the soft limit goes down, so the process may raise it again without privileges.
  none.rlim_cur = 0;
  // A write past the limit raises SIGXFSZ, which ends the process by default; with the signal
  // ignored, the write fails with an error instead.
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &none), 0);
  const bool wrote = files::Write(file, "new");
  const bool kept = files::Write(file, "old");
  // The limit holds for the whole process, so it is lifted before the checks, whose own output may
  // go to a file.
  setrlimit(RLIMIT_FSIZE, &limit);
  std::signal(SIGXFSZ, keptSignal);

  EXPECT_FALSE(wrote);
  EXPECT_TRUE(kept) << "a file that holds the bytes already needs no writing";
  EXPECT_EQ(files::Read(file), "old");
  // A single entry shows that the failed write left no temporary file.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(data.Path()), {}), 1);
}

TEST_F(Storage, WritersOfOneFileDoNotMeet) {
  const auto file = data.Path() / "shot.png";
  const auto writeMany = [&](char letter) {
    for (int time = 0; time < 100; ++time) {
      if (!files::Write(file, std::string(4096, letter))) return false;
    }
    return true;
  };
  // This policy forces a second thread; the default could put the work off until get, and the
  // writers would never overlap.
  auto other = std::async(std::launch::async, writeMany, 'a');
  EXPECT_TRUE(writeMany('b'));
  EXPECT_TRUE(other.get());
  const std::string last = files::Read(file).value_or("");
  // A mixture of letters or a shorter file would show that two writes had met.
  EXPECT_TRUE(last == std::string(4096, 'a') || last == std::string(4096, 'b'));
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(data.Path()), {}), 1);
}

TEST_F(Storage, WithoutASoundDeviceClipsPlaySilently) {
  const char* const driver = std::getenv("SDL_AUDIODRIVER");
  // Copied, because setenv may invalidate the pointer that getenv returned.
  const std::string before = driver ? driver : "";
  setenv("SDL_AUDIODRIVER", "nonesuch", 1);
  Mixer::Instance().AllowDevice();
  const auto speaker = Object::Create("Speaker")->Add<AudioSource>();
  std::vector<std::string> played;
  speaker->onPlay.Add(speaker, [&](const std::string& clip) { played.push_back(clip); });
  speaker->Play("Audio/Finish_Audio");
  speaker->PlayOneShot("Audio/Get_Audio");
  Step();
  // A variable that was absent is removed again, since an empty one is not the same.
  driver ? setenv("SDL_AUDIODRIVER", before.c_str(), 1) : unsetenv("SDL_AUDIODRIVER");
  EXPECT_THAT(logLines, testing::Contains(testing::HasSubstr("There will be no sound")));
  EXPECT_THAT(played, testing::ElementsAre("Audio/Finish_Audio", "Audio/Get_Audio"));
}

TEST_F(Storage, AMissingTextOrSoundIsOneFault) {
  EXPECT_TRUE(resources::LoadText("AppSettings"));
  EXPECT_FALSE(resources::HasText("appsettings"));
  EXPECT_FALSE(resources::LoadText("../text/AppSettings"));
  EXPECT_FALSE(AudioSource::Preload("Nothing"));
  // The faults are LoadText's path and Preload's clip. HasText only asks, so its miss, a matter of
  // upper and lower case, costs none.
  EXPECT_EQ(TakeFaults(), 2);
}

}  // namespace
}  // namespace devava
