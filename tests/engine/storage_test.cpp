#include <csignal>
#include <future>

#include <sys/resource.h>

#include "engine/audio/audio_source.h"
#include "engine/audio/mixer.h"
#include "engine/scene/component.h"
#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "engine/storage/resources.h"
#include "tests/support/engine_test.h"

namespace devava {
namespace {

using Storage = EngineTest;

TEST_F(Storage, PreferencesAreSavedByTheEndOfTheFrameAndKeepTheirKinds) {
  Preferences::Instance().SetInt("count", 3);
  Preferences::Instance().SetFloat("whole", 2);
  Preferences::Instance().SetFloat("zoom", 1.1f);
  Preferences::Instance().SetText("name", "5");
  Step();
  EXPECT_THAT(files::Read(data.Path() / "preferences.json").value_or(""), testing::HasSubstr("1.1\n"));

  Restart();
  const Preferences& preferences = Preferences::Instance();
  EXPECT_EQ(preferences.GetInt("count"), 3);
  EXPECT_EQ(preferences.GetFloat("whole"), 2);
  EXPECT_EQ(preferences.GetFloat("zoom"), 1.1f);
  EXPECT_EQ(preferences.GetText("name"), "5");
  EXPECT_EQ(preferences.GetInt("name", -1), -1);
}

TEST_F(Storage, EveryUnreadablePreferencesFileIsSetAside) {
  const std::string broken[] = {R"({"count": 3, "na)", "[]", ""};
  for (const std::string& text : broken) {
    files::Write(data.Path() / "preferences.json", text);
    EXPECT_FALSE(Preferences::Instance().Has("count"));
    Preferences::Instance().SetInt("count", 1);
    Restart();
  }
  std::vector<std::string> kept;
  for (const auto& file : std::filesystem::directory_iterator(data.Path())) kept.push_back(*files::Read(file));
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
  EXPECT_EQ(preferences.GetInt("flag", 7), 7);
  EXPECT_FALSE(files::Exists(data.Path() / "preferences.json.unreadable"));

  // One warning names each.
  for (const char* key : {"odd", "on", "list", "nested", "huge", "flag"}) {
    const std::string quoted = fmt::format("\"{}\"", key);
    EXPECT_EQ(std::ranges::count_if(logLines, [&](const std::string& line) { return line.find(quoted) != line.npos; }),
              1)
        << key;
  }
  EXPECT_THAT(logLines, testing::Not(testing::Contains(testing::HasSubstr("cannot be read"))));
}

TEST_F(Storage, AWriteToAFullDiskLeavesTheOldFileAndNothingElse) {
  const auto file = data.Path() / "save";
  ASSERT_TRUE(files::Write(file, "old"));
  // No file may grow, as on a full disk.
  const auto keptSignal = std::signal(SIGXFSZ, SIG_IGN);
  rlimit limit{};
  getrlimit(RLIMIT_FSIZE, &limit);
  rlimit none = limit;
  none.rlim_cur = 0;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &none), 0);
  const bool wrote = files::Write(file, "new");
  const bool kept = files::Write(file, "old");
  setrlimit(RLIMIT_FSIZE, &limit);
  std::signal(SIGXFSZ, keptSignal);

  EXPECT_FALSE(wrote);
  EXPECT_TRUE(kept) << "a file that holds the bytes already needs no writing";
  EXPECT_EQ(files::Read(file), "old");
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
  auto other = std::async(std::launch::async, writeMany, 'a');
  EXPECT_TRUE(writeMany('b'));
  EXPECT_TRUE(other.get());
  const std::string last = files::Read(file).value_or("");
  EXPECT_TRUE(last == std::string(4096, 'a') || last == std::string(4096, 'b'));
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(data.Path()), {}), 1);
}

TEST_F(Storage, WithoutASoundDeviceClipsPlaySilently) {
  const char* const driver = std::getenv("SDL_AUDIODRIVER");
  const std::string before = driver ? driver : "";
  setenv("SDL_AUDIODRIVER", "nonesuch", 1);
  Mixer::Instance().AllowDevice();
  const auto speaker = Object::Create("Speaker")->Add<AudioSource>();
  std::vector<std::string> played;
  speaker->onPlay.Add(speaker, [&](const std::string& clip) { played.push_back(clip); });
  speaker->Play("Audio/Finish_Audio");
  speaker->PlayOneShot("Audio/Get_Audio");
  Step();
  driver ? setenv("SDL_AUDIODRIVER", before.c_str(), 1) : unsetenv("SDL_AUDIODRIVER");
  EXPECT_THAT(logLines, testing::Contains(testing::HasSubstr("There will be no sound")));
  EXPECT_THAT(played, testing::ElementsAre("Audio/Finish_Audio", "Audio/Get_Audio"));
}

TEST_F(Storage, AMissingTextOrSoundIsOneFault) {
  EXPECT_TRUE(resources::LoadText("AppSettings"));
  EXPECT_FALSE(resources::HasText("appsettings"));
  EXPECT_FALSE(resources::LoadText("../text/AppSettings"));
  EXPECT_FALSE(AudioSource::Preload("Nothing"));
  EXPECT_EQ(TakeFaults(), 2);
}

}  // namespace
}  // namespace devava
