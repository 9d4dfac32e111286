// The current game, the catalogue with its indexes, and the home feed.

#include "model/game_configuration.h"

#include <algorithm>
#include <numeric>

#include "app/debug_my.h"
#include "catalogue/client/httpdata.h"
#include "catalogue/convert/http_data_tool.h"
#include "engine/core/random.h"
#include "engine/core/strings.h"
#include "model/catalogue_model.h"
#include "store/devava_database.h"

namespace devava {
namespace {

// Tells a client without any group data from one that merely lacks a certain group. The look-ups
// fall back to all categories in the first case only.
bool NoGroupIsLoaded() { return httpdata::Instance().mGroupData.empty(); }

bool Lists(const std::vector<int>* tagIds, const CategorysPtr& category) {
  return tagIds && category && std::ranges::count(*tagIds, category->categoryNetid) > 0;
}

// Returns a copy and never inserts, unlike the map's own operator[]. A missing key gives a default
// value: null for a shared pointer, an empty list for a vector.
template <class Map>
typename Map::mapped_type ValueOrEmpty(const Map& map, const typename Map::key_type& key) {
  const auto found = map.find(key);
  return found == map.end() ? typename Map::mapped_type() : found->second;
}

// The projection reads the name through each pointer, so the list must hold no null entry. With
// duplicate names the first one wins.
HomePuzzleInfoPtr FindEntry(const HomePuzzleInfoList& entries, std::string_view sid) {
  const auto found = std::ranges::find(entries, sid, &HomePuzzleInfo::puzzleName);
  return found == entries.end() ? nullptr : *found;
}

// Stable, so records that compare as equal keep the order they had before.
template <class Record>
void Sort(std::vector<std::shared_ptr<Record>>& records) {
  std::ranges::stable_sort(records, [](const auto& a, const auto& b) { return a->CompareTo(*b) < 0; });
}

}  // namespace

GameConfiguration::GameConfiguration() { InstallGameCatalogueModel(*this); }

// Null clears only the saved game: the picture id, mode, piece count and the other settings keep
// their last values.
void GameConfiguration::SetNowPlayGameInfo(BuildingPuzzleInfoPtr game) {
  nowOneMapInfo = game;
  if (!game) return;
  chooseMapname = game->puzzleName;
  gameMode = game->gameMode;
  gameReferrer = game->gameReferrer;
  piecesCount = game->piecesCount;
  piecesShape = game->piecesShape;
  isRotation = game->isRoutation;
}

void GameConfiguration::AddEveryPuzzleInfos(const PuzzleInfoList& pictures, bool useNew) {
  // The keys are views into the records' own ids. They survive the growth of everyPuzzleInfo,
  // because that moves the shared pointers and not the records.
  std::unordered_map<std::string_view, PuzzleInfo*> known;
  for (const auto& picture : everyPuzzleInfo) known.emplace(picture->PuzzleSid, picture.get());
  for (const auto& picture : pictures) {
    // Adds the id and tests for it in one step, so an id that comes twice in the same batch is
    // appended once. With ids A and B known and A, C, C arriving, only the first C is appended;
    // with useNew, A and the second C are copied into the records already there.
    const auto [entry, isNew] = known.emplace(picture->PuzzleSid, picture.get());
    if (isNew) {
      everyPuzzleInfo.push_back(picture);
    } else if (useNew) {
      // Copies into the existing record instead of swapping the pointer, so holders of that record
      // see the new data.
      entry->second->CopyItem(*picture);
    }
  }
}

void GameConfiguration::AddEveryPuzzleInfos_NewThread(const PuzzleInfoList& pictures, bool useNew) {
  const std::scoped_lock lock(AddEveryPuzzleInfos_object);
  AddEveryPuzzleInfos(pictures, useNew);
}

void GameConfiguration::ReplaceEveryPuzzleInfos(PuzzleInfoList pictures) {
  everyPuzzleInfo = std::move(pictures);
  RefreshCacheEveryPuzzle_dict();
}

void GameConfiguration::GetEveryPuzzleInfo(Action done) {
  AddEveryPuzzleInfos(HttpDataTool::Instance().CacheTransformNetToLocal_EveryPuzzleInfo, true);
  // Sorting comes before indexing because the ordered map keeps the order of insertion, so a walk
  // over the index follows the sorted list.
  Sort(everyPuzzleInfo);
  RefreshCacheEveryPuzzle_dict();
  done();
}

void GameConfiguration::RefreshCacheEveryPuzzle_dict() {
  CacheEveryPuzzle_dict.clear();
  // emplace leaves an existing key alone, so of two pictures with one id the index gives the
  // first.
  for (const auto& picture : everyPuzzleInfo) CacheEveryPuzzle_dict.emplace(picture->PuzzleSid, picture);
}

void GameConfiguration::AddCategoriesInfos(const CategorysList& arrived, bool useNew) {
  // Merging the list into itself would add nothing, so this returns early, without rebuilding the
  // caches.
  if (&arrived == &categories) return;
  for (const auto& category : arrived) {
    const auto known = std::ranges::find(categories, category->categoryNetid, &Categorys::categoryNetid);
    if (known == categories.end()) {
      categories.push_back(category);
    } else if (useNew) {
      (*known)->CopyItem(*category);
    }
  }
  RefreshCategoryCaches();
}

void GameConfiguration::ReplaceCategoriesInfos(CategorysList arrived) {
  categories = std::move(arrived);
  RefreshCategoryCaches();
}

// Must run after each change to the list of categories, since the look-ups by id, festival and day
// read these caches and not the list.
void GameConfiguration::RefreshCategoryCaches() {
  RefreshCacheActivity_dict();
  CacheCategorys_dict.clear();
  for (const auto& category : categories) CacheCategorys_dict.emplace(category->categoryNetid, category);
  RefreshCacheCategorys_Daily_List();
}

// Takes the tags from the client's groups and the records from the categories, so both must be in
// place. A group that arrives later shows up only at the next rebuild; until then its festival has
// an empty list.
void GameConfiguration::RefreshCacheActivity_dict() {
  CacheActivity_dict.clear();
  for (const int groupId : httpdata::Instance().ActivityGids) {
    if (NoGroupIsLoaded()) DeBug_My::Log("hgroup.Count：{}", 0);
    const auto* tagIds = TagsOfExpectedGroup(groupId);
    if (tagIds && tagIds->empty()) DeBug_My::Log("hgroup[{}].category.Count == 0", groupId);
    CacheActivity_dict[groupId] = RankedCategories(tagIds);
  }
}

// Appends without clearing, so a second call on the same category repeats its entries. A tag
// without a list of items leaves the category as it was.
void GameConfiguration::addoneCategorys(Categorys& category) {
  const auto& client = httpdata::Instance();
  const auto names = ValueOrEmpty(client.mCategoryInfoList, category.categoryNetid).thems;
  if (!names) return;
  for (int i = 0; i < std::ssize(*names); ++i) {
    // The index is the position in the tag's list. An item the client does not know still gets an
    // entry, with an empty name, so the later indexes do not shift.
    category.oneCategorys.push_back({category.categoryName, ValueOrEmpty(client.mImageItems, (*names)[i]).name, i});
  }
}

const std::vector<int>* GameConfiguration::TagsOfGroup(int groupId) {
  const auto& groups = httpdata::Instance().mGroupData;
  const auto group = groups.find(groupId);
  // Points into the client's own record, so use it at once and do not keep it while the groups may
  // be reloaded.
  return group == groups.end() ? nullptr : &group->second.category;
}

const std::vector<int>* GameConfiguration::TagsOfExpectedGroup(int groupId) {
  const auto* tagIds = TagsOfGroup(groupId);
  // Logs only when other groups are present; with none loaded, a missing group is the normal
  // state.
  if (!tagIds && !NoGroupIsLoaded()) DeBug_My::Log("!hgroup.ContainsKey({})", groupId);
  return tagIds;
}

CategorysList GameConfiguration::RankedCategories(const std::vector<int>* tagIds) const {
  CategorysList ranked;
  if (!tagIds) return ranked;
  // Walks the tags and not the categories, so those of equal rank stay in the order of the tags. A
  // tag without a category adds nothing.
  for (const int tagId : *tagIds) {
    std::ranges::copy_if(categories, std::back_inserter(ranked),
                         [tagId](const auto& category) { return category->categoryNetid == tagId; });
  }
  Sort(ranked);
  return ranked;
}

PuzzleInfoPtr GameConfiguration::GetOnePuzzleInfo(const std::string& sid) const {
  return ValueOrEmpty(CacheEveryPuzzle_dict, sid);
}

CategorysPtr GameConfiguration::GetOneCategorie(int netId) const { return ValueOrEmpty(CacheCategorys_dict, netId); }

CategorysPtr GameConfiguration::GetOneCategorie(std::string_view netId) const {
  return GetOneCategorie(strings::Parse<int>(netId).value_or(0));
}

CategorysList GameConfiguration::GetCategories() const {
  if (NoGroupIsLoaded()) return categories;
  CategorysList listed;
  if (const auto* tagIds = TagsOfGroup(httpdata::Instance().CateoirGid)) {
    // Keeps the order of the tag ids and skips those without a category. If other groups are
    // loaded but this one is not, the list is empty.
    for (const int tagId : *tagIds) {
      if (auto category = GetOneCategorie(tagId)) listed.push_back(std::move(category));
    }
  }
  return listed;
}

CategorysList GameConfiguration::GetNormalCategorys_All() const {
  return NoGroupIsLoaded() ? categories : RankedCategories(TagsOfExpectedGroup(httpdata::Instance().CateoirGid));
}

CategorysList GameConfiguration::GetSelectionCategorys_All() const {
  return NoGroupIsLoaded() ? categories : RankedCategories(TagsOfGroup(httpdata::Instance().SelectionGid));
}

bool GameConfiguration::IsNormalCategorys(const CategorysPtr& category) const {
  return Lists(TagsOfExpectedGroup(httpdata::Instance().CateoirGid), category);
}

bool GameConfiguration::IsSelectionCategorys(const CategorysPtr& category) const {
  return Lists(TagsOfGroup(httpdata::Instance().SelectionGid), category);
}

// Searches from the back, so if the list holds the tag twice the later record wins, whereas the
// index by net id keeps the earlier one.
CategorysPtr GameConfiguration::GetMysteriousCategory() const {
  const auto last = std::ranges::find(categories.rbegin(), categories.rend(), httpdata::Instance().MysteriousTagID,
                                      &Categorys::categoryNetid);
  return last == categories.rend() ? nullptr : *last;
}

// Answers from the cache of the last category rebuild, not from the client's present groups.
CategorysList GameConfiguration::GetActivityCategorys_All(int groupId) const {
  return ValueOrEmpty(CacheActivity_dict, groupId);
}

tsl::ordered_map<int, CategorysList> GameConfiguration::GetAllActivityCategory() const {
  tsl::ordered_map<int, CategorysList> festivals;
  for (const int groupId : httpdata::Instance().ActivityGids) festivals[groupId] = GetActivityCategorys_All(groupId);
  return festivals;
}

// Reads the converter's own table of tag ids, while the neighbouring look-ups go to the client's
// groups.
std::vector<int> GameConfiguration::GetTagsIdByGroup(int groupId) const {
  return ValueOrEmpty(HttpDataTool::Instance().TagIDGroup, groupId);
}

std::vector<int> GameConfiguration::GetActivityRewardTagID() const {
  const auto* tagIds = TagsOfGroup(httpdata::Instance().ActivityRewardGid);
  return tagIds ? *tagIds : std::vector<int>();
}

void GameConfiguration::ReSortHomePuzzleInfo() {
  showHomePuzzleInfos.clear();
  // Both progress lists are reloaded before homeOrder runs, so an ordering that looks at them sees
  // the stored state.
  GetBuildingPuzzleInfo();
  GetFinishPuzzleInfo();
  // A feed that cannot be ordered stays empty until the next re-sort.
  try {
    showHomePuzzleInfos = homeOrder ? homeOrder() : ValueOrEmpty(homePuzzleInfos, httpdata::Instance().HomeMain_Tagid);
  } catch (const std::exception& error) {
    DeBug_My::LogError("ReSortHomePuzzleInfo: the home feed could not be ordered: {}", error.what());
  }
}

const std::vector<std::shared_ptr<BannerData>>& GameConfiguration::GetBannerData() {
  httpdata::Instance();
  // The caller gets a reference to the member, so banners that the converter adds later appear
  // through it too.
  bannerDatas = {};
  return bannerDatas;
}

// Searches tag by tag, so a picture listed under several tags gives the entry of the first tag
// that has it.
HomePuzzleInfoPtr GameConfiguration::GetOneHomePuzzleInfo(std::string_view sid) const {
  for (const auto& [tagId, entries] : homePuzzleInfos) {
    if (auto entry = FindEntry(entries, sid)) return entry;
  }
  return nullptr;
}

void GameConfiguration::GetHomePuzzleInfo(PushHomeOrder& day, const std::vector<std::string>& names) const {
  // The old entries go first, so the names must be the caller's own strings and not views or
  // references into this list.
  day.Homelist.clear();
  for (const std::string& name : names) {
    const HomePuzzleInfoPtr entry = GetOneHomePuzzleInfo(name);
    day.Homelist.push_back(entry ? entry : std::make_shared<HomePuzzleInfo>(HomePuzzleInfo{name}));
  }
}

std::vector<PushHomeOrder> GameConfiguration::ReadHomeOrderPushes() const {
  std::vector<PushHomeOrder> days = DevavaDatabase::Instance().ReadHomeOrderTable_AlreadyPush_Byasc();
  for (PushHomeOrder& day : days) {
    // The names are copied out beforehand because GetHomePuzzleInfo empties the very list they
    // come from. The stored entries are then replaced by the feed's, in the same order.
    std::vector<std::string> names;
    for (const HomePuzzleInfoPtr& entry : day.Homelist) names.push_back(entry->puzzleName);
    GetHomePuzzleInfo(day, names);
  }
  return days;
}

bool GameConfiguration::IsPushedOut_HomeOrder(std::string_view sid, const std::vector<PushHomeOrder>& days) {
  return std::ranges::any_of(days, [sid](const auto& day) { return FindEntry(day.Homelist, sid) != nullptr; });
}

// Reflects the last run of homeOrder, which fills this list; before that it is false for any
// picture.
bool GameConfiguration::IsNewPuzzlePushedOut_HomeOrder(std::string_view sid) const {
  return FindEntry(PushOutHomePuzzleInfos_Today, sid) != nullptr;
}

std::vector<int> GameConfiguration::Self_AddArray(int count) {
  // A negative count is raised to 0 and gives an empty list; a count of 4 starts as 0, 1, 2, 3
  // before the shuffle.
  std::vector<int> numbers(std::max(count, 0));
  std::iota(numbers.begin(), numbers.end(), 0);
  ShuffleArray(numbers);
  return numbers;
}

void GameConfiguration::ShuffleArray(std::span<int> numbers) {
  const int count = std::ssize(numbers);
  // Swaps each position with one drawn from the part not yet settled, itself included, so every
  // number stays in the list exactly once.
  for (int i = 0; i < count; ++i) std::swap(numbers[i], numbers[Random::Int(i, count)]);
}

}  // namespace devava
