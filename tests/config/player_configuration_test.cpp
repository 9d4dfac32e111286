/*
 * Checks how PlayerConfiguration fills itself from Preferences at startup: on a first start, after
 * a restart and after an update. Values meant to look like an older install go into Preferences
 * before Boot, since Boot fills in defaults and replaces what it cannot use. Restart then Boot
 * plays a second launch over the same stored values, with Clock moved on to show which dates stay
 * put.
 */
#include "config/player_configuration.h"

#include "engine/core/clock.h"
#include "engine/core/strings.h"
#include "engine/storage/preferences.h"
#include "tests/support/engine_test.h"

namespace devava {
namespace {

class PlayerSettings : public EngineTest {
 protected:
  static Preferences& Stored() { return Preferences::Instance(); }
  static PlayerConfiguration& Boot() {
    PlayerConfiguration::Instance().InitNeedBeforeFirstAppOpenProperty();
    return PlayerConfiguration::Instance();
  }
};

TEST_F(PlayerSettings, AFirstStartWritesTheDefaults) {
  EXPECT_FALSE(Boot().IsNewVersion);
  // Of the two closing times, the second starts a day early, on the 14th, while the clock stands
  // at the 15th.
  const std::pair<const char*, const char*> texts[] = {
      {"KEY_PlayerFirstVersion", "1.3.8"},
      {"KEY_PlayerLastVersion", "1.3.8"},
      {"KEY_GetRefreshtHomeData_1_2_7", "C"},
      {"KEY_LastSelectDiff", "P_6X6"},
      {"KEY_InstallDay", "2022/06/15 10:00:00"},
      {"KEY_LastCloseTurnTableTime", "2022/06/15 10:00:00"},
      {"KEY_LastCloseChunJiJieRi_2021_Time", "2022/06/14 10:00:00"},
  };
  for (const auto& [key, text] : texts) EXPECT_EQ(Stored().GetText(key), text) << key;
  EXPECT_EQ(Stored().GetInt("KEY_TipCount"), 3);
  // These two have no stored key after a first start, so a missing key must be told apart from a
  // stored default.
  EXPECT_FALSE(Stored().Has("KEY_ShowNewPlayer"));
  EXPECT_FALSE(Stored().Has("KEY_GameMode_Bloke_Overall_Test_Local"));
}

TEST_F(PlayerSettings, LastOverARestart) {
  auto& before = Boot();
  before.SoundOnOff.Set(0);
  before.GamePlayCount.Set(7);
  before.ShowNewPlayer.Set(0);
  before.GameMode_Bloke_Overall_Test_Local.Set("B");
  Step();
  Restart();
  Clock::Set(kStart.AddDays(3));

  auto& player = Boot();
  // Once 0 has been stored, setting 1 is ignored, even in a later run.
  player.ShowNewPlayer.Set(1);
  EXPECT_EQ(player.ShowNewPlayer.Get(), 0);
  EXPECT_EQ(player.ShowFirstRoutation.Get(), 1);
  EXPECT_EQ(player.SoundOnOff.Get(), 0);
  EXPECT_EQ(player.GamePlayCount.Get(), 7);
  EXPECT_EQ(player.InstallDay.Get(), kStart);
  EXPECT_EQ(player.LastCloseTurnTableTime.Get(), "2022/06/15 10:00:00");
  // The stored "B" reads as empty until the Deal call below brings it back.
  EXPECT_EQ(player.GameMode_Bloke_Overall_Test_Local.Get(), "");
  player.DealGameMode_Bloke_Overall_Test_Local();
  EXPECT_EQ(player.GameMode_Bloke_Overall_Test_Local.Get(), "B");
}

TEST_F(PlayerSettings, AnUpdateTakesOverWhatTheOldVersionStored) {
  Stored().SetText("KEY_PlayerFirstVersion", "1.2.9");
  Stored().SetText("KEY_PlayerLastVersion", "1.2.9");
  Stored().SetText("KEY_GameBackGroundLightDark", "Dark");
  // A year-one date and "NoTime" both count as unset and give way to the current time.
  Stored().SetText("KEY_InstallDay", "0001/01/01 00:00:00");
  Stored().SetText("KEY_LastCloseTurnTableTime", "NoTime");

  const auto& player = Boot();
  EXPECT_TRUE(player.IsNewVersion);
  EXPECT_EQ(player.PlayerFirstVersion.Get(), "1.2.9");
  EXPECT_EQ(player.GetRefreshHomeData_1_2_7.Get(), "NoGroup");
  EXPECT_EQ(player.GameBackGroundStyleID.Get(), "2");
  EXPECT_EQ(player.InstallDay.Get(), kStart);
  EXPECT_EQ(player.LastCloseTurnTableTime.Get(), "2022/06/15 10:00:00");
}

TEST_F(PlayerSettings, AnInstallDayThatIsNoTimeIsTakenAsTodayAndStoredSo) {
  Stored().SetText("KEY_InstallDay", "garbage");
  EXPECT_EQ(Boot().InstallDay.Get(), kStart);
  EXPECT_EQ(Stored().GetText("KEY_InstallDay"), "2022/06/15 10:00:00");
  EXPECT_EQ(std::ranges::count_if(
                logLines,
                [](const std::string& line) { return strings::Contains(line, "KEY_InstallDay holds \"garbage\""); }),
            1);

  Step();
  Restart();
  // Two days later the day is still kStart, because the first boot stored its replacement.
  Clock::Set(kStart.AddDays(2));
  EXPECT_EQ(Boot().InstallDay.Get(), kStart);
}

TEST_F(PlayerSettings, ComparesVersionsByNumber) {
  // As text "1.10.0" would sort before "1.9.0"; as numbers 10 beats 9. Anything but three numeric
  // parts on both sides gives false.
  const std::tuple<const char*, const char*, bool> cases[] = {
      {"1.2.9", "1.3.0", true},  {"1.3.0", "1.3.0", false},   {"2.0.0", "1.9.9", false},
      {"1.9.0", "1.10.0", true}, {"1.3", "1.3.1", false},     {"1.3.1", "1.4", false},
      {"1.x.5", "1.0.5", false}, {"1.3.0", "1.3.0.7", false}, {"", "1.3.8", false},
  };
  for (const auto& [older, newer, isLater] : cases) {
    EXPECT_EQ(PlayerConfiguration::ComPareVersion(older, newer), isLater) << older << " " << newer;
  }
}

}  // namespace
}  // namespace devava
