#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "catalogue/client/server_ids.h"
#include "catalogue/records/categorys.h"
#include "catalogue/records/festival_window.h"
#include "catalogue/records/puzzle_info.h"
#include "config/pieces_count.h"
#include "engine/core/singleton.h"

namespace devava {

/// How a festival counts its progress and picks its next puzzle. The four festivals differ only in these.
struct FestivalRules {
  /// The festival's server group.
  int ServerIds::*groupId = nullptr;
  FestivalWindow window;
  enum class Progress {
    /// The position of the stage being played; no finish counts, never complete.
    Stage,
    /// The leading run of finished groups, an empty group counting as finished.
    LeadingEmptyFinished,
    /// The leading run of finished groups, empty groups skipped.
    LeadingEmptySkipped,
  } progress = Progress::Stage;
  /// Prefers, in a random order, a puzzle that is not in progress; else takes the first candidate in list order.
  bool shuffledRecommendation = false;
};

/// One festival's answers, all derived at the call from the cached groups and the player's finished and in-progress
/// records. Nothing is stored.
class FestivalData {
 public:
  explicit FestivalData(FestivalRules rules) : rules(rules) {}
  virtual ~FestivalData() = default;

  /// Open on today's local date, in any year.
  virtual bool GetNowIs_Open() const;
  virtual bool GetIsActivityPuzzle(std::string_view sid) const;
  /// A festival puzzle to play after `puzzleInfo`, not one of `notName`; null when the first group with an unfinished
  /// puzzle has none to offer.
  virtual PuzzleInfoPtr GetOneReCommand(const PuzzleInfoPtr& puzzleInfo, const std::vector<std::string>& notName) const;
  virtual bool AllFinish() const;
  /// Reports the completion; a later win that finds it complete reports it again.
  virtual void ActivityFinish() const;
  /// The finished groups of the two-result form; Halloween's is 0.
  virtual int Finish_Info() const;
  virtual void Finish_Info(int& finishGroups, int& finishPuzzles) const;
  /// The position of the group with that server id, written as text; -1 for none or a text that is no id.
  virtual int GetOneIndexCategorys(std::string_view wentToHomePageScene_Three) const;

  /// The festival's groups in order; empty while its server group was never received.
  CategorysList Groups() const;
  /// The festival's server group id, as the catalogue client names it now.
  virtual int GroupId() const;

 private:
  FestivalRules rules;
};

/// Base of the four festivals' data, each made once on first use: `WanShengJie_2021_Data::Instance()`.
template <class T>
class JieRiData_Base : public Singleton<T>, public FestivalData {
 protected:
  explicit JieRiData_Base(FestivalRules rules) : FestivalData(rules) {}
};

/// Halloween: never open.
class WanShengJie_2021_Data : public JieRiData_Base<WanShengJie_2021_Data> {
 public:
  WanShengJie_2021_Data();
};

/// Christmas: never open.
class ShengDanJie_2021_Data : public JieRiData_Base<ShengDanJie_2021_Data> {
 public:
  ShengDanJie_2021_Data();
};

/// Valentine's Day: 1 to 28 February.
class QingRenJie_2022_Data : public JieRiData_Base<QingRenJie_2022_Data> {
 public:
  QingRenJie_2022_Data();
};

/// The Spring Festival, 11 to 31 March, with its chips: 120 of them unlock background theme 7.
class ChunJiJieRi_2022_Data : public JieRiData_Base<ChunJiJieRi_2022_Data> {
 public:
  ChunJiJieRi_2022_Data();

  /// The group id that the catalogue client named when this festival's data was made.
  int GroupId() const override { return ActivityGid; }
  /// Chips paid for a win of that size; rotation changes nothing.
  static int GetWinChipBase(PiecesCount count, bool isRoutation);
  int GetNowChip() const;
  /// Appends a ledger row (negative spends) and answers the new balance.
  int AddChip(int count, std::string_view source) const;
  /// Adds the `gift` of chips, spends `price` of them on the theme and unlocks it: all of it, or nothing. Answers
  /// whether it was written.
  bool BuyTheme(int themeId, int price, int gift = 0) const;
  bool NowChipFull() const { return GetNowChip() >= AllPieceCount; }
  /// Theme `CollectBGID` is stored as unlocked.
  bool NowChipUnLock() const;
  /// Whether a win of this puzzle pays chips: a festival puzzle, the collection neither full nor cashed in, and the
  /// player in the collection group. The dates are not asked.
  bool NeedShowChip_FullAndLock(std::string_view sid) const;

  int ActivityGid = 0;
  int AllPieceCount = 120;
  int CollectBGID = 7;
};

}  // namespace devava
