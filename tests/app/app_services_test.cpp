/*
 * Wakes the app-wide services from their prefab and checks what they do through their events, the
 * log and the sounds they play. The fixture builds them on demand through Wake(), so a test can
 * also act before they exist; handlers added by Record() gather the raised events as letters in
 * one string, which makes order and count comparable at once. Time and focus are set by hand, and
 * routines advance only as the test steps frames. A separate test reads the layout files as text
 * and counts the service tags that each scene brings in.
 */
#include <regex>
#include <set>

#include "app/components.h"
#include "app/coroutine_manger.h"
#include "app/debug_my.h"
#include "app/focus_listen.h"
#include "app/time_manager.h"
#include "config/player_configuration.h"
#include "engine/core/clock.h"
#include "engine/core/device.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/layout.h"
#include "engine/storage/files.h"
#include "engine/storage/folders.h"
#include "platform/app_settings.h"
#include "services/audio_manger.h"
#include "services/components.h"
#include "services/game_manager.h"
#include "store/sql/failure_log.h"
#include "tests/support/engine_test.h"

namespace devava {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

class AppServices : public EngineTest {
 protected:
  // Both component sets are registered before the prefab is instantiated. A test calls this
  // itself, and again after Restart(), which lets it start routines, play sounds or change
  // settings beforehand.
  void Wake() {
    RegisterAppComponents(ComponentRegistry::Instance());
    RegisterServicesComponents(ComponentRegistry::Instance());
    services = Instantiate("Prefabs/App/Services");
  }

  // The handler writes to this fixture's string, so the event must not be raised once the fixture
  // is gone.
  void Record(Event<>& event, char name) {
    event.Add(Owner::Forever(), [this, name] { raised += name; });
  }

  Handle<Object> services;
  std::string raised;
};

// The count goes up only after a wait has ended, so starting the routine adds nothing and each
// frame it lives through adds one.
Routine CountFrames(int* frames) {
  for (;; ++*frames) co_await NextFrame();
}

// Each of the three steps follows one change. The owned routine still runs while its owner is
// inactive and ends when the owner is destroyed: 1. The hosted one ends with the services: 2. The
// one started before any host existed outlives both: 3.
TEST_F(AppServices, HostedRoutinesEndWithTheirOwnerOrTheHost) {
  int withoutHost = 0, owned = 0, hosted = 0;
  CoroutineManger::Start(CountFrames(&withoutHost));
  Wake();
  const Handle<Object> owner = Object::Create("Screen");
  CoroutineManger::Start(owner, CountFrames(&owned));
  CoroutineManger::Start(CountFrames(&hosted));

  owner->SetActive(false);
  Step();
  owner->DestroyNow();
  Step();
  services->DestroyNow();
  Step();
  EXPECT_EQ(std::tuple(owned, hosted, withoutHost), std::tuple(1, 2, 3));
}

TEST_F(AppServices, DayAndHourEventsFollowTheClock) {
  Wake();
  Record(TimeManager::Instance()->onDayChange_Pause, 'D');
  Record(TimeManager::Instance()->onHourChange_Pause, 'H');
  // The hour event depends on the whole date, not just on the hour number: from 16 June 00:00 to
  // 16 May 00:00 both day and hour read the same, yet both events are due. Going back in time
  // counts as a change too.
  const std::pair<DateTime, const char*> steps[] = {
      {kStart, "DH"},        {{2022, 6, 15, 10, 59}, ""}, {{2022, 6, 15, 11}, "H"},
      {{2022, 6, 16}, "DH"}, {{2022, 5, 16}, "DH"},
  };
  for (const auto& [now, events] : steps) {
    Clock::Set(now);
    Step(2);
    EXPECT_EQ(std::exchange(raised, ""), events) << now.Format();
  }
}

TEST_F(AppServices, FocusChangesPauseAndResume) {
  Wake();
  Record(FocusListen::Instance()->onEvent_Pause, 'P');
  Record(FocusListen::Instance()->onEvent_Resume, 'R');
  Device::Instance().SetFocus(false);
  Device::Instance().SetFocus(true);
  EXPECT_EQ(raised, "PR");
}

TEST_F(AppServices, OnlyKnownEffectsPlayAndOnlyWithTheSoundOn) {
  AudioManger::Play(AudioManger::Get_Audio_Effect);  // No player yet.
  Wake();
  std::vector<std::string> played;
  // The listener sits on the source that the prefab brings, so it can be added only after Wake().
  services->Get<AudioSource>()->onPlay.Add(services, [&](const std::string& path) { played.push_back(path); });
  AudioManger::Play(AudioManger::ShengLi_Effect);
  AudioManger::Play("Unknown");
  PlayerConfiguration::Instance().SoundOnOff.Set(0);
  AudioManger::Play(AudioManger::Get_Audio_Effect);
  EXPECT_THAT(played, ElementsAre("Audio/ShengLi_Audio"));
}

TEST_F(AppServices, TheLogSaysItsFailuresAlwaysAndItsChatterOnlyInAnInternalBuild) {
  Wake();
  DeBug_My::LogError("said {}", 1);
  DeBug_My::Log("unheard {}", 2);
  sql::AsError("Store:").Write("failed", "SELECT 1");
  sql::AsInfo("Store:").Write("unheard too", "");
  EXPECT_THAT(logLines, ElementsAre("said 1", "Store:failed    SELECT 1"));
  Restart();
  // Equal ids mark the build as internal. They are set before Wake(), on a fresh start.
  platform::AppSettings::Set("internal_app_id", platform::AppSettings::Get("app_id"));
  Wake();
  DeBug_My::Log("shown {}", 3);
  EXPECT_THAT(logLines, Contains(HasSubstr("shown 3")));
}

/// How many of the app-wide services a layout holds, with every layout it builds on.
int ServicesIn(const std::string& layout, std::set<std::string>& seen) {
  if (!seen.insert(layout).second) return 0;
  const std::string text = files::Read(Folders::Assets() / "layouts" / (layout + ".xml")).value_or("");
  int services = 0;
  // The tags have no closing bracket, so that an element with attributes is found as well.
  for (const char* tag : {"<CoroutineManger", "<TimeManager", "<FocusListen", "<GameManager", "<AudioManger"}) {
    for (size_t at = text.find(tag); at != text.npos; at = text.find(tag, at + 1)) ++services;
  }
  // The pattern itself contains a bracket followed by a quote, which would end a raw string
  // without a delimiter of its own.
  static const std::regex kFrom(R"re(from="([^"]+)")re");
  for (auto match = std::sregex_iterator(text.begin(), text.end(), kFrom); match != std::sregex_iterator(); ++match) {
    services += ServicesIn((*match)[1], seen);
  }
  return services;
}

TEST(SceneLayouts, OnlyTheFirstPageCarriesTheServices) {
  const std::pair<const char*, int> scenes[] = {
      {"Scenes/FirstPage", 5},           {"Scenes/Home", 0},        {"Scenes/C_2JizsawGame_OVERALL", 0},
      {"Scenes/C_2JizsawGame_BLOKE", 0}, {"Scenes/C_3WinScene", 0},
  };
  for (const auto& [scene, services] : scenes) {
    // A new set for each scene, otherwise a base shared with an earlier scene would count as zero
    // here.
    std::set<std::string> seen;
    EXPECT_EQ(ServicesIn(scene, seen), services) << scene;
  }
}

}  // namespace
}  // namespace devava
