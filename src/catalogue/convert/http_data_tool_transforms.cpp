// From raw records to the game model's home feed, categories and pictures.

#include <algorithm>
#include <unordered_set>

#include "app/debug_my.h"
#include "catalogue/client/httpdata.h"
#include "catalogue/convert/http_data_tool.h"
#include "engine/core/strings.h"

namespace devava {
namespace {

// The refresh routines below yield to the next frame by these counts, so a large catalogue is
// spread over several frames. With 25 tags the category refresh pauses before the 12th and the
// 23rd.
constexpr int kCategoriesPerFrame = 11;
constexpr int kPicturesPerFrame = 201;

// The span views the tag's own vector, so the tag must outlive it. A tag without items gives an
// empty span, which callers can loop over without a test.
std::span<const std::string> ItemNames(const newcategoryInfo& tag) {
  return tag.thems ? *tag.thems : std::span<const std::string>();
}

void Fill(Categorys& category, const newcategoryInfo& tag) {
  category.categoryNetid = tag.id;
  category.categoryName = tag.name;
  category.categoryRank = tag.rank;
  // A namesake tag may fill a category that already has entries; without this they would pile up.
  category.oneCategorys.clear();
  for (int position = 0; const auto& name : ItemNames(tag))
    category.oneCategorys.push_back({tag.name, name, position++});
}

/// The first tag of the home group, as text; empty when there is none.
std::string HomeTag(const GroupRecords& groups) {
  const auto home = groups.find(httpdata::Instance().HomeGid);
  return home == groups.end() || home->second.category.empty() ? "" : std::to_string(home->second.category.front());
}

PuzzleInfoPtr ToPuzzle(const themes& item, const std::unordered_set<std::string>& knownTags, std::string_view homeTag) {
  auto puzzle = std::make_shared<PuzzleInfo>();
  puzzle->PuzzleSid = item.name;
  puzzle->BasePrice = BannerData::StringFloatToInt(item.Price);
  puzzle->ADPrice = strings::Parse<int>(item.ADPrice).value_or(0);
  puzzle->LowDiff = BannerData::StringFloatToInt(item.GameDiff);
  for (const auto& [tag, position] : item.tags) {
    // Tags without a record are skipped. The home tag's position goes to `HomeOrder` alone: with
    // home tag "7", the tags {"7": 3, "9": 0} give `HomeOrder` 3 and `InCateoriesOrder["9"]` 0.
    if (knownTags.contains(tag)) (tag == homeTag ? puzzle->HomeOrder : puzzle->InCateoriesOrder[tag]) = position;
  }
  return puzzle;
}

}  // namespace

HomePuzzleInfoMap HttpDataTool::TransformNetToLocal_HomePuzzleInfo(const GroupRecords& groups,
                                                                   const TagRecords& tags) const {
  const auto home = groups.find(httpdata::Instance().HomeGid);
  if (home == groups.end()) return {};
  if (home->second.category.empty()) {
    DeBug_My::LogError("TransformNetToLocal_HomePuzzleInfo:_groupinfo[{}].category.Count<=0", home->first);
  }

  HomePuzzleInfoMap feed;
  for (int tagId : home->second.category) {
    // One tag without a record discards the whole feed, including the lists already built.
    if (!tags.contains(tagId)) {
      DeBug_My::LogError("TransformNetToLocal_HomePuzzleInfo:不 _CategoryInfoList.ContainsKey({})", tagId);
      return {};
    }
    HomePuzzleInfoList entries;
    for (int position = 0; const auto& name : ItemNames(tags.at(tagId))) {
      auto& entry = *entries.emplace_back(std::make_shared<HomePuzzleInfo>());
      entry.puzzleName = name;
      entry.puzzleOrder[tagId] = position++;
    }
    feed.emplace(tagId, std::move(entries));
  }
  return feed;
}

Routine HttpDataTool::Refresh_TransformNetToLocal_Categorys(const TagRecords& tags) {
  // The loop runs over several frames, in which the caller's records may change, so it works on a
  // copy.
  const TagRecords snapshot = tags;
  CategorysList categories;
  for (int done = 0; const auto& [id, tag] : snapshot) {
    if (done > 0 && done % kCategoriesPerFrame == 0) co_await NextFrame();
    // Tags with the same name share one category: it keeps its place in the list but takes the id,
    // rank and entries of the later tag.
    const auto namesake = std::ranges::find(categories, tag.name, &Categorys::categoryName);
    Fill(namesake == categories.end() ? *categories.emplace_back(std::make_shared<Categorys>()) : **namesake, tag);
    ++done;
  }
  // The cache is replaced in one step, so readers see the previous list until the new one is
  // complete.
  Cache_TransformNetToLocal_CategorysInfo = std::move(categories);
}

Routine HttpDataTool::Refresh_TransformNetToLocal_EveryPuzzleInfo(const GroupRecords& groups, const TagRecords& tags,
                                                                  const ItemRecords& items) {
  // All that is needed from `groups` and `tags` is worked out before the first pause; after it,
  // only local data is read.
  const std::string homeTag = HomeTag(groups);
  std::unordered_set<std::string> knownTags;
  for (const auto& [id, tag] : tags) knownTags.insert(std::to_string(id));
  const ItemRecords snapshot = items;

  PuzzleInfoList puzzles;
  for (const auto& [name, item] : snapshot) {
    // One puzzle is added per item, so the size serves as the counter: the first pause comes
    // before the 202nd item.
    if (!puzzles.empty() && puzzles.size() % kPicturesPerFrame == 0) co_await NextFrame();
    puzzles.push_back(ToPuzzle(item, knownTags, homeTag));
  }
  CacheTransformNetToLocal_EveryPuzzleInfo = std::move(puzzles);
}

}  // namespace devava
