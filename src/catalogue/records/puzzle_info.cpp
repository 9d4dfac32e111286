/*
 * Loads, holds and frees the textures of one picture and merges newer records into it.
 * `GetImageOneTime` is a single pass through field, database and download; `GetImageUntilGet`
 * makes one pass at once and leaves the rest to a routine. The download addresses come from the
 * client's raw record, found by `PuzzleSid`. The handles of the download and of the retries are
 * kept so that `ClearImage` can stop both before it frees a texture.
 */
#include "catalogue/records/puzzle_info.h"

#include <algorithm>
#include <utility>

#include "app/coroutine_manger.h"
#include "catalogue/client/httpdata.h"
#include "catalogue/client/retry.h"
#include "engine/core/strings.h"
#include "store/devava_database.h"

namespace devava {
namespace {

using enum PuzzleImageType;

constexpr double kFirstRetrySeconds = 0.5;
// These come on top of the immediate attempt in `GetImageUntilGet`, so one request makes up to
// four.
constexpr int kRetries = 3;
/// 2 to 6 s after the first retry, 3 to 7 after the second, 5 to 9 after the third.
constexpr Backoff kRetryWaits{.first = 1, .growth = 2, .jitterFrom = 1, .jitterTo = 5};

/// Null for a value that is no image.
Texture PuzzleInfo::*FieldOf(PuzzleImageType type) {
  switch (type) {
    case Thumbnail: return &PuzzleInfo::thumbnail;
    // Both sizes share one field, so loading one replaces the other, and only the height tells
    // which is held.
    case PuzzleImage_1024:
    case PuzzleImage_2048: return &PuzzleInfo::puzzleImage;
    case BGImage: return &PuzzleInfo::bgImage;
    case OriginalImage: return &PuzzleInfo::originalImage;
    default: return nullptr;
  }
}

size_t UrlIndex(PuzzleImageType type) { return type == PuzzleImage_2048 ? 2 : type == PuzzleImage_1024 ? 1 : 0; }

}  // namespace

void PuzzleInfo::GetImageOneTime(std::string scene, ImageType type, bool canByNet, ImageCallback callback) {
  // This also returns for a type without a field, so `FieldOf` cannot give null below.
  if (HaveImage_ByCache(type)) return callback(GetNetDateType::AlreadyHave, shared_from_this());

  // The old texture is let go, not freed: a widget may still be showing it.
  Texture& image = this->*FieldOf(type);
  image = DevavaDatabase::Instance().ReadImage(PuzzleSid, type);

  auto outcome = GetNetDateType::None;
  if (type == BGImage || type == OriginalImage) {
    // These two types are never downloaded; the puzzle image stands in for them. The outcome stays
    // `None` even when a texture was found, so the callback has to look at the field.
    if (!image) image = puzzleImage;
  } else if (HaveImage_ByCache(type)) {
    outcome = GetNetDateType::AlreadyHave;
  } else if (!httpdata::IsNetwork()) {
    outcome = GetNetDateType::Error;
  } else if (canByNet || type != Thumbnail) {
    // `canByNet` holds back thumbnails only. From here on, the callback is left to the download.
    return DyncGetHttpImage(std::move(scene), type, std::move(callback));
  }
  callback(outcome, shared_from_this());
}

void PuzzleInfo::DyncGetHttpImage(std::string scene, ImageType type, ImageCallback callback) {
  const auto self = shared_from_this();
  auto& client = httpdata::Instance();
  const themes* item = client.GetOnePuzzleInfoByName(PuzzleSid);
  if (!item) {
    // A later attempt finds the item, once its reply has arrived.
    CoroutineManger::Start(client.GetOneImageData("DyncGetHttpImage", PuzzleSid));
  } else if (const size_t index = UrlIndex(type); index < item->preview_image_urls.size()) {
    mCoroutine_GetImage = CoroutineManger::Start(
        client.DownloadTexture(std::move(scene), self, type, item->preview_image_urls[index], item, callback));
  }
}

void PuzzleInfo::GetImageUntilGet(std::string scene, ImageType type, bool canByNet, ImageCallback callback) {
  const auto self = shared_from_this();  // The callback may drop every other reference.
  if (HaveImage_ByCache(type)) return callback(GetNetDateType::AlreadyHave, self);

  // A callback that asks again has just seen this attempt fail, and repeating it could recurse without end.
  if (attempting != type) {
    // The outer value is put back afterwards because requests can nest across types. If a
    // `Thumbnail` callback asks for `PuzzleImage_1024`, the mark returns to `Thumbnail`, and a
    // further `Thumbnail` request is still recognised as a repeat.
    const auto outer = std::exchange(attempting, type);
    // With false, a thumbnail is looked for in memory and the database only, and its download
    // waits for the routine. The larger pictures may start downloading right away.
    GetImageOneTime(scene, type, false, callback);
    attempting = outer;
    if (HaveImage_ByCache(type)) return;
  }
  // One handle serves all types, so a request for one type ends the retries for another. It also
  // ends a routine that the callback above has just started.
  mCoroutine_UntilGet.Stop();
  mCoroutine_UntilGet =
      CoroutineManger::Start(this, GetImageOneTime_ByCoroutine(std::move(scene), type, canByNet, std::move(callback)));
}

Routine PuzzleInfo::GetImageOneTime_ByCoroutine(std::string scene, ImageType type, bool canByNet,
                                                ImageCallback callback) {
  co_await Seconds(kFirstRetrySeconds);
  co_await RetryWithBackoff(
      kRetryWaits,
      [this, scene = std::move(scene), type, canByNet, callback = std::move(callback)] {
        const Handle<PuzzleInfo> self = this;
        GetImageOneTime(scene, type, canByNet, callback);
        // The callback may have destroyed the puzzle, so the handle is tested before any member is
        // read. True ends the retries in either case.
        return !self || HaveImage_ByCache(type);
      },
      kRetries);
}

void PuzzleInfo::StopGetImage() {
  std::exchange(mCoroutine_GetImage, {}).Stop();
  std::exchange(mCoroutine_UntilGet, {}).Stop();
}

void PuzzleInfo::ClearImage(ImageType type) {
  const auto self = shared_from_this();  // The download may hold the last reference.
  // Stopping comes first, so that a running download cannot fill the field again once it is
  // cleared. It ends the work for every type, not just this one.
  StopGetImage();
  // Clearing either puzzle size frees whichever of the two is held.
  if (const auto field = FieldOf(type)) std::exchange(this->*field, {}).Free();
}

bool PuzzleInfo::HaveImage_ByCache(ImageType type) const {
  // The height must match exactly: while a 2048-pixel picture is held, a request for 1024 counts
  // as missing.
  if (type == PuzzleImage_1024) return puzzleImage.Height() == 1024;
  if (type == PuzzleImage_2048) return puzzleImage.Height() == 2048;
  const auto field = FieldOf(type);
  return !field || this->*field;
}

bool PuzzleInfo::HaveImage_ByDataBase(ImageType type) const {
  return DevavaDatabase::Instance().HaveImage(PuzzleSid, type);
}

void PuzzleInfo::CopyItem(const PuzzleInfo& other) {
  HomeOrder = other.HomeOrder;
  LowDiff = other.LowDiff;
  BasePrice = other.BasePrice;
  ADPrice = other.ADPrice;
  // `PuzzleImage_2048` is left out because it shares its field with `PuzzleImage_1024`.
  for (const ImageType type : {Thumbnail, PuzzleImage_1024, BGImage, OriginalImage}) {
    // A record fresh from `ToPuzzle` has no textures, and copying its empty ones would drop those
    // already loaded.
    if (const Texture& image = other.*FieldOf(type)) this->*FieldOf(type) = image;
  }
  if (!other.Activitys.empty()) Activitys = other.Activitys;
  if (!other.Tags.empty()) Tags = other.Tags;
  if (!other.InCateoriesOrder.empty()) InCateoriesOrder = other.InCateoriesOrder;
}

int PuzzleInfo::CompareTo(const PuzzleInfo& other) const {
  // The higher order sorts first: 9 against 4 gives 0 - 1 = -1.
  return (HomeOrder < other.HomeOrder) - (HomeOrder > other.HomeOrder);
}

void PuzzleInfo::SetActivitys(std::string_view marks) {
  // Marks are appended without a test for duplicates, so a second call with the same text adds
  // them again.
  std::ranges::move(strings::Split(strings::Trim(marks), ','), std::back_inserter(Activitys));
}

void PuzzleInfo::SetNetTags(std::string_view commaSeparated) {
  SetNetTags(strings::Split(strings::Trim(commaSeparated), ','));
}

void PuzzleInfo::SetNetTags(const std::vector<std::string>& tags) {
  for (const auto& tag : tags) {
    // Tags keep the order of first arrival: {"3"} with "3,5" added becomes {"3", "5"}.
    if (std::ranges::find(Tags, tag) == Tags.end()) Tags.push_back(tag);
  }
}

std::string PuzzleInfo::getMemory() const { return fmt::format("0x{:X}", reinterpret_cast<uintptr_t>(this)); }

}  // namespace devava
