/*
 * Chooses what the remote fetch answers, starts the services, and checks which values end up with
 * the player and which ad units are loaded. Groups stored beforehand play the part of a returning
 * player, so they must be set before StartServices. Several tests also check that the
 * FireBaseABTest object is gone afterwards, whether the fetch succeeded, failed or was never made.
 */
#include "framework/remote_config/remote_config_setting.h"
#include "services/ad_manager.h"
#include "tests/services/services_test.h"

namespace devava {
namespace {

using RemoteValues = ServicesTest;

// Game_Collect_Test keeps its "A" and reports no property. "Default" does not count as held, so
// Game_AutoAttach_Test takes "C", and Game_BG_Test takes the new value although it had one.
TEST_F(RemoteValues, SuccessStoresAllButTheGroupsThatAreHeld) {
  Player().Game_Collect_Test.Set("A");
  Player().Game_AutoAttach_Test.Set("Default");
  Player().Game_BG_Test.Set("A");
  Outside().remoteValues = {{"exp_collectable", "C"}, {"exp_alignment", "C"}, {"exp_gamebg", "C"}};
  StartServices();
  EXPECT_EQ(Player().Game_Collect_Test.Get(), "A");
  EXPECT_THAT(JournalEntries("firebase", "property", "exp_6"), IsEmpty());
  EXPECT_EQ(Player().Game_AutoAttach_Test.Get(), "C");
  EXPECT_THAT(JournalEntries("firebase", "property", "exp_7"), SizeIs(1));
  EXPECT_EQ(Player().Game_BG_Test.Get(), "C");
  // The reply names no reminder hours, so the default is stored; after a failed fetch the value is
  // "-1" instead.
  EXPECT_EQ(Player().GameNotification.Get(), "9|11|19");
  EXPECT_FALSE(FindInScene("FireBaseABTest"));
}

// The reverse of a success: the held Game_Collect_Test falls to "B", while Game_BG_Test is left
// alone.
TEST_F(RemoteValues, FailureStoresOnlyTheHeldGroupsAndStillLoadsAds) {
  Player().Game_Collect_Test.Set("A");
  Player().Game_BG_Test.Set("A");
  Outside().remoteFetchSucceeds = false;
  StartServices();
  EXPECT_EQ(Player().Game_Collect_Test.Get(), "B");
  EXPECT_EQ(Player().Game_BG_Test.Get(), "A");
  EXPECT_EQ(Player().GameNotification.Get(), "-1");
  EXPECT_TRUE(ADManager::HadCachedReward());
}

TEST_F(RemoteValues, AdGroupsSelectTheUnits) {
  struct Case {
    std::string interstitial, reward;
    std::vector<std::string> loads;
  };
  // 4294967298 is 2^32 + 2, more than 32 bits hold, and still selects an interstitial. The unknown
  // reward group "7", like "0", loads no rewarded unit, and an empty interstitial group leaves the
  // banner alone.
  const Case cases[] = {
      {"1", "2", {"banner-unit", "interstitial-a-unit", "rewarded-df-unit", "interstitial-a-unit-low"}},
      {"4294967298", "7", {"banner-unit", "interstitial-df-unit"}},
      {"", "0", {"banner-unit"}}};
  for (const auto& [interstitial, reward, loads] : cases) {
    Restart();
    // The data folder outlives a restart, so groups stored by the previous case would otherwise
    // carry over into this one.
    for (const auto& file : std::filesystem::directory_iterator(data.Path())) std::filesystem::remove_all(file);
    Outside().remoteValues = {{"devava_interstitial_cs_20220304", interstitial}, {"devava_reward_cs_20220304", reward}};
    StartServices();
    EXPECT_EQ(JournalNames("ads", "load"), loads) << interstitial;
    EXPECT_FALSE(FindInScene("FireBaseABTest"));
  }
}

// The first scene always has both: a missing one is a fault, and the fetch still ends.
TEST_F(RemoteValues, AMissingReminderObjectOrAdFacadeIsAFault) {
  // With no settling time the fetch has not ended yet, so the object can be taken away before its
  // result is applied.
  StartServices(0);
  InScene("Notification_Obj")->DestroyNow();
  StepSeconds(2);
  EXPECT_EQ(TakeFaults(), 1);
  EXPECT_THAT(logLines, Contains(HasSubstr("no NotificationControl at Notification_Obj")));
  EXPECT_FALSE(FindInScene("FireBaseABTest"));

  Restart();
  for (const auto& file : std::filesystem::directory_iterator(data.Path())) std::filesystem::remove_all(file);
  StartServices(0);
  InScene("ADManager")->DestroyNow();
  StepSeconds(2);
  EXPECT_EQ(TakeFaults(), 1);
  EXPECT_THAT(logLines, Contains(HasSubstr("there is no ADManager")));
  // The groups are stored even though no ad object is there to use them.
  EXPECT_EQ(Player().Game_WinShare_Test.Get(), "B");
  EXPECT_THAT(JournalNames("ads", "load"), Not(Contains(HasSubstr("interstitial"))));
  EXPECT_FALSE(FindInScene("FireBaseABTest"));
}

TEST_F(RemoteValues, WithoutTheRemoteModuleNothingIsApplied) {
  // Must come before StartServices, which starts the framework that reads the setting.
  zorvan::LoadSetting<zorvan::RemoteConfigSetting>()->Enable = false;
  StartServices();
  EXPECT_EQ(Player().Game_WinShare_Test.Get(), "");
  EXPECT_FALSE(FindInScene("FireBaseABTest"));
}

}  // namespace
}  // namespace devava
