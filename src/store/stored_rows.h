#pragma once

#include <cstdint>
#include <string>

// The rows of the store's ledgers and unlock tables. Times are texts in the form of `GameTimes::GetTime`; a column
// that holds NULL reads as 0 or the empty text.

namespace devava {

/// The sums over a ledger's rows.
struct LedgerTotals {
  /// Of the positive changes.
  int64_t gained = 0;
  /// Of the negative changes, so never above 0.
  int64_t spent = 0;

  int64_t Balance() const { return gained + spent; }
};

/// One change of the coins.
struct AllCoinData {
  int Change = 0;
  /// The reason.
  std::string Todo;
  std::string Time;
  /// A detail, such as the id of the picture that was bought.
  std::string Tag;
};

/// One change of a tool's stock.
struct UseToolData {
  enum class ToolName_E { Tip, Preview, TurnTable, Max };

  std::string ToolName;
  int ChangeCount = 0;
  std::string ChangeTime;
  std::string Source;
};

/// One change of a festival's chips.
struct UseChipsData {
  enum class ChipsName_E { ChunJiJieRi_Chip, Max };

  std::string ChipsName;
  int ChangeCount = 0;
  std::string ChangeTime;
  std::string Source;
};

/// One spin of the wheel, or one claim of its chest.
struct TurnTableData {
  std::string Time;
  /// Spins so far, over all days.
  int NowTurnCount = 0;
  /// 1 for a free spin.
  int NowTurnFreeTodayCount = 0;
  /// 1 for a spin paid for with an ad.
  int NowTurnADFreeTodayCount = 0;
  /// Chests claimed so far, over all days.
  int NowBounsCount = 0;
};

/// The rewarded ads of one day.
struct EveryDaySeeADData {
  int DataID = 0;
  std::string LastSeeADTime;
  int DaySeeCount = 0;
};

/// The wins and bonus chests of one day.
struct WinRewardData {
  int DataID = 0;
  std::string LastTime;
  int Today_WinCount = 0;
  int Today_BonusCount = 0;
};

/// A picture that was bought.
struct UnLockPuzzleData {
  std::string UnLockDataPuzzleName;
  std::string Cost;
};

/// A picture won on the wheel.
struct RewardPuzzle {
  std::string PuzzleSid;
  std::string UnLockTime;
  std::string Source;
  /// "True" or "False".
  std::string IsNew;
};

/// A picture won in a festival.
struct ActivityRewardPuzzle {
  std::string PuzzleSid;
  std::string UnLockTime;
  std::string CatrgorysName;
  int CatrgorysNetID = 0;
  std::string Source;
  /// "True" or "False".
  std::string IsNew;
};

/// The unlock state of one background style.
struct BGStyleData_DB {
  /// The row's number; writes ignore it.
  int DataID = 0;
  int StyleID = 0;
  std::string NeedAD;
  std::string NeedReadPoint;
  std::string NeedCollect;
  std::string AlreadyUnLock;
};

/// The last reply to one catalogue request.
struct CacheNetJson {
  /// The group's or tag's id, in decimal.
  std::string Netid;
  std::string Value;
  std::string Version;
  /// "True" until the player has opened the category, then "False".
  std::string IsUpdate;
  /// Of the reply as it was received.
  std::string MD5;
};

}  // namespace devava
