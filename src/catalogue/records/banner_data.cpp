/*
 * Gets a banner's pictures from the texture fields, then the database, then a download, and
 * reports through `done`. `GetImageOneTime` makes one such pass, and `GetImageUntilGet` repeats it
 * in a routine whose handle is `retry`, so a new request ends the previous one's attempts. These
 * methods hand out `shared_from_this()`, so a shared pointer must own the record.
 */
#include "catalogue/records/banner_data.h"

#include <limits>

#include "app/coroutine_manger.h"
#include "catalogue/client/httpdata.h"
#include "catalogue/client/retry.h"
#include "engine/core/strings.h"
#include "store/devava_database.h"

namespace devava {
namespace {

constexpr int kAttempts = 3;
/// 2 to 6 s after the first try, 3 to 7 after the second, 5 to 9 after the third.
constexpr Backoff kRetryWaits{.first = 1, .growth = 2, .jitterFrom = 1, .jitterTo = 5};

}  // namespace

int BannerData::StringFloatToInt(std::string_view text) {
  // The range is tested after the cut and before the conversion to int, which would be undefined
  // outside it. "3.99" gives 3, "-3.99" gives -3, and "3000000000" gives 0.
  const double number = std::trunc(strings::Parse<double>(text).value_or(0));
  return number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max() ? number : 0;
}

Texture* BannerData::Picture(BannerImageTypeData size) {
  switch (size) {
    case BannerImageTypeData::Small: return &smallTexture;
    case BannerImageTypeData::Mid: return &MidTexture;
    case BannerImageTypeData::Big: return &BigTexture;
    default: return nullptr;
  }
}

std::string BannerData::PictureKey() const { return fmt::format("{}_{}", id, StringFloatToInt(Price)); }

// False for a value that is no size, so such a request ends as `AlreadyHave` and no null pointer
// is followed.
bool BannerData::NeedsPicture(BannerImageTypeData size) { return Picture(size) && !*Picture(size); }

bool BannerData::HaveImage_ByDataBase(BannerImageTypeData size) const {
  return DevavaDatabase::Instance().HaveImage(PictureKey(), size);
}

void BannerData::GetImageOneTime(const std::string& scene, BannerImageTypeData size, bool canByNet, Loaded done) {
  if (NeedsPicture(size)) *Picture(size) = DevavaDatabase::Instance().ReadImage(PictureKey(), size);
  if (!NeedsPicture(size)) return done(GetNetDateType::AlreadyHave, shared_from_this());
  if (!httpdata::IsNetwork()) return done(GetNetDateType::Error, shared_from_this());
  if (size == BannerImageTypeData::Small && !canByNet) return done(GetNetDateType::None, shared_from_this());
  DyncGetHttpImage(scene, size, std::move(done));
}

void BannerData::DyncGetHttpImage(const std::string& scene, BannerImageTypeData size, Loaded done) {
  // A value below `Small` wraps to a huge index, so the one test against the size covers both
  // ends.
  const size_t index = static_cast<int>(size) - static_cast<int>(BannerImageTypeData::Small);
  const std::string url = index < preview_image_urls.size() ? preview_image_urls[index] : "";
  auto& client = httpdata::Instance();
  CoroutineManger::Start(&client, client.DownloadBannerTexture(scene, shared_from_this(), size, url, std::move(done)));
}

void BannerData::GetImageUntilGet(const std::string& scene, BannerImageTypeData size, bool canByNet, Loaded done) {
  if (!NeedsPicture(size)) return done(GetNetDateType::AlreadyHave, shared_from_this());
  retry.Stop();
  retry = CoroutineManger::Start(this, Retry(scene, size, canByNet, std::move(done)));
}

Routine BannerData::Retry(std::string scene, BannerImageTypeData size, bool canByNet, Loaded done) {
  co_await RetryWithBackoff(
      kRetryWaits,
      [this, scene = std::move(scene), size, canByNet, done = std::move(done)] {
        // `done` is passed as a copy because this lambda can run again.
        GetImageOneTime(scene, size, canByNet, done);
        // A download that is still running counts as a miss here; the next attempt looks again.
        return !NeedsPicture(size);
      },
      kAttempts);
}

}  // namespace devava
