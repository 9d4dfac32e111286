#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>

#include "catalogue/client/cool_down_table.h"
#include "catalogue/client/get_net_date_type.h"
#include "catalogue/client/server_ids.h"
#include "catalogue/convert/raw_records.h"
#include "catalogue/records/banner_data.h"
#include "catalogue/records/categorys.h"
#include "catalogue/records/puzzle_info.h"
#include "engine/core/callback.h"
#include "engine/core/routine.h"
#include "engine/core/singleton.h"

namespace devava {

/// The client of the catalogue server, and the keeper of its ids and raw records.
///
/// Requests are signed, throttled by key and never retried. They run on the app-wide routine host, so they outlive the
/// screen that asked. A good reply goes to the reply cache and into the game model before the callback hears of it.
/// Callbacks are optional, and `scene` is a free label for the log.
class httpdata : public Singleton<httpdata>, public ServerIds {
 public:
  using Outcome = Callback<GetNetDateType>;

  /// The `type` of every tag and item request.
  static constexpr int TypeId = 100;
  /// The category that the catalogue screens leave out of their lists.
  static constexpr std::string_view HomeString = "Home";

  httpdata();

  /// Chooses the base URL and the ids of the production server, which is the default, or of the test server.
  void SetAdomin(bool isProduction);
  static bool IsNetwork();

  /// Asks for a group's tags, and then for the items of each. `done` runs once if the group is loaded already, cooling
  /// down or fails, and otherwise once for every tag requested, which for an empty group is never.
  void Getgroupids(std::string scene, int gid, Outcome done = {});
  /// Asks for a tag's items on behalf of a group.
  void GetImageData(std::string scene, int tagid, int groupid, Outcome done = {});
  /// Asks for one item by name. The caller starts the routine.
  Routine GetOneImageData(std::string scene, std::string itemname, Outcome done = {});
  /// Compares the device's clock with the server's, and sets `IsSureTime`.
  void GetTimeData(std::string scene, Outcome done = {});

  /// Each downloads a picture into the picture cache and into its record. The caller starts the routine. Without an
  /// item or a banner nothing happens.
  Routine DownloadTexture(std::string scene, PuzzleInfoPtr puzzle, PuzzleInfo::ImageType type, std::string url,
                          const themes* item, PuzzleInfo::ImageCallback done = {});
  Routine DownloadBannerTexture(std::string scene, std::shared_ptr<BannerData> banner,
                                BannerData::BannerImageTypeData size, std::string url, BannerData::Loaded done = {});
  Routine DownloadTypeIconTexture(std::string scene, std::string url, CategorysPtr category, Outcome done = {});

  /// The id of the first loaded group that lists the tag, or -1.
  int GetGroupNameByCategory(int tagId) const;
  /// Null for an unknown item.
  const themes* GetOnePuzzleInfoByName(const std::string& name) const;
  const themes* GetOnePuzzleInfoById(std::string_view id) const;
  /// -1 for an unknown name.
  int GetCategoryInfoIdByName(std::string_view name) const;
  /// The name of the first tag that holds the item, or the empty text.
  std::string GetGroupNameByitem(std::string_view itemName) const;
  /// -1 for an unknown tag.
  int GetItemCountByTagId(int tagId) const;
  bool AlreadyHaveCategory(std::string_view name) const { return GetCategoryInfoIdByName(name) != -1; }
  bool AlreadyHaveGid(int gid) const { return mGroupData.contains(gid); }
  /// The number of tag replies accepted in this run.
  int GetResultcount() const { return std::ssize(TagHaveDownLoad); }

  bool IsProductNet = true;
  /// The base URL, without a trailing slash.
  std::string NowAdomin;
  /// Whether the device's clock is within 10 seconds of the server's; nothing until it has been checked.
  std::optional<bool> IsSureTime;

  /// Filled by replies and, at start, from the reply cache.
  GroupRecords mGroupData;
  TagRecords mCategoryInfoList;
  ItemRecords mImageItems;

 private:
  Routine Getgroupids_do(std::string scene, int gid, Outcome done);
  void GetThemsBytagid(const std::string& scene, int groupid, const Outcome& done);
  Routine GetImageData_do(std::string scene, int tagid, int groupid, Outcome done);
  Routine GetGetTimeData_do(std::string scene, Outcome done);
  Routine MergeTagOf(int groupid);
  Routine MergePictures();

  /// The groups and tags that have arrived in this run, and are not asked for again.
  std::unordered_set<int> GroupHaveDownLoad;
  std::unordered_set<int> TagHaveDownLoad;

  CoolDownTable Group_Download_Josn;
  CoolDownTable Tag_Download_Josn;
  CoolDownTable OnePuzzle_DownloadJson;
  CoolDownTable Puzzle_DownloadTexture;
  CoolDownTable Banner_DownloadTexture;
  CoolDownTable Category_DownloadTexture;
  CoolDownTable TimeData_CoolDown;
};

}  // namespace devava
