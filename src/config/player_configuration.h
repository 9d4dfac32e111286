#pragma once

#include <string>
#include <string_view>

#include "config/preference.h"
#include "engine/core/singleton.h"

namespace devava {

/// Every per-player value that is not in the database: settings, flags (0 or 1), counters, test groups and times.
/// There is no save step.
///
///     auto& player = PlayerConfiguration::Instance();
///     if (player.SoundOnOff.Get() == 1) player.SoundOnOff.Set(0);
class PlayerConfiguration : public Singleton<PlayerConfiguration> {
 public:
  using Number = Preference<int>;
  using Text = Preference<std::string>;

  PlayerConfiguration();

  /// Derives what depends on the time and the app version. The boot calls it once, before the app-open event.
  void InitNeedBeforeFirstAppOpenProperty();
  /// Gives the player a group of the block-or-whole-picture test.
  void DealGameMode_Bloke_Overall_Test_Local();

  /// Whether `version` is later than `PlayerLastVersion`; false when either is blank.
  bool IsNewVersionByLastOpenVersion(std::string_view version) const;
  /// Whether `newer` is the later of two "major.minor.patch" texts. An unreadable part counts as 0; a text of fewer
  /// parts is logged and makes neither the later.
  static bool ComPareVersion(std::string_view older, std::string_view newer);

  // Settings.
  Number SoundOnOff{"KEY_SoundOnOff", 1};
  Text GameBackGroundStyleID{"KEY_GameBackGroundLightDark", "1"};
  /// The name of a `PiecesCount`.
  Text LastSelectDiff{"KEY_LastSelectDiff", "P_6X6"};

  // What the player has seen or done.
  Number PrivacyIsConfirm{"confirm_privacy"};
  Number FirstOpen{"KEY_FirstOpen"};
  Number AlreadyScale{"KEY_AlreadyScale"};
  /// 1 until the tutorial has run.
  OneWayFlag ShowNewPlayer{"KEY_ShowNewPlayer"};
  /// 1 until the tap-to-rotate notice has shown.
  OneWayFlag ShowFirstRoutation{"KEY_ShowFirstRoutation"};
  /// Whether the home screen may offer to resume the last game.
  Number ShowSuspension{"KEY_ShowSuspension", 1};
  Number IsOverClickCategory{"KEY_IsOverClickCategory"};
  Number SendOverReFreshHomeOrder{"KEY_SendOverReFreshHomeOrder"};
  Number SendOverLoopHomeOrder{"KEY_SendOverLoopHomeOrder"};
  Number GameSettingShowRedPoint{"KEY_GameSettingShowRedPoint"};
  Number GameWinShareRedPoint_1_3_8{"KEY_GameWinShareRedPoint_1_3_8", 1};

  // Counters.
  /// Games started on a picture that was new to the player.
  ReportedCount NewGameCount;
  /// Games started or resumed.
  ReportedCount GamePlayCount;
  Number WinGameCount{"KEY_WinGameCount"};

  // The finished groups that each festival page has animated; -1 before the first.
  Number ShengDanJieDongHuaFinish2021{"KEY_ShengDanJieDongHuaFinish2021", -1};
  Number QingRenJieDongHuaFinish2022{"KEY_QingRenJieDongHuaFinish2022", -1};
  Number ChunJiJieRiDongHuaFinish2022{"KEY_ChunJiJieRiDongHuaFinish2022", -1};

  // Test groups ("A", "B", ...); empty while not assigned.
  Text GameDifficulty_ABTest{"KEY_GameDifficulty"};
  Text GameStartAnimation_ABTest{"KEY_GameStartAnimation"};
  Text GameActivity_WanShengJie_2021{"KEY_Activity_WanShengJie_2021"};
  Text GameActivity_ShengDanJie_2021{"KEY_ShengDanJie_2021_HengShu_Test"};
  Text GameDifficultRecord{"KEY_DifficultyRecord_Test"};
  Text GamePause_Test{"KEY_GamePause_Test"};
  Text Win_Image_Save{"KEY_Win_Image_Save"};
  Text Game_Edge_Test{"KEY_Game_Edge_Test"};
  Text Game_BG_Test{"KEY_Game_BG_Test"};
  Text Game_Collect_Test{"KEY_Game_Collect_Test"};
  Text Game_AutoAttach_Test{"KEY_Game_AutoAttach_Test"};
  Text Game_WinShare_Test{"KEY_Game_WinShare_Test"};
  Text Game_Confidence_Test{"KEY_Game_Confidence_Test"};
  /// The order of the home feed.
  Text GetRefreshHomeData_1_2_7{"KEY_GetRefreshtHomeData_1_2_7"};
  Text GameMode_Bloke_Overall_Test_Local{"KEY_GameMode_Bloke_Overall_Test_Local", "", PreferenceLoad::OnDemand};
  /// The hours of the daily reminders; "-1" for none.
  Text GameNotification{"KEY_GameNotification", "-1"};

  // Versions.
  /// Whether the app was updated since the previous start.
  bool IsNewVersion = false;
  Text PlayerFirstVersion{"KEY_PlayerFirstVersion", "", PreferenceLoad::OnDemand};
  Text PlayerLastVersion{"KEY_PlayerLastVersion"};

  // Times. The texts say, in the stored time form, when each popup last showed.
  Preference<DateTime> InstallDay;
  Text LastCloseTurnTableTime{"KEY_LastCloseTurnTableTime", "", PreferenceLoad::OnDemand};
  Text LastCloseWanShengJie_2021_panelTime{"KEY_LastCloseWanShengJie_2021_Time", "", PreferenceLoad::OnDemand};
  Text LastCloseShengDanJie_2021_panelTime{"KEY_LastCloseShengDanJie_2021_Time", "", PreferenceLoad::OnDemand};
  Text LastCloseQingRenJie_2022_panelTime{"KEY_LastCloseQingRenJie_2021_Time", "", PreferenceLoad::OnDemand};
  Text LastCloseChunJiJieRi_2022_panelTime{"KEY_LastCloseChunJiJieRi_2021_Time", "", PreferenceLoad::OnDemand};

  // Kept by earlier versions. The store's migration turns the two counts into ledger rows.
  Number NowPreviewCount{"KEY_PreviewCount", 1};
  Number NowTipCount{"KEY_TipCount", 3};
  Text LastNotificationSendTime{"KEY_LastNotificationSendTime"};
  Text GetNetHomeData_1_1_6{"KEY_GetNetHomeData_1_1_6"};
  Text GameRecommendTest_1_1_8{"KEY_GameRecommendTest_1_1_8"};

 private:
  void ReSetPropertyByVersion();
  void DealTime();
  void DealPlayerVersion();
  void DealHomeData();
  void DealStyleData();
  bool StartedOnAnotherVersion() const;
};

}  // namespace devava
