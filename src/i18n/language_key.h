/*
 * Declares the text keys as string constants, so that a misspelt key in code fails to compile,
 * where a misspelt literal would only find no text. A constant made by DEVAVA_TEXT_KEY has its own
 * name as its value: Home_Setting_Help holds "Home_Setting_Help". Renaming one therefore changes
 * the key that is looked up, and a table without the new key gives the caller's default wording.
 */
#pragma once

#include <string_view>

/// The text keys that code passes to look-ups. Layouts name theirs directly.
namespace devava::LanguageKey {

// The # operator turns the name into the literal, so the two cannot drift apart. The macro is
// undefined after the list and does not reach the files that include this header.
#define DEVAVA_TEXT_KEY(name) inline constexpr std::string_view name = #name

DEVAVA_TEXT_KEY(LoadingSmall_Connection);
DEVAVA_TEXT_KEY(FirstPage_Privacy_Title);
DEVAVA_TEXT_KEY(FirstPage_Privacy_Accept);
DEVAVA_TEXT_KEY(FirstPage_Privacy_Content);
// Look-ups compare keys exactly, capitals included, so a change of spelling has to be made here
// and in each language table together.
DEVAVA_TEXT_KEY(NewPlayer_Title_WelComeToDevava);
DEVAVA_TEXT_KEY(NewPlayer_Skip_Button);
DEVAVA_TEXT_KEY(NewPlayer_Congratulations);
DEVAVA_TEXT_KEY(NewPlayer_Tip_TryToFinish);
DEVAVA_TEXT_KEY(NewPlayer_Tip_DragToMove);
DEVAVA_TEXT_KEY(NewPlayer_Finish_Title);
DEVAVA_TEXT_KEY(NewPlayer_Finish_Content);
DEVAVA_TEXT_KEY(NewPlayer_Finish_Button);
DEVAVA_TEXT_KEY(Home_All_BottomButton_Gallery);
DEVAVA_TEXT_KEY(Home_All_BottomButton_Categories);
DEVAVA_TEXT_KEY(Home_All_BottomButton_MyPuzzles);
DEVAVA_TEXT_KEY(Home_Gallery_Title);
DEVAVA_TEXT_KEY(Home_Gallery_Suspension_UnFinished);
DEVAVA_TEXT_KEY(Home_Gallery_Suspension_Play);
DEVAVA_TEXT_KEY(Home_Categories_Title);
DEVAVA_TEXT_KEY(Home_MyPuzzles_Title);
DEVAVA_TEXT_KEY(Home_MyPuzzles_Inprogress);
DEVAVA_TEXT_KEY(Home_MyPuzzles_Completed);
DEVAVA_TEXT_KEY(Home_MyPuzzles_NoPuzzle_BackGround);
DEVAVA_TEXT_KEY(Home_MyPuzzles_NoPuzzle_Button);
DEVAVA_TEXT_KEY(Home_Continue_Title);
DEVAVA_TEXT_KEY(Home_Continue_Progress_Text);
DEVAVA_TEXT_KEY(Home_Continue_Pieces_Text);
DEVAVA_TEXT_KEY(Home_Continue_Continue);
DEVAVA_TEXT_KEY(Home_Continue_Restart);
DEVAVA_TEXT_KEY(Home_SelectionDifficulty_Title);
DEVAVA_TEXT_KEY(Home_SelectionDifficulty_Item_Pieces);
DEVAVA_TEXT_KEY(Home_SelectionDifficulty_Rotation);
DEVAVA_TEXT_KEY(Home_SelectionDifficulty_Start);
DEVAVA_TEXT_KEY(Home_Setting_Sound);
DEVAVA_TEXT_KEY(Home_Setting_Help);
DEVAVA_TEXT_KEY(Home_Setting_About);
DEVAVA_TEXT_KEY(Home_Setting_Feedback);
DEVAVA_TEXT_KEY(Home_About_PrivacyPolicy);
DEVAVA_TEXT_KEY(Home_About_TermsOfService);
DEVAVA_TEXT_KEY(Game_NoticeText_ShowIsEdge);
DEVAVA_TEXT_KEY(Game_NoticeText_ShowIsNoEdge);
DEVAVA_TEXT_KEY(Game_NoticeText_ShowNoRoutation);
DEVAVA_TEXT_KEY(Game_Setting_Sound);
DEVAVA_TEXT_KEY(Game_FirstRotate);
DEVAVA_TEXT_KEY(Game_Finish_ChooseNext);
DEVAVA_TEXT_KEY(Game_Finish_WinString1);
DEVAVA_TEXT_KEY(Game_Finish_WinString2);
DEVAVA_TEXT_KEY(Game_Finish_WinString3);
DEVAVA_TEXT_KEY(Game_Finish_WinString4);
DEVAVA_TEXT_KEY(Game_Finish_WinString5);
DEVAVA_TEXT_KEY(EarnFreeCoin_Net_Fail_TryAgain);
DEVAVA_TEXT_KEY(EarnFreeCoin_NotEnoughCoins);
DEVAVA_TEXT_KEY(EarnFreeCoin_GetReward_CanGetCoins);
// Only the prefix sets this key apart from EarnFreeCoin_Net_Fail_TryAgain; as two keys, they can
// have different wordings.
DEVAVA_TEXT_KEY(Unlock_Net_Fail_TryAgain);
DEVAVA_TEXT_KEY(Unlock_NotEnough_Coins);
DEVAVA_TEXT_KEY(Game_Rreward_NetError_AD);
DEVAVA_TEXT_KEY(Game_Rreward_NotEnough_Coins);
DEVAVA_TEXT_KEY(Home_NotNet_Retry_Loading);
DEVAVA_TEXT_KEY(Home_NotNet_Retry_Content);
DEVAVA_TEXT_KEY(TurnTable_NotNet_Retry_Content);
DEVAVA_TEXT_KEY(TurnTable_Spin_Spin);
DEVAVA_TEXT_KEY(Banner_Daily_Play);
DEVAVA_TEXT_KEY(Banner_Daily_More);
DEVAVA_TEXT_KEY(Banner_Puzzles_Free);
DEVAVA_TEXT_KEY(JieRi_Play_Btn);
DEVAVA_TEXT_KEY(JieRi_PlayPrevious_Btn);
DEVAVA_TEXT_KEY(JieRi_UnLockOne_Des);
DEVAVA_TEXT_KEY(Achievement_ComingSoon);

#undef DEVAVA_TEXT_KEY

// Here the name and the key differ, so the macro cannot make these two. The table needs an entry
// for the string on the right, and the constant can be renamed without touching the tables.
inline constexpr std::string_view Game_NoticeText_ShowADNoticeError = "Game_ADNoticeText_NetworkerrorPleasetrylater";
inline constexpr std::string_view AutoPopup_WanShengJie_2021 = "End_In_Days";

}  // namespace devava::LanguageKey
