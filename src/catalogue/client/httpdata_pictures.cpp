// The downloads of puzzle pictures, banner pictures and category covers.

#include <functional>

#include "analytics/analytic.h"
#include "app/debug_my.h"
#include "catalogue/client/attempt.h"
#include "catalogue/client/httpdata.h"
#include "engine/core/enum_names.h"
#include "engine/render/image_codec.h"
#include "pictures/texture_utility.h"
#include "store/devava_database.h"

namespace devava {
namespace {

constexpr int kCachedJpegQuality = 75;
/// A player is looking at the gap where a puzzle picture belongs, so those go ahead of everything else.
constexpr int kPuzzlePriority = 4;

/// What a failed download reports and logs.
struct FailureTexts {
  using Describe = std::function<std::string(const HttpResponse&)>;

  std::string_view noUrl;
  Describe firstExchange;
  std::string_view firstLogLine;
  Describe secondExchange;
  std::string_view secondLogLine;
};

struct Download {
  Attempt attempt;
  std::string url;
  int priority = 0;
  /// Whether a missing URL closes the gate as any other failure does.
  bool stampsMissingUrl = false;
  FailureTexts texts;
  /// Puts the picture into its record, and the JPEG into the picture cache.
  std::function<void(Texture picture, std::string jpeg)> keep;
};

FailureTexts PhotoTexts(const Attempt& attempt, const std::string& id) {
  const std::string subject = fmt::format("{} {}", id, attempt.scene);
  return {
      .noUrl = "item photo url null",
      .firstExchange =
          [label = attempt.label, subject](const HttpResponse& response) {
            return fmt::format("{} item photo1  {} {} {}  {}", label, response.code, static_cast<int>(response.kind),
                               subject, ErrorAndBody(response));
          },
      .firstLogLine = "item photo Error: {0}",
      .secondExchange =
          [label = attempt.label, subject](const HttpResponse& response) {
            return fmt::format("{} item photo2 {} {}  {}", label, response.code, subject, ErrorAndBody(response));
          },
      .secondLogLine = "item photo Error: {0}",
  };
}

FailureTexts CoverTexts(const std::string& name) {
  return {
      .noUrl = "tagicon url null",
      .firstExchange =
          [name](const HttpResponse& response) {
            return fmt::format("DownloadTypeIconTexture tagicon {}  {}  {}   {}", name, static_cast<int>(response.kind),
                               response.code, ErrorAndBody(response));
          },
      .firstLogLine = "tagicon1 Error: {0}",
      .secondExchange =
          [name](const HttpResponse& response) {
            return fmt::format("DownloadTypeIconTexture tagicon {} {}   {}", name, response.code,
                               ErrorAndBody(response));
          },
      .secondLogLine = "tagicon2 Error: {0}",
  };
}

/// The second exchange, whose body is the picture.
Routine FetchPicture(const Download& download) {
  const Attempt& attempt = download.attempt;
  HttpResponse response = co_await HttpGet(download.url);
  if (!response.error.empty()) attempt.StampError(3);

  if (!response.Succeeded()) {
    DeBug_My::LogError("{} isNetworkError url:{}", attempt.label, download.url);
  } else if (const Texture picture = TextureUtility::DeCodeTexture(response.body)) {
    download.keep(picture, EncodeJpeg(picture.Pixels(), kCachedJpegQuality));
    co_return attempt.done(GetNetDateType::GetByNet);
  } else {
    response.error = "no picture";
    response.body.clear();
  }
  attempt.Fail(4, download.texts.secondExchange(response), download.texts.secondLogLine);
}

Routine Run(Download download) {
  const Attempt& attempt = download.attempt;
  if (download.url.empty()) {
    Analytic::NetError(download.texts.noUrl);
    attempt.done(GetNetDateType::Error);
    if (download.stampsMissingUrl)
      attempt.gate.StampError(fmt::format("{}_0 {}", attempt.label, attempt.scene), attempt.key);
    co_return;
  }
  if (!attempt.Admit()) co_return;
  co_await NextFrame();

  // The first exchange only finds out whether the picture is there.
  if (const HttpResponse probe = co_await HttpGet(download.url, download.priority); attempt.HasFailed(probe)) {
    DeBug_My::LogError("url:{}", download.url);
    co_return attempt.Fail(2, download.texts.firstExchange(probe), download.texts.firstLogLine);
  }
  co_await FetchPicture(download);
}

Routine Nothing() { co_return; }

/// Adds the record to what a callback is told.
template <class Record>
httpdata::Outcome WithRecord(Callback<GetNetDateType, Record> done, Record record) {
  return {done.GetOwner(), [=](GetNetDateType outcome) { done(outcome, record); }};
}

}  // namespace

Routine httpdata::DownloadTexture(std::string scene, PuzzleInfoPtr puzzle, PuzzleInfo::ImageType type, std::string url,
                                  const themes* item, PuzzleInfo::ImageCallback done) {
  if (!item) return Nothing();
  const Attempt attempt{Puzzle_DownloadTexture, puzzle->PuzzleSid + EnumName(type), "DownloadTexture", std::move(scene),
                        WithRecord(done, puzzle)};
  const auto keep = [=, name = item->name](Texture picture, std::string jpeg) {
    DevavaDatabase::Instance().SaveImageToCache(name, type, jpeg);
    (type == PuzzleInfo::ImageType::Thumbnail ? puzzle->thumbnail : puzzle->puzzleImage) = picture;
  };
  return Run({.attempt = attempt,
              .url = std::move(url),
              .priority = kPuzzlePriority,
              .stampsMissingUrl = true,
              .texts = PhotoTexts(attempt, item->id),
              .keep = keep});
}

Routine httpdata::DownloadBannerTexture(std::string scene, std::shared_ptr<BannerData> banner, BannerImageTypeData size,
                                        std::string url, BannerData::Loaded done) {
  if (!banner || !banner->Picture(size)) return Nothing();
  const Attempt attempt{Banner_DownloadTexture, banner->id + EnumName(size), "DownloadBannerTexture", std::move(scene),
                        WithRecord(done, banner)};
  const auto keep = [=](Texture picture, std::string jpeg) {
    DevavaDatabase::Instance().SaveImageToCache_Banner(banner->PictureKey(), size, jpeg);
    *banner->Picture(size) = picture;
  };
  return Run({.attempt = attempt, .url = std::move(url), .texts = PhotoTexts(attempt, banner->id), .keep = keep});
}

Routine httpdata::DownloadTypeIconTexture(std::string scene, std::string url, CategorysPtr category, Outcome done) {
  const Attempt attempt{Category_DownloadTexture, std::to_string(category->categoryNetid), "DownloadTypeIconTexture",
                        std::move(scene), std::move(done)};
  const auto keep = [=, netId = attempt.key](Texture picture, std::string jpeg) {
    category->categoryTexture = picture;
    category->categoryTextureData = std::move(jpeg);
    DevavaDatabase::Instance().SaveCateiorImageToCache(netId, category->categoryTextureData);
  };
  return Run({.attempt = attempt, .url = std::move(url), .texts = CoverTexts(category->categoryName), .keep = keep});
}

}  // namespace devava
