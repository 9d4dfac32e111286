/*
 * Answers for one festival whether it is open, which pictures belong to it, how far the player has
 * got and what to play next. The methods are shared; each festival's constructor hands over the
 * rules that select its server group, its time window, its way of counting progress and whether
 * recommendations are shuffled. Groups and finished pictures are asked of GameConfiguration on
 * each call, so progress isn't cached here. ChunJiJieRi_2022_Data adds chips, whose balance lives
 * in GameConfiguration's ledger and which pay for a theme.
 */
#include "model/jie_ri_data.h"

#include <algorithm>

#include "analytics/analytic.h"
#include "catalogue/client/httpdata.h"
#include "config/ledger_reasons.h"
#include "config/player_configuration.h"
#include "engine/core/clock.h"
#include "engine/core/strings.h"
#include "model/game_configuration.h"

namespace devava {
namespace {

using enum FestivalRules::Progress;

bool IsFinished(const std::string& sid) { return GameConfiguration::Instance().GetOneIsFinishOver(sid); }

bool HasUnfinished(const Categorys& group) {
  return std::ranges::any_of(group.oneCategorys, [](const OneCategory& entry) { return !IsFinished(entry.PuzzleSid); });
}

}  // namespace

// The rules hold a pointer to a member, not an id, so an id that the server data changes later is
// picked up by the next call.
int FestivalData::GroupId() const { return httpdata::Instance().*rules.groupId; }

CategorysList FestivalData::Groups() const { return GameConfiguration::Instance().GetActivityCategorys_All(GroupId()); }

bool FestivalData::GetNowIs_Open() const { return rules.window.Contains(Clock::Now()); }

bool FestivalData::GetIsActivityPuzzle(std::string_view sid) const {
  return std::ranges::any_of(Groups(), [&](const CategorysPtr& group) { return group->Holds(sid); });
}

// Counts up to and including the first group with an unfinished picture; wins in later groups are
// ignored. With two groups done and two pictures done in the third, Stage gives group 3, the stage
// reached, and the other rules give 2, the groups completed.
void FestivalData::Finish_Info(int& finishGroups, int& finishPuzzles) const {
  finishGroups = finishPuzzles = 0;
  const CategorysList groups = Groups();
  for (int position = 1; position <= std::ssize(groups); ++position) {
    const Categorys& group = *groups[position - 1];
    // An empty group has nothing unfinished, so without this skip it would count as done: a
    // finished group followed by an empty one gives 1 here, but 2 under LeadingEmptyFinished.
    if (rules.progress == LeadingEmptySkipped && group.oneCategorys.empty()) continue;
    if (rules.progress == Stage) finishGroups = position;
    finishPuzzles += std::ranges::count_if(group.oneCategorys, IsFinished, &OneCategory::PuzzleSid);
    if (HasUnfinished(group)) return;
    if (rules.progress != Stage) finishGroups = position;
  }
}

// Under Stage the other overload yields a position rather than a number of finished groups, so 0
// is returned instead.
int FestivalData::Finish_Info() const {
  if (rules.progress == Stage) return 0;
  int finishGroups = 0, finishPuzzles = 0;
  Finish_Info(finishGroups, finishPuzzles);
  return finishGroups;
}

bool FestivalData::AllFinish() const { return rules.progress != Stage && Finish_Info() == std::ssize(Groups()); }

void FestivalData::ActivityFinish() const { Analytic::ActivityComplete(); }

PuzzleInfoPtr FestivalData::GetOneReCommand(const PuzzleInfoPtr& puzzleInfo,
                                            const std::vector<std::string>& notName) const {
  const CategorysList groups = Groups();
  // Only the first unfinished group is considered. If all its open pictures are excluded, the
  // result is null and no later group is tried.
  const auto group = std::ranges::find_if(groups, [](const CategorysPtr& one) { return HasUnfinished(*one); });
  if (group == groups.end()) return nullptr;

  const GameConfiguration& game = GameConfiguration::Instance();
  const std::vector<OneCategory>& entries = (*group)->oneCategorys;
  const auto isCandidate = [&](const std::string& sid) {
    return (!puzzleInfo || sid != puzzleInfo->PuzzleSid) && std::ranges::find(notName, sid) == notName.end() &&
           !IsFinished(sid);
  };
  if (!rules.shuffledRecommendation) {
    const auto first = std::ranges::find_if(entries, isCandidate, &OneCategory::PuzzleSid);
    return first == entries.end() ? nullptr : game.GetOnePuzzleInfo(first->PuzzleSid);
  }
  // The last visited of each kind is kept, so a candidate without a record leaves its kind empty.
  std::optional<PuzzleInfoPtr> fresh, started;
  for (const int index : GameConfiguration::Self_AddArray(static_cast<int>(entries.size()))) {
    const std::string& sid = entries[index].PuzzleSid;
    if (!isCandidate(sid)) continue;
    (game.GetOneISBuilding(sid) ? started : fresh) = game.GetOnePuzzleInfo(sid);
  }
  // A picture not yet begun is preferred to one in progress. The second test matters because
  // `fresh` may hold a null picture, and the started one then gets its turn.
  if (fresh && *fresh) return *fresh;
  return started.value_or(nullptr);
}

// Zero-based position of the group with that id. Text that is no number parses to 0 and, like an
// unknown id or a Stage festival, gives -1.
int FestivalData::GetOneIndexCategorys(std::string_view wentToHomePageScene_Three) const {
  const int id = strings::Parse<int>(wentToHomePageScene_Three).value_or(0);
  if (rules.progress == Stage || id == 0) return -1;
  const CategorysList groups = Groups();
  const auto found = std::ranges::find(groups, id, &Categorys::categoryNetid);
  return found == groups.end() ? -1 : static_cast<int>(found - groups.begin());
}

WanShengJie_2021_Data::WanShengJie_2021_Data()
    : JieRiData_Base({&ServerIds::Activity_WanShengJie_2021_GID, kWanShengJieWindow, Stage, false}) {}

ShengDanJie_2021_Data::ShengDanJie_2021_Data()
    : JieRiData_Base({&ServerIds::Activity_ShengDanJie_2021_GID, kShengDanJieWindow, LeadingEmptyFinished, true}) {}

QingRenJie_2022_Data::QingRenJie_2022_Data()
    : JieRiData_Base({&ServerIds::Activity_QingRenJie_2022_GID, kQingRenJieWindow, LeadingEmptyFinished, true}) {}

// ActivityGid is copied once at construction, whereas GroupId reads the server data anew; create
// this object after the ids have arrived.
ChunJiJieRi_2022_Data::ChunJiJieRi_2022_Data()
    : JieRiData_Base({&ServerIds::Activity_ChunJiJieRi_2022_GID, kChunJiJieRiWindow, LeadingEmptySkipped, true}),
      ActivityGid(httpdata::Instance().Activity_ChunJiJieRi_2022_GID) {}

// The count's numeric value is the index: 0 to 2 earn 6 chips, 4 earns 10, 7 earns 20, and a value
// outside the table earns 0. Rotation makes no difference.
int ChunJiJieRi_2022_Data::GetWinChipBase(PiecesCount count, bool /*isRoutation*/) {
  constexpr int kChips[] = {6, 6, 6, 8, 10, 12, 16, 20};
  const int index = static_cast<int>(count);
  return index >= 0 && index < std::ssize(kChips) ? kChips[index] : 0;
}

int ChunJiJieRi_2022_Data::GetNowChip() const {
  return GameConfiguration::Instance().GetChipsData_Count(GameConfiguration::Chip::ChunJiJieRi_Chip);
}

int ChunJiJieRi_2022_Data::AddChip(int count, std::string_view source) const {
  return GameConfiguration::Instance().SetChipsdata(GameConfiguration::Chip::ChunJiJieRi_Chip, count, source);
}

// All steps run in one transaction, so chips and unlock belong together. `price` is passed as a
// positive number and negated here: 30 chips with a gift of 5 and a price of 20 leave 15. The
// balance isn't compared with the price, so check that beforehand.
bool ChunJiJieRi_2022_Data::BuyTheme(int themeId, int price, int gift) const {
  return GameConfiguration::Instance().InTransaction([&] {
    if (gift > 0) AddChip(gift, reasons::kChunJiJieRi_Gift_5);
    GameConfiguration::Instance().UnLockStyle(themeId, 1, true);
    AddChip(-price, reasons::kUserUse);
  });
}

// "1" is the text that UnLockStyle writes. A style without a stored row counts as locked.
bool ChunJiJieRi_2022_Data::NowChipUnLock() const {
  const auto rows = GameConfiguration::Instance().GetStyleDataDict_DB();
  const auto row = rows.find(CollectBGID);
  return row != rows.end() && row->second.AlreadyUnLock == "1";
}

// Holds while the balance is below AllPieceCount; reaching it exactly already ends it.
bool ChunJiJieRi_2022_Data::NeedShowChip_FullAndLock(std::string_view sid) const {
  return GetIsActivityPuzzle(sid) && GetNowChip() < AllPieceCount && !NowChipUnLock() &&
         PlayerConfiguration::Instance().Game_Collect_Test.Get() == "B";
}

}  // namespace devava
