#pragma once

namespace devava {

/// The reasons that the rows of the coin ledger carry, and the sources of the tool, chip and reward-picture ledgers.
/// They are stored as they stand, and analytics and the new-player check read them back: spell none anywhere else.
namespace reasons {
inline constexpr char kNewPlayer[] = "NewPlayer";
inline constexpr char kEarnFreeCoins[] = "EarnFreeCoins";
inline constexpr char kADBuyPuzzle[] = "ADBuyPuzzle";
inline constexpr char kNoADBuyPuzzle[] = "NoADBuyPuzzle";
inline constexpr char kWin_NoAD[] = "Win_NoAD";
inline constexpr char kWin_AD[] = "Win_AD";
inline constexpr char kWin_NoAD_OneStep[] = "Win_NoAD_OneStep";
inline constexpr char kWin_AD_OneStep[] = "Win_AD_OneStep";
inline constexpr char kNoADBuyTip[] = "NoADBuyTip";
inline constexpr char kADBuyTip[] = "ADBuyTip";
inline constexpr char kNoADBuyPreview[] = "NoADBuyPreview";
inline constexpr char kADBuyPreview[] = "ADBuyPreview";
// Coins from the wheel, its chest and the win chest; then hints and previews from the same three.
inline constexpr char kTurbtableCoin[] = "TurbtableCoin";
inline constexpr char kTurbtableBounsCoin[] = "TurbtableBounsCoin";
inline constexpr char kWinBounsCoin[] = "WinBounsCoin";
inline constexpr char kTurbtable[] = "Turbtable";
inline constexpr char kTurbtableBouns[] = "TurbtableBouns";
inline constexpr char kWinBouns[] = "WinBouns";
// A tool pack bought in the shop, with or without the ad.
inline constexpr char kADbuy[] = "ADbuy";
inline constexpr char kNoADbuy[] = "noADbuy";
/// A tool used on the board, or chips spent on the collection's theme.
inline constexpr char kUserUse[] = "UserUse";
/// The chips that the last chest of the Spring Festival tops up to the full collection.
inline constexpr char kChunJiJieRi_Gift_5[] = "ChunJiJieRi_Gift_5";
// Festival reward pictures, by festival.
inline constexpr char kChunJiJieRi_Heng_Activity[] = "ChunJiJieRi_Heng_Activity";
inline constexpr char kActivity_QingRenJie_2022[] = "Activity_QingRenJie_2022";
inline constexpr char kActivity_ShengDan_2021[] = "Activity_ShengDan_2021";
/// What the developer page's buttons grant.
inline constexpr char kTest[] = "Test";
}  // namespace reasons

}  // namespace devava
