/*
 * Waits for the remote configuration fetch, then copies its values into the player's stored
 * preferences, the analytics properties and the ad manager. OnWake resolves the service, and
 * ApplyWhenFetched walks the kValues table with Apply before it calls ApplyAdGroups. A fetch that
 * reports failure does not end the walk: the outcome is passed on as a flag, and the rule of a row
 * decides whether its value is stored. Errors caught on the way still lead to the object's
 * destruction.
 */
#include "services/fire_base_ab_test.h"

#include "analytics/analytic.h"
#include "app/debug_my.h"
#include "config/player_configuration.h"
#include "engine/core/log.h"
#include "engine/scene/object.h"
#include "framework/core/a.h"
#include "framework/remote_config/remote_config_api.h"
#include "services/ad_manager.h"
#include "services/notification_control.h"

namespace devava {
namespace {

using Player = PlayerConfiguration;
using zorvan::IRemoteConfig;
using zorvan::RemoteSource;

enum class Rule {
  /// Stored and reported after a successful fetch.
  OnSuccess,
  /// Stored after a successful fetch; a change reschedules the reminders.
  PushHours,
  /// A successful fetch never moves a player out of a group; a failed one stores whatever the service still holds.
  Held
};

// One remote key and where its value goes. The preference is a pointer to a text member of
// PlayerConfiguration, so one loop can serve different settings. The report may be null, as it is
// for the reminder hours, and then no property is reported.
struct RemoteValue {
  std::string_view key;
  std::string_view logLabel;
  Player::Text Player::*preference;
  void (*report)(std::string_view);
  Rule rule = Rule::OnSuccess;
};

constexpr RemoteValue kValues[] = {
    {FireBaseABTest::GameDifficulty, "gameDifficulty", &Player::GameDifficulty_ABTest,
     Analytic::Property_GameDifficultyTest},
    {FireBaseABTest::GameStartAnimation, "gameStartAnimation", &Player::GameStartAnimation_ABTest,
     Analytic::Property_GameStartAnimationTest},
    {FireBaseABTest::GameNotification, "gameNotification", &Player::GameNotification, nullptr, Rule::PushHours},
    {FireBaseABTest::GameActivity_WanShengJie_2021, "WanShengJie_2021", &Player::GameActivity_WanShengJie_2021,
     Analytic::Property_GameActivity_WanShengJie_2021},
    {FireBaseABTest::GameActivity_ShengDanJie_2021, "ShengDanJie_2021", &Player::GameActivity_ShengDanJie_2021,
     Analytic::Property_GameActivity_ShengDanJie_2021},
    {FireBaseABTest::GameDifficultRecord, "gamedifficult", &Player::GameDifficultRecord,
     Analytic::Property_GameDifficult_Test},
    {FireBaseABTest::GamePause_Test, "gamePause_Test", &Player::GamePause_Test, Analytic::Property_GamePause_Test},
    {FireBaseABTest::GameWinImageSave_Test, "GameWinImageSave_Test", &Player::Win_Image_Save,
     Analytic::Property_Win_Image_Save},
    {FireBaseABTest::GameEdge_Test, "GameEdge_Test", &Player::Game_Edge_Test, Analytic::Property_Game_Edge_Test},
    {FireBaseABTest::GameBG_Test, "GameBG_Test", &Player::Game_BG_Test, Analytic::Property_Game_BG_Test},
    {FireBaseABTest::GameCollect_Test, "GameCollect_Test", &Player::Game_Collect_Test,
     Analytic::Property_Game_Collect_Test, Rule::Held},
    {FireBaseABTest::GameConfidence_Test, "GameConfidence_Test", &Player::Game_Confidence_Test,
     Analytic::Property_Game_Confidence_Test},
    {FireBaseABTest::GameAutoAttach_Test, "GameAutoAttach_Test", &Player::Game_AutoAttach_Test,
     Analytic::Property_Game_AutoAttach_Test, Rule::Held},
    {FireBaseABTest::GameWinShare_Test, "GameWinShare_Test", &Player::Game_WinShare_Test,
     Analytic::Property_Game_WinShare_Test, Rule::Held},
};

// For a Held row and a successful fetch, a stored "A" is kept, while an empty text or "Default"
// counts as no group yet and is replaced. After a failed fetch the Held rows are the only ones
// stored.
bool IsStored(Rule rule, bool fetched, const std::string& stored) {
  return rule == Rule::Held ? !fetched || stored.empty() || stored == "Default" : fetched;
}

void RescheduleReminders() { InScene<NotificationControl>("Notification_Obj")->SendOneWeakMessage(); }

void Apply(IRemoteConfig& remote, const RemoteValue& row, bool fetched) {
  const std::string value = remote.GetValue(row.key, RemoteSource::Firebase).StringValue();
  Player::Text& preference = Player::Instance().*row.preference;
  if (IsStored(row.rule, fetched, preference.Get())) {
    // Compared before Set, because the reference leads to the stored setting itself and the old
    // text would be gone afterwards.
    const bool changed = value != preference.Get();
    preference.Set(value);
    if (row.report) row.report(value);
    // Comes after Set, because SendOneWeakMessage reads the hours back from PlayerConfiguration.
    // Unchanged hours leave the scheduled week alone.
    if (row.rule == Rule::PushHours && changed) RescheduleReminders();
  }
  // Logged even if the row was not stored, so the entry shows the remote value and not necessarily
  // the player's group.
  DeBug_My::Log("FireBaseAlreadyGetData_2_{}: {}", row.logLabel, value);
}

// Runs after a failed fetch too, with whatever values the service then returns. Without an
// ADManager nothing is read here, but the test groups have already been applied.
void ApplyAdGroups(IRemoteConfig& remote) {
  const auto ads = ADManager::Instance();
  if (!ads) return logging::Fault("FireBaseABTest: there is no ADManager to take the ad groups");
  const auto group = [&](std::string_view key) {
    return static_cast<int32_t>(remote.GetValue(key, RemoteSource::Firebase).LongValue());
  };
  ads->SetNow_INTER_CS_Group(group(FireBaseABTest::AD_devava_interstitial_cs_20220304));
  DeBug_My::Log("FireBaseAlreadyGetData_2_AD_INTER_CS_Test: {}", ads->Now_INTER_CS_Group());
  ads->SetNow_REWARD_CS_Group(group(FireBaseABTest::AD_devava_reward_cs_20220304));
  // Stands after both setters, so that loading starts with both groups in place.
  ads->InitLoadAD();
  DeBug_My::Log("FireBaseAlreadyGetData_2_AD_REWARD_CS_Test: {}", ads->Now_REWARD_CS_Group());
}

}  // namespace

void FireBaseABTest::OnWake() {
  RegisterInstance();
  // A slow fetch may outlast the boot scene.
  object->KeepAcrossScenes();
  RemoteConfig = zorvan::A::Resolve<IRemoteConfig>();
}

Routine FireBaseABTest::ApplyWhenFetched() {
  try {
    // Caught by the std::exception handler below, so a missing service ends in a log entry and the
    // object's destruction.
    if (!RemoteConfig) throw std::runtime_error("there is no remote configuration");
    const auto result = co_await RemoteConfig->GetFetchResultAsync(RemoteSource::Firebase);
    for (const RemoteValue& row : kValues) Apply(*RemoteConfig, row, result == zorvan::FetchResult::Success);
    ApplyAdGroups(*RemoteConfig);
  } catch (const MissingPart&) {
    // This error is passed on, and the rethrow skips the Destroy after the handlers, so the object
    // has to be destroyed here first.
    object->Destroy();
    throw;
  } catch (const std::exception& error) {
    DeBug_My::LogError("FireBaseABTest: the remote configuration was not applied: {}", error.what());
  }
  object->Destroy();
}

}  // namespace devava
