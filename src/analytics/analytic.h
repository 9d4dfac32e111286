/*
 * Turns what happens in the game into named analytics events and user properties. Operations
 * without values send a fixed event name straight through `ReportSafely`; those with values take
 * typed arguments, so that callers never build parameter lists. Properties take three inner paths:
 * counters go through `ReportCount` or `ReportMagnitude`, named tests through `ReportProperty`,
 * and numbered tests through `Property_exp`. Everything is static, so callers need no object, but
 * `Initialize` has to run before the first report that matters.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "analytics/analytic_scene_data.h"
#include "app/game_kinds.h"

namespace devava {

namespace zorvan {
// Declared only, which is enough for the reference in `ReportSafely`. Code that builds a parameter
// list needs the full type.
struct EventParameter;
}

/// The game's one door to analytics: an operation for each thing that it reports. Only this class knows the event
/// names, the parameter keys and the value forms; dashboards and remote conditions match them by exact text.
///
/// Callers pass whole puzzle identifiers; an operation shortens them where its event wants. No operation throws, and
/// before `Initialize` every report is dropped. A missing text (a default `std::string_view`) is sent as "null", or
/// as the empty text where the key wants that.
///
/// The events that read the player's settings or the daily calendar (`Open_APP`, the first game's progress, the daily
/// events and `GetSendDate`) read them through the `AnalyticSources` that the services install.
class Analytic {
 public:
  using Text = std::string_view;

  // Set-up and consent

  /// Opens the gate at once; the services queue what comes before they are ready.
  static void Initialize();
  /// Reports the start, and once per installation the first start.
  static void Open_APP();
  /// Records consent to the current version of the policy.
  static void AgreePrivacy();
  static bool GetPrivacyIsAgree();

  // The send path

  static void ReportSafely(Text name, bool isSensitivity = false);
  // Only the overload without parameters has a default for `isSensitivity`; whoever attaches
  // values must write the flag out.
  static void ReportSafely(Text name, bool isSensitivity, const std::vector<zorvan::EventParameter>& parameters);
  // For events with a single value, without the need to build a list. Both texts are views, so a
  // temporary string passed here lives just until the call returns.
  static void ReportSafely(Text name, bool isSensitivity, Text key, Text value);
  static void ReportProperty(Text name, Text value);

  // Value forms

  /// The identifier up to its first "_".
  static std::string GetSidString(Text sid);
  /// With exactly `power` decimals; halves round away from zero.
  static std::string GetSureNumber_String(double number, int power);
  /// `number` is the count of pieces, here and below.
  static std::string GetGameModeName(int number, GameMode gameMode);
  /// The date of a daily puzzle, such as "20220305"; "00000" for any other.
  static std::string GetSendDate(Text sid);

  // First start and tutorial

  static void AppFirstOpen() { ReportSafely("app_first_open"); }
  // Sends the bare event and nothing else. `Open_APP` is the operation that also takes care of the
  // first start.
  static void AppOpen() { ReportSafely("app_open"); }
  static void PrivacyPv() { ReportSafely("privacy_pv"); }
  static void TutorialStart() { ReportSafely("guide_tutorial_start"); }
  // The start event carries nothing, while the three ways out carry the time spent, so the caller
  // has to measure it.
  static void TutorialStartWin(double spendTime);
  static void TutorialStartEnd(Text scene, double spendTime);
  static void TutorialStartSkip(double spendTime);
  // Takes no amount, unlike the claim for players who skipped or are old, which passes
  // `willChange`.
  static void NewPlayerGetCoin_NoSkip_Claim() { ReportSafely("guide_coin_claim"); }
  static void NewPlayerGetCoin_SkipOrOld_PV() { ReportSafely("first_coin_pv"); }
  static void NewPlayerGetCoin_SkipOrOld_Claim(int willChange);

  // Home feed

  static void Main_HomePv() { ReportSafely("main_home_pv"); }
  static void Home_ToTop() { ReportSafely("home_pagetop"); }
  static void HomeItem_Click(int rank, Text sid, Text type);
  static void UnLockPuzzle_HomeClick(Text sid, int rank);
  static void HomeFloat_Pv() { ReportSafely("home_float_pv"); }
  static void HomeFloat_Play() { ReportSafely("home_float_play"); }
  // The event text follows the pattern of the two above, whatever the spelling of the method. When
  // looking for an event, search for its text and not for the method's name.
  static void HomeFloa_Close() { ReportSafely("home_float_close"); }
  static void Banner_Click(Text name);
  static void Banner_LoadFinish(Text id);
  static void HomeRefreshStop(int day);
  static void HomeRefreshLoopStop(int day);
  static void MainHomeLoad(double time);
  static void MainHomeLoadFail(Text type);

  // Categories

  static void Main_ListPv() { ReportSafely("main_list_pv"); }
  // Here the category is a number, its tag, while the loading reports below take it as text.
  static void ListItem_Click(int categoryRank, int tagid);
  static void ListSubItem_Click(int categoryRank, int rank, Text sid);
  static void UnLockPuzzle_SublistClick(Text sid, int rank);
  static void MainListLoad(double time);
  static void MainListLoadFail(Text type);
  static void SubListLoad(Text category, double time);
  static void SubListLoadFail(Text category, Text type);

  // My puzzles

  static void Main_MyPv() { ReportSafely("main_my_pv"); }
  // This and the next two views have event names of their own, and none implies another. A caller
  // that opens the page on one of them reports both.
  static void ProgressPv() { ReportSafely("progress_pv"); }
  static void CompletePv() { ReportSafely("complete_pv"); }
  static void MyItem_Click(Text sid, Text type);
  static void AchievementPv() { ReportSafely("achievement_pv"); }

  // Daily puzzles

  static void Daily_PV() { ReportSafely("main_daily_pv"); }
  static void Daily_Item_Click(Text sid);
  static void Daily_HomeBanner(Text sid);
  static void DailyListLoad(double time);
  static void DailyLoadFail(Text type);
  static void Daily_GameSelect_Pv(Text from);
  static void Daily_GamePlay_Pv(Text sid, int number, int rotate, Text type);
  // Two times stand side by side, the image's first and then the whole load's. Both are plain
  // `double` values, so the compiler does not notice when they are swapped.
  static void Daily_GameStart(double imagetime, double loadtime, Text sid, int number, int rotate, Text from);
  // Has neither the game mode nor the win count that `GameWin_Pv` takes, so a daily win is not
  // just the same call under another name.
  static void Daily_GameWin_Pv(Text sid, int playcount, double inGameTime, int number, int rotate);

  // Start and continue dialogs

  static void GameSelect_Pv(Text from);
  static void GameSelect_Start(double imagetime, Text sid, int number, int rotate, int round, Text from);
  static void GameSelect_Routate() { ReportSafely("game_select_rotate"); }
  static void GameContinue_Pv(Text from);
  // The three ways out of this dialog carry no puzzle. Only the view event before them has a
  // value, the place the player came from.
  static void GameContinue_Continue() { ReportSafely("game_continue_continue"); }
  static void GameContinue_Restart() { ReportSafely("game_continue_restart"); }
  static void GameContinue_Close() { ReportSafely("game_continue_close"); }

  // Game screen. `from` and `type` are those of `AnalyticSceneData`.

  static void GameStart(double imagetime, double loadtime, Text sid, int number, int rotate, Text from,
                        int newGameCount, GameMode gameMode);
  // Unlike `GameStart` this takes `type` and `round` but no count of new games. Identifier, type
  // and source are all texts, so their order in the call needs care.
  static void GamePlay(double imagetime, double loadtime, Text sid, int number, int rotate, Text type, int round,
                       Text from, GameMode gameMode);
  // The view of the game screen leaves out the times, the round and the source, so it can be sent
  // before loading has been measured.
  static void GamePlay_Pv(Text sid, int number, int rotate, Text type, GameMode gameMode);
  // Keeps no note of earlier calls, so the caller decides which action is the first of a game.
  static void GameFirstAction() { ReportSafely("game_first_action"); }
  static void GameBack_Click() { ReportSafely("game_back_click"); }
  static void Game_Edge(bool isOpen);
  static void Game_Preview(bool isOpen);
  static void Game_Preview_Off_ByFrom(Text back);
  static void Game_Hint(int edge, Text from, Text type);
  static void Game_Sound(bool isOpen, Text from);
  static void Game_Theme(int styleId, Text from);
  static void Game_theme_pv() { ReportSafely("game_theme_pv"); }
  static void Game_Theme_UnLock(int styleId);
  static void Game_Pause_Pv() { ReportSafely("game_pause_pv"); }
  static void Game_Pause_Continue() { ReportSafely("game_pause_continue"); }
  static void Game_Pause_Restart() { ReportSafely("game_pause_restart"); }
  // The text is "game_back", without "pause", and differs from the "game_back_click" of
  // `GameBack_Click`. The two must not be merged.
  static void Game_Pause_Back() { ReportSafely("game_back"); }
  // Separate from `Game_Pause_Continue`, which sends "game_pause_continue"; a caller picks one of
  // them by the way the pause ended.
  static void Game_Pause_Resume() { ReportSafely("game_resume"); }
  static void Game_Group1(Text sid, double time);
  /// Steps 0 to 4 are 1, 10, 25, 50 and 75 percent. `isfirst` marks the player's very first game.
  static void Game_Progress(int step, Text sid, double time, bool isfirst);
  /// The single steps take the identifier and the time as they are to be sent.
  static void Game_Progress1(Text sid, Text time, bool isfirst) { ReportProgress(1, sid, time, isfirst); }
  // Corresponds to step 1 of `Game_Progress`. Here the share is part of the name, and the time
  // comes as finished text instead of a number.
  static void Game_Progress10(Text sid, Text time, bool isfirst) { ReportProgress(10, sid, time, isfirst); }
  static void Game_Progress25(Text sid, Text time, bool isfirst) { ReportProgress(25, sid, time, isfirst); }
  static void Game_Progress50(Text sid, Text time, bool isfirst) { ReportProgress(50, sid, time, isfirst); }
  // The last of the single steps. There is none for 100 percent, since a finished game has the win
  // events.
  static void Game_Progress75(Text sid, Text time, bool isfirst) { ReportProgress(75, sid, time, isfirst); }
  static void GameLoadLeave(float progress);
  // Gives no reason, while the failures of the home and category lists pass a type.
  static void GameLoadFail() { ReportSafely("game_load_fail"); }
  static void GameLoadClose(double time);
  static void GameSaveFail(Text message);
  static void GameReadFail(Text message);
  static void GamePiecesUnmatch(Text message);

  // Buying tools

  static void GameToolHint_PV() { ReportSafely("game_hint_pv"); }
  // How the offer of a hint ended is split by the way of paying, with coins or with an ad, and
  // each of the two also says whether it worked.
  static void GameWinrGetCoin_Hint_NoAD(bool isSuccess);
  static void GameWinrGetCoin_Hint_AD(bool isSuccess);
  // In spite of its name this belongs to the hint offer and not to the win screen, as the event
  // text shows.
  static void GameWinrGetCoin_Hint_Close() { ReportSafely("game_hint_close"); }
  static void GameToolPreview_PV() { ReportSafely("game_preview_pv"); }
  // The preview offer has the same four operations as the hint offer, under event names of its
  // own.
  static void GameWinrGetCoin_Preview_NoAD(bool isSuccess);
  static void GameWinrGetCoin_Preview_AD(bool isSuccess);
  static void GameWinrGetCoin_Preview_Close() { ReportSafely("game_preview_close"); }

  // Win screen

  static void GameWin_Pv(Text sid, int playcount, double inGameTime, int number, int rotate, int winCount,
                         double winTime, GameMode gameMode);
  static void GameWin_Segment(Text sid, int number, int nowSegment, double inGameTime);
  static void GameWin_Close() { ReportSafely("game_win_close"); }
  static void Recommend_Click(Text type, Text sid, int rank);
  static void GameWin_Evaluate(int value);
  static void GameWinGetCoin_Claim(int coin);
  // Carries no amount; the number of coins goes only with `GameWinGetCoin_Claim`.
  static void GameWinrGetCoin_AD() { ReportSafely("game_win_coin_double"); }
  static void GameWinGetReward_Bonus(int process);
  static void GameWinGetReward_Claim() { ReportSafely("game_win_bonus_get"); }
  // The bonus taken with an ad has a separate event. The method differs from the plain claim by
  // more than its ending, so check the event text when choosing between them.
  static void GameWinrGetReward_ADClaim() { ReportSafely("game_win_bonus_reward"); }
  static void Win_SharePhotoPanel_PV(Text sid);
  static void Win_SavePhoto(int permission, int pieceCount, Text sid);
  // Carries neither the piece count nor the identifier. Those go with `Win_SavePhoto`, which has
  // to be reported as well if they are wanted.
  static void Win_SavePhoto_Success() { ReportSafely("game_win_save_success"); }
  static void Win_SharePhoto(int permission, int pieceCount, Text sid);
  // As with saving, the details go with `Win_SharePhoto` and this marks only that it worked.
  static void Win_Share_Photo_Success() { ReportSafely("game_win_share_success"); }
  static void Win_Remove_Logo_PV() { ReportSafely("remove_logo_pv"); }
  static void Win_Remove_Logo_Canel() { ReportSafely("remove_logo_cancel"); }
  static void Win_Remove_Logo_OK() { ReportSafely("remove_logo_ok"); }

  // Coins and paid puzzles

  static void EveryDayGetCoin_PV(Text from);
  static void EveryDayGetCoin_Click(int count);
  static void EveryDayGetCoin_Success() { ReportSafely("daily_coin_success"); }
  // Names no puzzle, while the outcomes below all take the identifier.
  static void UnLockPuzzle_PV() { ReportSafely("paid_item_pv"); }
  static void UnLockPuzzle_Coin(bool isSuccess, Text sid);
  static void UnLockPuzzle_AD(bool isSuccess, Text sid);
  // Comes without a way of paying; that is told by the coin and ad reports above, which also cover
  // failed tries.
  static void UnLockPuzzle_Success(Text sid);

  // Spin wheel

  static void Spin_Pv(Text from);
  // An `int` and not a `bool`, unlike the success flags of the offers, so the caller passes the
  // number itself.
  static void Spin_Spin(int isenougth);
  static void Spin_SpinClaim(int boxid);
  static void Spin_SpinClaimDouble(int boxid);
  static void Spin_SpinClaimAgain() { ReportSafely("daily_spin_again"); }
  static void Spin_Success(bool isAd, Text type);
  static void Spin_Close() { ReportSafely("daily_spin_close"); }
  // The event text speaks of a limit although the method speaks of a retry; the text is what the
  // reports show.
  static void Spin_Retry() { ReportSafely("daily_spin_limit"); }
  // Takes all boxes of the bonus in one call, where the single claims take one box each.
  static void Spin_BonusClaim(const std::vector<int>& boxids);

  // Festivals. The list and chest events are the same for every festival.

  static void PopUp_Windows_pv() { ReportSafely("event_popup_pv"); }
  static void PopUp_Windows_challenge() { ReportSafely("event_popup_challenge"); }
  static void Activity_Page_pv() { ReportSafely("event_page_pv"); }
  static void Activity_Page_Back() { ReportSafely("event_page_back"); }
  static void Activity_Item_Click(Text sid);
  static void Activity_Game_Win(int finishGroups, int finishPieces);
  static void ActivityComplete() { ReportSafely("event_complete"); }
  static void EventList_pv(int groupIndex);
  // The festival's name ends here: only the group index is passed on, so the event alone does not
  // tell which festival it came from. A new festival needs no new event, just a call to
  // `EventList_pv`.
  static void EventList_pv_ShengDanJie_2021(int groupIndex) { EventList_pv(groupIndex); }
  static void EventList_pv_QingRenJie_2022(int groupIndex) { EventList_pv(groupIndex); }
  static void EventList_pv_ChunJiJIeRi_2022(int groupIndex) { EventList_pv(groupIndex); }
  // Unlocking a chest and taking its reward are two events, this one and `BoxReward`. Each has its
  // own set of festival names that lead to it.
  static void BoxRewardUnLock(int boxIndex);
  static void BoxRewardUnLock_ShengDanJie_2021(int boxIndex) { BoxRewardUnLock(boxIndex); }
  static void BoxRewardUnLock_QingRenJie_2022(int boxIndex) { BoxRewardUnLock(boxIndex); }
  static void BoxRewardUnLock_ChunJiJIeRi_2022(int boxIndex) { BoxRewardUnLock(boxIndex); }
  static void BoxReward(int boxIndex);
  static void BoxReward_ShengDanJie_2021(int boxIndex) { BoxReward(boxIndex); }
  static void BoxReward_QingRenJie_2022(int boxIndex) { BoxReward(boxIndex); }
  static void BoxReward_ChunJiJIeRi_2022(int boxIndex) { BoxReward(boxIndex); }
  // Both values are `int`, first the change and then what comes after it, so a swapped call would
  // compile unnoticed.
  static void Get_ChunJiHuoDong_Chip(int nowChange, int afterChange);
  static void GetChipReward_Enough_ChunJiHuoDong() { ReportSafely("event_reward_get"); }
  // Sends a view event, while its counterpart for enough chips sends "event_reward_get". The third
  // one, "event_reward_active", is separate from both.
  static void GetChipReward_NoEnough_ChunJiHuoDong() { ReportSafely("event_reward_pv"); }
  static void CanGetChipReward_ChunJiHuoDong() { ReportSafely("event_reward_active"); }

  // Settings, network and push messages

  static void SettingsPv() { ReportSafely("settings_pv"); }
  static void SettingsHelp() { ReportSafely("settings_help"); }
  static void SettingsFeedback() { ReportSafely("settings_feedback"); }
  static void SettingsAbout() { ReportSafely("settings_about"); }
  static void NetError(Text value);
  static void Notification_Push_Deliver(Text id);
  // Takes the message's identifier as a number, whereas the delivery report above takes it as
  // text.
  static void Notification_Push_Click(int id);

  // User properties: counters

  static void Property_PlayCount(int count) { ReportCount("user_playcount", count); }
  static void Property_InstallDay(int days) { ReportCount("user_install_day", days); }
  static void Property_UserLevel(int count) { ReportCount("user_level", count); }
  static void Property_HomeScroll(int scrollValue) { ReportCount("user_home_scroll", scrollValue); }
  // Sends a fixed 1, so it works as a mark and not as a count, and repeating the call does not
  // raise it.
  static void Property_AlreadyScale() { ReportCount("user_scale_mode", 1); }
  static void Property_UserCoinGet(int coins) { ReportCount("user_coin_get", coins); }
  // Goes through `ReportMagnitude`, as do the hint and preview counts, while the other counters
  // use `ReportCount`. Keep to the right one of the two when a counter is added or moved.
  static void Property_UserCoinCost(int coins) { ReportMagnitude("user_coin_cost", coins); }
  static void Property_SpinCount(int count) { ReportCount("user_spin_count", count); }
  static void Property_SpinBonusCount(int count) { ReportCount("user_spin_bonus_count", count); }
  static void Property_Hint_Count(int count) { ReportMagnitude("user_hint_count", count); }
  static void Property_Preview_Count(int count) { ReportMagnitude("user_preview_count", count); }
  static void Property_UnLockReward_Count(int count) { ReportCount("user_bonuspuzzle_count", count); }

  // User properties: test groups

  static void Property_GameDifficultyTest(Text group) { ReportProperty("game_difficulty_test", group); }
  static void Property_GameStartAnimationTest(Text group) { ReportProperty("puzzle_preview_test", group); }
  static void Property_GameActivity_WanShengJie_2021(Text group) { ReportProperty("halloween_event_test", group); }
  static void Property_GameActivity_ShengDanJie_2021(Text group) { ReportProperty("xmas_event_test", group); }
  // Not the same test as `Property_GameDifficultyTest` above, although the names are nearly alike:
  // that one sets "game_difficulty_test", this one "exp_game_number".
  static void Property_GameDifficult_Test(Text group) { ReportProperty("exp_game_number", group); }
  static void Property_GameMode_Bloke_Overall_Test(Text group) { ReportProperty("game_mode_test", group); }
  // The version number stands only in the method's name. The property's text has none, so renaming
  // the method changes nothing in the reports.
  static void Property_GetNetHomeData_1_1_6(Text group) { ReportProperty("home_order_test", group); }
  static void Property_GetRefreshHomeData_1_2_7(Text group) { ReportProperty("homelist_refresh_test", group); }
  static void Property_GetrecommendTest_1_1_8(Text group) { ReportProperty("game_recommend_test", group); }
  // One operation for all numbered tests, where `key` tells them apart. The wrappers below hold
  // the numbers 1 to 8 in one place; giving a wrapper another number would file its group under a
  // different test, so a new test takes a new number.
  static void Property_exp(int key, Text group);
  static void Property_GamePause_Test(Text group) { Property_exp(1, group); }
  static void Property_Win_Image_Save(Text group) { Property_exp(2, group); }
  static void Property_Game_Edge_Test(Text group) { Property_exp(3, group); }
  static void Property_Game_BG_Test(Text group) { Property_exp(4, group); }
  static void Property_Game_Confidence_Test(Text group) { Property_exp(5, group); }
  static void Property_Game_Collect_Test(Text group) { Property_exp(6, group); }
  static void Property_Game_AutoAttach_Test(Text group) { Property_exp(7, group); }
  static void Property_Game_WinShare_Test(Text group) { Property_exp(8, group); }

 private:
  // The common end of the five single steps, which differ only in the percentage. Identifier and
  // time arrive as finished text, so nothing should shorten or format them again here.
  static void ReportProgress(int percent, Text sid, Text time, bool isfirst);
  static void ReportCount(Text name, int count);
  static void ReportMagnitude(Text name, int count);
};

/// Blanks out the punctuation that analytics values may not hold.
std::string ReplaceSpicaleString(std::string_view text);

}  // namespace devava
