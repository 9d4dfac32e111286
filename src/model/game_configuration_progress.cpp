// The games in progress and finished, and the status of one picture.

#include <algorithm>

#include "catalogue/client/httpdata.h"
#include "model/game_configuration.h"
#include "store/devava_database.h"

namespace devava {
namespace {

// Returns the first match, which is the latest record as long as the list was sorted by the
// loaders below. Null if there is none.
template <class Record>
std::shared_ptr<Record> FirstOf(const std::vector<std::shared_ptr<Record>>& records, std::string_view sid) {
  const auto found = std::ranges::find(records, sid, &Record::puzzleName);
  return found == records.end() ? nullptr : *found;
}

bool AnyHolds(const CategorysList& categories, std::string_view sid) {
  return std::ranges::any_of(categories, [sid](const auto& category) { return category->Holds(sid); });
}

}  // namespace

// Replaces the whole cached list with what the store holds. The sort is part of the contract:
// FirstOf and GetLastOneBuildingPuzzleInfo take the front-most record for the latest.
void GameConfiguration::GetBuildingPuzzleInfo() {
  buildingPuzzleInfo = DevavaDatabase::Instance().GetBuildingPuzzleInformation();
  SortLatestFirst(buildingPuzzleInfo);
}

void GameConfiguration::GetFinishPuzzleInfo() {
  finishPuzzleInfo = DevavaDatabase::Instance().GetFinishPuzzleInformation();
  SortLatestFirst(finishPuzzleInfo);
}

// The list is loaded before the wait, so it is already filled when `done` runs a frame later.
// `done` is called without a test and must be callable.
Routine GameConfiguration::GetBuildingPuzzleInfo(Action done) {
  GetBuildingPuzzleInfo();
  co_await NextFrame();
  done();
}

Routine GameConfiguration::GetFinishPuzzleInfo(Action done) {
  GetFinishPuzzleInfo();
  co_await NextFrame();
  done();
}

// The store is written first and the list then reloaded from it, so cache and order agree with
// what was saved. Each save therefore costs a full read; SaveFinish works alike.
void GameConfiguration::SaveBuilding(const BuildingPuzzleInfo& game) {
  DevavaDatabase::Instance().SetBuildingPuzzleInformation(game);
  GetBuildingPuzzleInfo();
}

void GameConfiguration::SaveFinish(const BuildingPuzzleInfo& game) {
  DevavaDatabase::Instance().SetFinishPuzzleInformation(game);
  GetFinishPuzzleInfo();
}

BuildingPuzzleInfoPtr GameConfiguration::GetOneBuildingPuzzleInfo(std::string_view sid) const {
  return FirstOf(buildingPuzzleInfo, sid);
}

BuildingPuzzleInfoPtr GameConfiguration::GetLastOneBuildingPuzzleInfo() const {
  return buildingPuzzleInfo.empty() ? nullptr : buildingPuzzleInfo.front();
}

FinishPuzzleInfoPtr GameConfiguration::GetOneFinishPuzzleInfo(std::string_view sid) const {
  return FirstOf(finishPuzzleInfo, sid);
}

// With the list sorted latest first, `>=` lets an older win replace a newer one of the same size,
// so among equals the oldest is returned.
FinishPuzzleInfoPtr GameConfiguration::GetOneFinishPuzzleInfo_MaxPiece(std::string_view sid) const {
  FinishPuzzleInfoPtr largest;
  for (const auto& win : finishPuzzleInfo) {
    if (win->puzzleName == sid && (!largest || win->piecesCount >= largest->piecesCount)) largest = win;
  }
  return largest;
}

FinishPuzzleInfoPtr GameConfiguration::GetLastOneFinishPuzzleInfo() const {
  return finishPuzzleInfo.empty() ? nullptr : finishPuzzleInfo.front();
}

// Counted by the store, not from finishPuzzleInfo, so it doesn't depend on the list having been
// loaded.
int GameConfiguration::GetFinishCount(std::string_view sid) const {
  return DevavaDatabase::Instance().GetFinishCount(sid);
}

// Looks through all games rather than asking FirstOf, because the latest game of a picture may
// carry another referrer than the one sought.
bool GameConfiguration::GetOneISBuilding_ByGameReffer(std::string_view sid, GameReferrer referrer) const {
  return std::ranges::any_of(
      buildingPuzzleInfo, [&](const auto& game) { return game->puzzleName == sid && game->gameReferrer == referrer; });
}

// A picture that can't be found counts as not free, so it stays locked unless another condition of
// GetOneIsUnLock holds.
bool GameConfiguration::GetOneIsFree(const std::string& sid) const {
  const auto picture = GetOnePuzzleInfo(sid);
  return picture && picture->BasePrice == 0;
}

// A picture that was started or finished stays open whatever its price. The purchases come last
// because GetUnLockData reads the store again and replaces the cached list, which is also why this
// method isn't const.
bool GameConfiguration::GetOneIsUnLock(const std::string& sid) {
  return GetOneISBuilding(sid) || GetOneIsFinishOver(sid) || GetOneIsFree(sid) ||
         std::ranges::count(GetUnLockData(), sid, &UnLockPuzzleData::UnLockDataPuzzleName) > 0;
}

bool GameConfiguration::GetOneIsSelection(std::string_view sid) const {
  return AnyHolds(GetSelectionCategorys_All(), sid);
}

// Once the category has items, it alone decides; the picture's own tags are consulted only while
// it is missing or empty.
bool GameConfiguration::GetOneIsMysterious(const std::string& sid) const {
  const auto mystery = GetMysteriousCategory();
  if (mystery && !mystery->oneCategorys.empty()) return mystery->Holds(sid);
  // The category's items have not arrived, but a picture of another tag knows its own tags.
  const auto picture = GetOnePuzzleInfo(sid);
  // InCateoriesOrder is keyed by the tag id as text, hence the conversion. An unknown picture
  // gives false.
  return picture && picture->InCateoriesOrder.contains(std::to_string(httpdata::Instance().MysteriousTagID));
}

bool GameConfiguration::GetOneIsActivity_OneActivity(std::string_view sid, int groupId) const {
  return AnyHolds(GetActivityCategorys_All(groupId), sid);
}

// Stops at the first activity group that holds the picture, so later groups aren't looked up.
bool GameConfiguration::GetOneIsActivity_AllActivity(std::string_view sid) const {
  return std::ranges::any_of(httpdata::Instance().ActivityGids,
                             [&](int groupId) { return GetOneIsActivity_OneActivity(sid, groupId); });
}

// Until the wheel's category is known, the answer is false for every picture.
bool GameConfiguration::GetOneIsWheelReward(std::string_view sid) const {
  const auto prizes = GetOneCategorie(httpdata::Instance().WheelRewardTagID);
  return prizes && prizes->Holds(sid);
}

bool GameConfiguration::GetOneIsActivityReward(std::string_view sid) const {
  return AnyHolds(RankedCategories(TagsOfGroup(httpdata::Instance().ActivityRewardGid)), sid);
}

}  // namespace devava
