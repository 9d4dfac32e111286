/*
 * Sets up the catalogue client's gates, switches it between servers and searches the records it
 * holds. Searches by a record's key go straight to the map, and the others walk through it until
 * the first match. A miss gives -1, null or an empty text.
 */
#include "catalogue/client/httpdata.h"

#include "engine/net/http.h"
#include "platform/app_settings.h"

namespace devava {

// Members are built in the order of their declaration, so Puzzle_DownloadTexture exists by the
// time Category_DownloadTexture copies it. The copy shares the log texts but has records of its
// own, so a cover and a puzzle picture do not hold each other up.
httpdata::httpdata()
    : Group_Download_Josn("Group {0} NotOverErrorTime :{1}",
                          "{0} {1} Group SeterrorTime_GroupDownloadJosn Set error Time"),
      Tag_Download_Josn("Tag {0} NotOverErrorTime :{1}", "{0} {1} Tag SeterrorTime_GroupDownloadJosn Set error Time"),
      OnePuzzle_DownloadJson("OnePuzzle {0} NotOverErrorTime :{1}",
                             "{0} {1} OnePuzzle SeterrorTime_GroupDownloadJosn Set error Time"),
      Puzzle_DownloadTexture("PuzzlePicture {0} NotOverErrorTime :{1}",
                             "{0} {1} PuzzlePicture SeterrorTime_GroupDownloadJosn Set error Time"),
      Banner_DownloadTexture("Banner {0} NotOverErrorTime :{1}",
                             "{0} {1} Banner SeterrorTime_GroupDownloadJosn Set error Time"),
      // Covers are logged as puzzle pictures are.
      Category_DownloadTexture(Puzzle_DownloadTexture),
      TimeData_CoolDown("OverTimeData_CoolDown  NotOverErrorTime :{1}",
                        "{0}  PuzzlePicture SeterrorTime_TimeData Set error Time") {
  SetAdomin(true);
}

void httpdata::SetAdomin(bool isProduction) {
  IsProductNet = isProduction;
  // An earlier clock check was made against the server chosen before, so it no longer counts.
  IsSureTime.reset();
  // Assigns the ServerIds base alone, which swaps the ids and leaves the loaded records as they
  // are.
  static_cast<ServerIds&>(*this) = isProduction ? kProductionIds : kTestIds;
  NowAdomin = platform::AppSettings::Get(isProduction ? "catalogue_url" : "catalogue_test_url");
  while (NowAdomin.ends_with('/')) NowAdomin.pop_back();
}

bool httpdata::IsNetwork() { return Http::Instance().IsReachable(); }

int httpdata::GetGroupNameByCategory(int tagId) const {
  for (const auto& [id, group] : mGroupData) {
    // Any order but -1 counts as listed, including 0.
    if (group.GetOrderByid(tagId) != -1) return id;
  }
  return -1;
}

// The pointer leads into mImageItems, so it is good only while that item stays there.
const themes* httpdata::GetOnePuzzleInfoByName(const std::string& name) const {
  const auto item = mImageItems.find(name);
  return item == mImageItems.end() ? nullptr : &item->second;
}

const themes* httpdata::GetOnePuzzleInfoById(std::string_view id) const {
  // The map is keyed by name, so finding an id means walking through it.
  for (const auto& [name, item] : mImageItems) {
    if (item.id == id) return &item;
  }
  return nullptr;
}

int httpdata::GetCategoryInfoIdByName(std::string_view name) const {
  for (const auto& [id, tag] : mCategoryInfoList) {
    if (tag.name == name) return id;
  }
  return -1;
}

std::string httpdata::GetGroupNameByitem(std::string_view itemName) const {
  for (const auto& [id, tag] : mCategoryInfoList) {
    if (auto name = tag.GetGroupName(itemName); !name.empty()) return name;
  }
  return "";
}

int httpdata::GetItemCountByTagId(int tagId) const {
  const auto tag = mCategoryInfoList.find(tagId);
  if (tag == mCategoryInfoList.end()) return -1;
  // A known tag without an item list counts as 0, which keeps it distinct from an unknown one.
  return tag->second.thems ? std::ssize(*tag->second.thems) : 0;
}

}  // namespace devava
