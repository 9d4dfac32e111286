// Pictures that were bought or won, the marks on what is new, and the background styles.

#include <algorithm>

#include "analytics/analytic.h"
#include "app/debug_my.h"
#include "catalogue/client/httpdata.h"
#include "config/design_tables.h"
#include "config/player_configuration.h"
#include "engine/core/strings.h"
#include "model/game_configuration.h"
#include "store/devava_database.h"

namespace devava {
namespace {

DevavaDatabase& Store() { return DevavaDatabase::Instance(); }

// Flags are stored as text; blanks around them and letter case don't matter. " True" counts as
// true, while "1" and an empty flag count as false.
bool IsTrue(std::string_view flag) { return strings::ToLower(strings::Trim(flag)) == "true"; }

bool IsWon(const std::vector<RewardPuzzle>& won, const OneCategory& entry) {
  return std::ranges::count(won, entry.PuzzleSid, &RewardPuzzle::PuzzleSid) > 0;
}

/// Whether the reply of one of those tags carries that mark, or there are no tags. The wheel's category has marks of
/// its own.
bool AnyTagIsMarked(const std::vector<int>* tagIds, bool isNew) {
  if (!tagIds || tagIds->empty()) return true;
  const int wheelTagId = httpdata::Instance().WheelRewardTagID;
  // With tags but no matching reply the result is false for either mark. So the two public queries
  // below aren't opposites: one tag marked new and another marked seen make both true.
  return std::ranges::any_of(Store().GetNetDataIsUpDate(NetTable::CateiorNetData), [&](const CacheNetJson& reply) {
    // Replies carry their tag as text in Netid, so ids are compared as strings.
    const auto isItsTag = [&](int tagId) { return tagId != wheelTagId && std::to_string(tagId) == reply.Netid; };
    return IsTrue(reply.IsUpdate) == isNew && std::ranges::any_of(*tagIds, isItsTag);
  });
}

/// The light and the dark style, which every player has always had.
bool IsBasicStyle(int styleId) { return styleId == 1 || styleId == 2; }

}  // namespace

// Reads the store on every call. The reference is to a member that the next call overwrites, so
// copy the list if it must outlive that.
const std::vector<UnLockPuzzleData>& GameConfiguration::GetUnLockData() {
  unLockPuzzleInfos = Store().GetUnLockData();
  return unLockPuzzleInfos;
}

// Leaves unLockPuzzleInfos as it was; the new purchase shows up with the next GetUnLockData.
void GameConfiguration::SetUnLockData(std::string_view sid, std::string_view cost) { Store().SetUnLockData(sid, cost); }

void GameConfiguration::SetRewardPuzzleData_Wheel(std::string_view sid, std::string_view source) {
  Store().SetRewardPuzzle(sid, source);
  // Counted after the write, so the reported number includes this picture.
  Analytic::Property_UnLockReward_Count(std::ssize(GetRewardPuzzleData()));
}

std::vector<RewardPuzzle> GameConfiguration::GetRewardPuzzleData() const { return Store().GetRewardPuzzle(); }

void GameConfiguration::SetActivityRewardPuzzleData_Activity(std::string_view sid, std::string_view categoryName,
                                                             int categoryNetId, std::string_view source) {
  Store().SetActivityRewardPuzzle(sid, categoryName, categoryNetId, source);
}

std::vector<ActivityRewardPuzzle> GameConfiguration::GetActivityRewardPuzzleData() const {
  return Store().GetActivityRewardPuzzle();
}

// Never null: an unknown tag gives an empty category. The result is a new object, so removing the
// pictures not yet won leaves the catalogue's category intact.
CategorysPtr GameConfiguration::GetWheelRewardHaveCategorysr(int tagId) const {
  auto owned = std::make_shared<Categorys>();
  if (const auto category = GetOneCategorie(tagId)) owned->CopyItem(*category);
  // Read once before filtering, so the store isn't queried again for each entry.
  const auto won = GetRewardPuzzleData();
  std::erase_if(owned->oneCategorys, [&](const OneCategory& entry) { return !IsWon(won, entry); });
  return owned;
}

CategorysPtr GameConfiguration::GetAllRewardHaveCategorys() const {
  auto owned = GetWheelRewardHaveCategorysr(httpdata::Instance().WheelRewardTagID);
  // Activity rewards follow the wheel's pictures, unfiltered, since each stored row is itself a
  // win. Appending is fine here because the category was made for this call.
  for (const auto& row : GetActivityRewardPuzzleData())
    owned->oneCategorys.push_back({row.CatrgorysName, row.PuzzleSid});
  return owned;
}

// An empty optional means that the wheel's category isn't known yet; an empty list means that
// every prize has been won. Callers must tell the two apart.
std::optional<std::vector<std::string>> GameConfiguration::GetWheelRewardNoHaveCategorys() const {
  const auto prizes = GetOneCategorie(httpdata::Instance().WheelRewardTagID);
  if (!prizes) return std::nullopt;
  const auto won = GetRewardPuzzleData();
  std::vector<std::string> left;
  for (const OneCategory& entry : prizes->oneCategorys) {
    if (!IsWon(won, entry)) left.push_back(entry.PuzzleSid);
  }
  // The catalogue's order is turned round: prizes a, b, c with b already won come back as c, a.
  std::ranges::reverse(left);
  return left;
}

// `index` counts from 0 in the category's own order. An unknown category and a tag that is no
// activity reward give an empty name silently; a bad index is logged as well.
std::string GameConfiguration::GetActivityRewardPuzzleName(int categoryNetId, int index) const {
  const auto category = GetOneCategorie(categoryNetId);
  if (!category || std::ranges::count(GetActivityRewardTagID(), categoryNetId) == 0) return {};
  if (index >= 0 && index < std::ssize(category->oneCategorys)) return category->oneCategorys[index].PuzzleSid;
  DeBug_My::LogError("GetActivityRewardPuzzleName category {} has no picture {}", categoryNetId, index);
  return {};
}

bool GameConfiguration::GetHaveNewRewardPuzzle() const {
  return std::ranges::any_of(GetRewardPuzzleData(), IsTrue, &RewardPuzzle::IsNew) ||
         std::ranges::any_of(GetActivityRewardPuzzleData(), IsTrue, &ActivityRewardPuzzle::IsNew);
}

void GameConfiguration::CateiorRewardDataIsClick() { Store().SetUpDataRewardDataIsClick(); }

// A category without a stored reply counts as new, so the mark shows until a reply is stored and
// its flag says otherwise.
bool GameConfiguration::CateiorNetDataIsNew(const Categorys& category) const {
  const auto replies = Store().GetNetDataIsUpDate(NetTable::CateiorNetData);
  const auto reply = std::ranges::find(replies, std::to_string(category.categoryNetid), &CacheNetJson::Netid);
  return reply == replies.end() || IsTrue(reply->IsUpdate);
}

void GameConfiguration::CateiorNetDataIsClick(const CategorysPtr& category) {
  if (category) Store().SetNetData_IsClick(NetTable::CateiorNetData, std::to_string(category->categoryNetid));
}

bool GameConfiguration::CateiorNetDataHaveOneFalse_Category() const {
  return AnyTagIsMarked(TagsOfGroup(httpdata::Instance().CateoirGid), false);
}

bool GameConfiguration::CateiorNetDataHaveOneNew_Category() const {
  return AnyTagIsMarked(TagsOfGroup(httpdata::Instance().CateoirGid), true);
}

// Rebuilds styleDatas from the table, so pointers handed out earlier stay valid but no longer
// belong to the current list. The list itself is returned as a copy.
BGStyleDataList GameConfiguration::GetStyleData() {
  styleDatas.clear();
  for (const BGModel& row : BGModelMgr::Instance().GetAllModel()) {
    styleDatas.push_back(std::make_shared<BGStyleData>(row));
  }
  return styleDatas;
}

// Fills the list on first use. An unknown id falls back to the first style, so the result is null
// only if the table has no rows; don't use it to test whether a style exists.
BGStyleDataPtr GameConfiguration::GetStyleData_OneStyle(std::string_view styleId) {
  if (styleDatas.empty()) GetStyleData();
  for (const auto& style : styleDatas) {
    if (std::to_string(style->StyleID) == styleId) return style;
  }
  return styleDatas.empty() ? nullptr : styleDatas.front();
}

// Adds a stored row for each style of the table that has none, so a second run changes nothing and
// styles already unlocked keep their state.
void GameConfiguration::CheckStyleData() {
  const auto stored = GetStyleDataDict_DB();
  auto& redPoint = PlayerConfiguration::Instance().GameSettingShowRedPoint;
  for (const auto& style : GetStyleData()) {
    if (stored.contains(style->StyleID)) continue;
    // Basic styles start without a red point: style 1 is stored with "0", style 5 with "1". The
    // arguments are mostly strings, so swapping two of them would still compile.
    InsertStyleData_DB(style->StyleID, style->NeedAD, IsBasicStyle(style->StyleID) ? "0" : "1", style->NeedCollect,
                       style->AlreadyUnLock);
    // A new style that needs no collecting also lights the red point of the settings, apart from
    // the mark in its own row.
    if (style->NeedCollect == "0") {
      redPoint.Set(1);
      DeBug_My::Log("CheckStyleData readpoint{}", redPoint.Get());
    }
  }
}

tsl::ordered_map<int, BGStyleData_DB> GameConfiguration::GetStyleDataDict_DB() const {
  return Store().GetStyleDataDict_DB();
}

void GameConfiguration::InsertStyleData_DB(int styleId, std::string needAD, std::string redPoint,
                                           std::string needCollect, std::string unlocked) {
  Store().InsertStyleData_DB({.DataID = -1,
                              .StyleID = styleId,
                              .NeedAD = std::move(needAD),
                              .NeedReadPoint = std::move(redPoint),
                              .NeedCollect = std::move(needCollect),
                              .AlreadyUnLock = std::move(unlocked)});
}

void GameConfiguration::UpDataStyleData_DB(int styleId, std::string needAD, std::string redPoint,
                                           std::string unlocked) {
  Store().UpDataStyleData_DB({.StyleID = styleId,
                              .NeedAD = std::move(needAD),
                              .NeedReadPoint = std::move(redPoint),
                              .AlreadyUnLock = std::move(unlocked)});
}

// Stores the style as unlocked and no longer needing an ad. `themeRedPoint` marks this style's
// row, while `settingRedPoint` replaces the value of the settings' red point rather than adding to
// it.
void GameConfiguration::UnLockStyle(int styleId, int settingRedPoint, bool themeRedPoint) {
  UpDataStyleData_DB(styleId, "0", themeRedPoint ? "1" : "0", "1");
  PlayerConfiguration::Instance().GameSettingShowRedPoint.Set(settingRedPoint);
  DeBug_My::Log("bgunlock readpoint{}", settingRedPoint);
  Analytic::Game_Theme_UnLock(styleId);
}

}  // namespace devava
