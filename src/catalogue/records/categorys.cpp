/*
 * Loads a category's cover, merges newer records into it and defines the sort orders. `GetImage`
 * is a single pass, and `GetImageUntilGet` runs a routine that repeats it. Callbacks may ask again
 * from inside an attempt, and `isAttempting` and `mCoroutine_UntilGet` together keep such nested
 * requests in order. A download takes its address from the client's `mCategoryInfoList`, so it can
 * start only once that holds the tag.
 */
#include "catalogue/records/categorys.h"

#include <algorithm>
#include <utility>

#include "app/coroutine_manger.h"
#include "app/debug_my.h"
#include "catalogue/client/httpdata.h"
#include "store/devava_database.h"

namespace devava {
namespace {

/// The seconds to wait after each attempt at the cover.
constexpr double kWaits[] = {5, 5, 5, 5, 1};

}  // namespace

int OneCategory::CompareTo(const OneCategory& other) const {
  // Comparing avoids the overflow that a subtraction could have. Scores 5 and 3 give 0 - 1 = -1,
  // so the 5 comes first.
  return (PuzzleScoreInCategory < other.PuzzleScoreInCategory) - (PuzzleScoreInCategory > other.PuzzleScoreInCategory);
}

void Categorys::GetImage(bool canByNet, ImageCallback callback) {
  if (HaveImage_ByCache()) return callback(GetNetDateType::AlreadyHave);

  categoryTexture = DevavaDatabase::Instance().ReadCateoryImage(std::to_string(categoryNetid));
  if (categoryTexture || !httpdata::IsNetwork()) return callback(GetNetDateType::None);
  if (!canByNet) return callback(GetNetDateType::Error);

  DeBug_My::Log("Categorys DyncGetHttpImage   {}", categoryNetid);
  DyncGetHttpImage(std::move(callback));
}

void Categorys::DyncGetHttpImage(ImageCallback callback) {
  auto& client = httpdata::Instance();
  const auto tag = client.mCategoryInfoList.find(categoryNetid);
  if (tag == client.mCategoryInfoList.end()) return;

  const std::string& url = tag->second.image_url;
  DeBug_My::Log("tmpnetid:{}   image_url:{}", categoryNetid, url);
  CoroutineManger::Start(
      client.DownloadTypeIconTexture("Categorys DyncGetHttpImage", url, shared_from_this(), std::move(callback)));
}

void Categorys::GetImageUntilGet(bool canByNet, ImageCallback callback) {
  if (HaveImage_ByCache()) return callback(GetNetDateType::AlreadyHave);

  const auto self = shared_from_this();  // The callback may drop every other reference.
  // The member is emptied before the start, so a running handle found in it afterwards can only
  // come from a nested request.
  std::exchange(mCoroutine_UntilGet, {}).Stop();
  const RoutineHandle started =
      CoroutineManger::Start(this, GetImageOneTime_ByCoroutine(canByNet, std::move(callback)));
  // The first attempt has run by now, and its callback may have asked again. The later request wins.
  if (mCoroutine_UntilGet.IsRunning()) {
    started.Stop();
  } else {
    mCoroutine_UntilGet = started;
  }
}

Routine Categorys::GetImageOneTime_ByCoroutine(bool canByNet, ImageCallback callback) {
  // Started by the callback of a failed attempt: trying again at once could recurse without end.
  if (isAttempting) co_await NextFrame();

  const Handle<Categorys> self = this;
  // Attempts begin at about 0, 5, 10, 15 and 20 s. A cover that arrives during one of the 5 s
  // waits is reported as `AlreadyHave` by the next attempt.
  for (const double wait : kWaits) {
    isAttempting = true;
    GetImage(canByNet, callback);
    // After the first attempt no caller holds a reference for this routine, so the callback may
    // have destroyed the category. Test this before touching a member.
    if (!self) co_return;
    isAttempting = false;
    if (HaveImage_ByCache()) co_return;
    co_await Seconds(wait);
  }
}

bool Categorys::Holds(std::string_view puzzleSid) const {
  return std::ranges::find(oneCategorys, puzzleSid, &OneCategory::PuzzleSid) != oneCategorys.end();
}

void Categorys::CopyItem(const Categorys& other) {
  categoryNetid = other.categoryNetid;
  categoryName = other.categoryName;
  categoryRank = other.categoryRank;
  // `Fill` builds records without a cover, so a plain copy would drop one that is already loaded.
  if (other.categoryTexture) categoryTexture = other.categoryTexture;
  if (!other.categoryTextureData.empty()) categoryTextureData = other.categoryTextureData;
  if (!other.oneCategorys.empty()) oneCategorys = other.oneCategorys;
}

int Categorys::CompareTo(const Categorys& other) const {
  // The signs are the reverse of those in `OneCategory`: ranks 2 and 7 give 0 - 1 = -1, so the 2
  // comes first.
  return (categoryRank > other.categoryRank) - (categoryRank < other.categoryRank);
}

}  // namespace devava
