#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <tsl/ordered_map.h>

#include "catalogue/client/get_net_date_type.h"
#include "engine/core/callback.h"
#include "engine/core/date_time.h"
#include "engine/core/routine.h"
#include "engine/render/texture.h"
#include "store/image_types.h"

namespace devava {

class PuzzleInfo;
using PuzzleInfoPtr = std::shared_ptr<PuzzleInfo>;
using PuzzleInfoList = std::vector<PuzzleInfoPtr>;

/// One picture of the catalogue; always made with `std::make_shared`. It loads its own images: from memory, then the
/// picture cache, then the server. A screen that showed one frees it with `ClearImage`.
///
///     puzzle->GetImageUntilGet("Gallery", PuzzleInfo::ImageType::Thumbnail, true,
///                              {this, [this](GetNetDateType, PuzzleInfoPtr loaded) { Show(loaded->thumbnail); }});
class PuzzleInfo : public Tracked, public std::enable_shared_from_this<PuzzleInfo> {
 public:
  using ImageType = PuzzleImageType;
  using ImageCallback = Callback<GetNetDateType, PuzzleInfoPtr>;

  /// One attempt; `scene` names the caller in the log. Without a download the callback runs before this returns. It
  /// does not run at all when the client has no address for the picture. The large pictures are downloaded whatever
  /// `canByNet` says.
  void GetImageOneTime(std::string scene, ImageType type, bool canByNet, ImageCallback callback = {});
  /// One attempt now and up to three more over the next seconds, each of which reports. It replaces the retries of
  /// an earlier call.
  void GetImageUntilGet(std::string scene, ImageType type, bool canByNet, ImageCallback callback = {});
  /// The retries of `GetImageUntilGet`.
  Routine GetImageOneTime_ByCoroutine(std::string scene, ImageType type, bool canByNet, ImageCallback callback);
  /// Stops the retries and the last download.
  void StopGetImage();
  /// Stops loading and frees the image, for every widget that shows it too.
  void ClearImage(ImageType type);

  /// Whether the image is in memory.
  bool HaveImage_ByCache(ImageType type) const;
  /// Whether the image is in the picture cache.
  bool HaveImage_ByDataBase(ImageType type) const;

  /// Takes over the prices and orders of a newer record, and whichever of its images and lists it has.
  void CopyItem(const PuzzleInfo& other);
  /// Negative when this sorts first: the higher `HomeOrder` does.
  int CompareTo(const PuzzleInfo& other) const;

  /// Appends the parts of a comma-separated text.
  void SetActivitys(std::string_view marks);
  /// Appends the tags that are not there yet.
  void SetNetTags(std::string_view commaSeparated);
  void SetNetTags(const std::vector<std::string>& tags);
  /// This record's address, for debugging.
  std::string getMemory() const;

  /// The picture's id.
  std::string PuzzleSid;
  Texture thumbnail;
  /// The 1024 or the 2048 picture; its height tells which.
  Texture puzzleImage;
  Texture bgImage;
  Texture originalImage;
  /// Its position in the main tag of the home feed.
  int HomeOrder = -1;
  /// Coins to unlock it; 0 when it is free.
  int BasePrice = 0;
  /// Coins to unlock it together with an ad.
  int ADPrice = 0;
  /// The fewest pieces that it is offered in; -1 for no limit.
  int LowDiff = -1;
  DateTime ShowDay_Min;
  DateTime ShowDay_Max{9999, 12, 31, 23, 59, 59};
  std::vector<std::string> Activitys;
  /// Its position in each category, by tag id as text.
  tsl::ordered_map<std::string, int> InCateoriesOrder;
  std::vector<std::string> Tags;

 private:
  void DyncGetHttpImage(std::string scene, ImageType type, ImageCallback callback);

  RoutineHandle mCoroutine_UntilGet;
  RoutineHandle mCoroutine_GetImage;
  /// The image whose first attempt is reporting right now.
  std::optional<ImageType> attempting;
};

}  // namespace devava
