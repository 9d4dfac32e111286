// The signed requests: a group's tags, a tag's items, one item, and the server's clock.

#include "analytics/analytic.h"
#include "app/coroutine_manger.h"
#include "app/debug_my.h"
#include "app/game_times.h"
#include "app/md5_my.h"
#include "catalogue/client/attempt.h"
#include "catalogue/client/httpdata.h"
#include "catalogue/convert/catalogue_model.h"
#include "catalogue/convert/http_data_tool.h"
#include "engine/core/clock.h"
#include "engine/core/json.h"
#include "engine/core/strings.h"
#include "store/cache_data.h"

namespace devava {
namespace {

using enum GetNetDateType;

constexpr char kNoVersion[] = "-1";
/// The daily months that come with their group; the calendar asks for older ones as they are shown.
constexpr int kDailyTagsFetched = 2;
constexpr double kLargestSureDifference = 10;

/// The end of a query: the time stamp, and the digest of the query's values and that stamp.
template <class... Values>
std::string Signature(const Values&... values) {
  const int64_t stamp = GameTimes::GetTimeSeconds();
  const std::string text = (fmt::to_string(values) + ...) + std::to_string(stamp);
  return fmt::format("ts={}&key={}", stamp, MD5_MY::Md5string(text));
}

double SecondsSince(double start) { return Clock::Steady() - start; }

int Kind(const HttpResponse& response) { return static_cast<int>(response.kind); }
std::string KindAndCode(const HttpResponse& response) { return fmt::format("{}  {}", Kind(response), response.code); }

std::string Failure(const HttpResponse& response) {
  return fmt::format("{}  {}   {}", response.code, Kind(response), ErrorAndBody(response));
}

/// Names a body that is of no use: one of the server's error texts, or anything else, such as a hotspot's login page.
std::string_view Refusal(const HttpResponse& response) {
  return IsErrorString(response.body) ? std::string_view(response.body) : "unreadable";
}

std::string BodyFailure(const HttpResponse& response) {
  return fmt::format("{} {}   {}", Refusal(response), response.code, ErrorAndBody(response));
}

void DealGroupAnalytic(const ServerIds& ids, int gid, double seconds) {
  if (gid == ids.HomeGid) Analytic::MainHomeLoad(seconds);
  if (gid == ids.CateoirGid) Analytic::MainListLoad(seconds);
  if (gid == ids.DailyGid) Analytic::DailyListLoad(seconds);
}

void ReportGroupFailure(const ServerIds& ids, int gid, const HttpResponse& response) {
  if (gid == ids.HomeGid) Analytic::MainHomeLoadFail(KindAndCode(response));
  if (gid == ids.CateoirGid) Analytic::MainListLoadFail(KindAndCode(response));
  if (gid == ids.DailyGid) Analytic::DailyLoadFail(KindAndCode(response));
}

}  // namespace

void httpdata::Getgroupids(std::string scene, int gid, Outcome done) {
  if (GroupHaveDownLoad.contains(gid)) return done(AlreadyHave);
  if (!Group_Download_Josn.Admit(std::to_string(gid))) return done(CoolDown);
  CoroutineManger::Start(this, Getgroupids_do(std::move(scene), gid, std::move(done)));
}

Routine httpdata::Getgroupids_do(std::string scene, int gid, Outcome done) {
  co_await NextFrame();
  if (GroupHaveDownLoad.contains(gid)) {
    DeBug_My::Log("Getgroupids AlreadyHave 1 :scene:{} gid:{}", scene, gid);
    co_return done(AlreadyHave);
  }
  const double start = Clock::Steady();
  const std::string url = fmt::format("{}/get_taglist.php?gid={}&{}", NowAdomin, gid, Signature(gid));
  co_await NextFrame();

  const HttpResponse response = co_await HttpGet(url);
  DeBug_My::Log("Getgroupids:{}   {}", scene, url);
  const Attempt attempt{Group_Download_Josn, std::to_string(gid), "Getgroupids_do", scene, done};
  if (attempt.HasFailed(response)) {
    ReportGroupFailure(*this, gid, response);
    co_return attempt.Fail(2, "groupid  " + Failure(response),
                           fmt::format("Getgroupids1 url:{} gid:{} Error: {{0}}  ", url, gid));
  }
  if (GroupHaveDownLoad.contains(gid)) co_return done(AlreadyHave);
  auto list = HttpDataTool::ReadList(response.body, "tags");
  if (!list) {
    co_return attempt.Fail(3, "groupid ErrorString " + BodyFailure(response),
                           fmt::format("Getgroupids2 url:{} gid:{} Error: {{0}} ", url, gid));
  }

  DealGroupAnalytic(*this, gid, SecondsSince(start));
  CacheData::Instance().UpdateGroupInfo(gid, response.body, kNoVersion);
  GroupHaveDownLoad.insert(gid);
  GroupRecords groups;
  TagRecords tags;
  co_await HttpDataTool::Instance().ConvertTagList(std::move(*list), gid, groups, tags);
  for (const auto& [id, group] : groups) mGroupData[id] = group;
  for (const auto& [id, tag] : tags) mCategoryInfoList[id] = tag;
  GetThemsBytagid(scene, gid, done);
}

void httpdata::GetThemsBytagid(const std::string& scene, int groupid, const Outcome& done) {
  // A copy, since a tag that is refused answers at once, and `done` may do anything.
  const std::vector<int> tagIds = mGroupData.at(groupid).category;
  if (tagIds.empty()) DeBug_My::Log("GetThemsBytagid:categoryslist.count==0");
  for (int position = 0; position < std::ssize(tagIds); ++position) {
    const int tagid = tagIds[position];
    if (groupid != DailyGid || position < kDailyTagsFetched || tagid == WheelRewardTagID) {
      GetImageData(scene, tagid, groupid, done);
    }
  }
}

void httpdata::GetImageData(std::string scene, int tagid, int groupid, Outcome done) {
  if (TagHaveDownLoad.contains(tagid)) return done(AlreadyHave);
  if (!Tag_Download_Josn.Admit(std::to_string(tagid))) return done(CoolDown);
  CoroutineManger::Start(this, GetImageData_do(std::move(scene), tagid, groupid, std::move(done)));
}

Routine httpdata::GetImageData_do(std::string scene, int tagid, int groupid, Outcome done) {
  co_await NextFrame();
  if (TagHaveDownLoad.contains(tagid)) co_return done(AlreadyHave);
  const double start = Clock::Steady();
  const std::string url =
      fmt::format("{}/get_items_tag.php?type={}&tid={}&{}", NowAdomin, TypeId, tagid, Signature(TypeId, tagid));
  co_await NextFrame();

  const HttpResponse response = co_await HttpGet(url);
  const Attempt attempt{Tag_Download_Josn, std::to_string(tagid), "GetImageData_do", scene, done};
  if (attempt.HasFailed(response)) {
    Analytic::SubListLoadFail(attempt.key, KindAndCode(response));
    co_return attempt.Fail(
        2, fmt::format("tagid {}  {}  {}  {}", tagid, response.code, Kind(response), ErrorAndBody(response)),
        fmt::format("tagid:{}   {} Error1: {{0}}   url:{}", tagid, groupid, url));
  }
  if (TagHaveDownLoad.contains(tagid)) co_return done(AlreadyHave);
  auto list = HttpDataTool::ReadList(response.body, "themes");
  if (!list) {
    co_return attempt.Fail(
        3, fmt::format("tagid ErrorString {}  {}   {}", Refusal(response), response.code, ErrorAndBody(response)),
        fmt::format("tagid  {}   {} ErrorData2:{}   url:{}", tagid, groupid, Refusal(response), url));
  }

  Analytic::SubListLoad(attempt.key, SecondsSince(start));
  CacheData::Instance().UpdateCategoryInfo(tagid, response.body, kNoVersion);
  TagHaveDownLoad.insert(tagid);
  co_await HttpDataTool::Instance().ConvertItemList(std::move(*list), tagid, mImageItems, mCategoryInfoList);
  co_await MergeTagOf(groupid);
  done(GetByNet);
}

Routine httpdata::MergeTagOf(int groupid) {
  auto& converter = HttpDataTool::Instance();
  CatalogueModel& model = CatalogueModel::Game();
  if (groupid == HomeGid) {
    model.ReplaceHomePuzzleInfos(converter.TransformNetToLocal_HomePuzzleInfo(mGroupData, mCategoryInfoList));
    co_await MergePictures();
    model.ReSortHomePuzzleInfo();
  } else {
    co_await converter.Refresh_TransformNetToLocal_Categorys(mCategoryInfoList);
    model.AddCategoriesInfos(converter.Cache_TransformNetToLocal_CategorysInfo, true);
    co_await MergePictures();
  }
}

Routine httpdata::MergePictures() {
  auto& converter = HttpDataTool::Instance();
  co_await converter.Refresh_TransformNetToLocal_EveryPuzzleInfo(mGroupData, mCategoryInfoList, mImageItems);
  CatalogueModel::Game().AddEveryPuzzleInfos(converter.CacheTransformNetToLocal_EveryPuzzleInfo, true);
}

Routine httpdata::GetOneImageData(std::string scene, std::string itemname, Outcome done) {
  const Attempt attempt{OnePuzzle_DownloadJson, itemname, "GetOneImageData", scene, done};
  if (!attempt.Admit()) co_return;
  co_await NextFrame();

  const HttpResponse response =
      co_await HttpGet(fmt::format("{}/get_item.php?type={}&id=&item={}&{}", NowAdomin, TypeId, PercentEncode(itemname),
                                   Signature(TypeId, itemname)));
  if (attempt.HasFailed(response)) co_return attempt.Fail(2, "oneimage  " + Failure(response), "oneimage Error: {0}");
  try {
    const Json list = HttpDataTool::ReadList(response.body, "themes").value();
    HttpDataTool::Instance().SetItemData(list, HttpDataTool::kNoTag, mImageItems, mCategoryInfoList, itemname);
  } catch (const std::exception& error) {
    co_return attempt.Fail(3, "oneimage ErrorData " + BodyFailure(response),
                           fmt::format("{{0}}   the themes cannot be read: {}", error.what()));
  }
  co_await MergePictures();
  done(GetByNet);
}

void httpdata::GetTimeData(std::string scene, Outcome done) {
  CoroutineManger::Start(this, GetGetTimeData_do(std::move(scene), std::move(done)));
}

Routine httpdata::GetGetTimeData_do(std::string scene, Outcome done) {
  const Attempt attempt{TimeData_CoolDown, "", "GetTimeData_do", scene, done};
  if (!attempt.Admit()) co_return;
  co_await NextFrame();

  const HttpResponse response =
      co_await HttpGet(fmt::format("{}//get_time.php?type={}&{}", NowAdomin, TypeId, Signature(TypeId)));
  if (attempt.HasFailed(response, 1)) {
    co_return attempt.Fail(3, "GetTimeData_do  " + Failure(response), "GetTimeData_do Error: {0}");
  }
  const Json value = json::Member(json::Parse(response.body).value_or(Json()), "time");
  const auto time = strings::Parse<int64_t>(json::As<std::string>(value).value_or(json::Write(value)));
  if (!time) co_return attempt.Fail(4, "GetTimeData_do4 ErrorData " + BodyFailure(response), "{0}");

  const double difference = std::abs((Clock::UtcNow() - DateTime::UnixEpoch()).TotalSeconds() - *time);
  IsSureTime = difference <= kLargestSureDifference;
  DeBug_My::Log("ts:{}  IsSureTime:{}", difference, *IsSureTime ? "True" : "False");
  done(GetByNet);
}

}  // namespace devava
