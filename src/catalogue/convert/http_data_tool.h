#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "catalogue/convert/raw_records.h"
#include "catalogue/records/categorys.h"
#include "catalogue/records/puzzle_info.h"
#include "engine/core/routine.h"
#include "engine/core/singleton.h"
#include "store/home_puzzle_info.h"

namespace devava {

/// Turns the server's replies into raw records, and raw records into the game model's categories, pictures, home feed
/// and banners. The records belong to the caller and must outlive the routines. Failures are logged, never thrown.
class HttpDataTool : public Singleton<HttpDataTool> {
 public:
  /// Stands for the tag in the reply about a single item.
  static constexpr int kNoTag = -1;

  /// Converts a group's reply a frame after reading it. Its tags replace any earlier records, item lists and all.
  Routine ParsingGroupInfo(std::string reply, int groupId, GroupRecords& groups, TagRecords& tags);
  /// Converts a tag's reply a frame after reading it.
  Routine GetNetItemBytags(std::string reply, int tagId, ItemRecords& items, TagRecords& tags);
  /// Feeds every reply of the reply cache through the above, groups first. A reply that cannot be read is logged and
  /// skipped.
  Routine GetAllInformationByCache(GroupRecords& groups, TagRecords& tags, ItemRecords& items);

  /// The two halves of the above, for a caller that must know first whether a reply is of use: its array "tags" or
  /// "themes", if it has one, and the conversion of that array in the next frame.
  static std::optional<nlohmann::ordered_json> ReadList(std::string_view reply, std::string_view key);
  Routine ConvertTagList(nlohmann::ordered_json list, int groupId, GroupRecords& groups, TagRecords& tags);
  Routine ConvertItemList(nlohmann::ordered_json list, int tagId, ItemRecords& items, TagRecords& tags);

  /// Converts a "themes" array at once; `requestedName` is for the log. Throws at the first item that lacks a required
  /// key, keeping those before it.
  void SetItemData(const nlohmann::ordered_json& list, int tagId, ItemRecords& items, TagRecords& tags,
                   std::string_view requestedName = {});
  /// Converts the banner tag's "themes" array into the game model's banners. Throws like `SetItemData`.
  void SetBannerData(const nlohmann::ordered_json& list);

  /// Empty when the home group, or one of its tags, is missing.
  HomePuzzleInfoMap TransformNetToLocal_HomePuzzleInfo(const GroupRecords& groups, const TagRecords& tags) const;

  /// These two spread their work over frames, on a copy of the records taken as they start, and leave their results
  /// in the lists below as they end.
  Routine Refresh_TransformNetToLocal_Categorys(const TagRecords& tags);
  Routine Refresh_TransformNetToLocal_EveryPuzzleInfo(const GroupRecords& groups, const TagRecords& tags,
                                                      const ItemRecords& items);

  CategorysList Cache_TransformNetToLocal_CategorysInfo;
  PuzzleInfoList CacheTransformNetToLocal_EveryPuzzleInfo;
  /// Group id to the tag ids of its last reply.
  std::map<int, std::vector<int>> TagIDGroup;
};

}  // namespace devava
