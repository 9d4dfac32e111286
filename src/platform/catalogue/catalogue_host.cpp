/*
 * Answers catalogue requests from a manifest in memory, reading only picture bytes from disk.
 * Answer matches the path against the endpoint table; a path that is not there is tried as a
 * picture. For an endpoint it parses the query, has Refusal check the values and the key, compares
 * the time stamp, and then builds the JSON reply. Nothing is changed while answering, so the
 * replies depend only on the manifest, the base URL, the request and the two times passed in.
 */
#include "platform/catalogue/catalogue_host.h"

#include <algorithm>
#include <map>

#include "engine/core/clock.h"
#include "engine/core/json.h"
#include "engine/core/md5.h"
#include "engine/core/strings.h"
#include "engine/storage/files.h"
#include "engine/storage/folders.h"
#include "platform/catalogue/daily_calendar.h"

namespace devava::platform {
namespace {

using Manifest = CatalogueManifest;
using Query = std::map<std::string, std::string>;

constexpr int kItemType = 100;
constexpr int kSmall = Manifest::Picture::kWidths[0];
constexpr int kMiddle = Manifest::Picture::kWidths[1];
constexpr int kLarge = Manifest::Picture::kWidths[2];

// These two texts differ only by the full stop. The first means that a value or the key is missing
// or a number is unreadable; the second, that the request was well formed but its id or name is
// unknown.
constexpr char kMalformed[] = "bad param";
constexpr char kUnknown[] = "bad param.";
constexpr char kWrongKey[] = "bad key";
constexpr char kStale[] = "time out";

enum class Request { Group, Tag, Item, Time };

struct Endpoint {
  Request request;
  std::string_view path;
  /// The key is the digest of these values, in this order. All but "item" are numbers.
  std::vector<std::string> signedValues;
};

const Endpoint kEndpoints[] = {
    {Request::Group, "get_taglist.php", {"gid", "ts"}},
    {Request::Tag, "get_items_tag.php", {"type", "tid", "ts"}},
    {Request::Item, "get_item.php", {"type", "item", "ts"}},
    {Request::Time, "get_time.php", {"type", "ts"}},
};

// Turns "%41" into "A". An escape that is cut short or not hexadecimal stays as it stands, so
// "100%" comes through unchanged, and a "+" is not turned into a space.
std::string PercentDecode(std::string_view text) {
  std::string decoded;
  for (size_t i = 0; i < text.size(); ++i) {
    unsigned char byte = 0;
    const char* digits = text.data() + i + 1;
    const bool escaped =
        text[i] == '%' && i + 2 < text.size() && std::from_chars(digits, digits + 2, byte, 16).ptr == digits + 2;
    decoded += escaped ? static_cast<char>(byte) : text[i];
    if (escaped) i += 2;
  }
  return decoded;
}

// Splits before decoding, so that an escaped "&" or "=" inside a value cannot cut it. A part
// without "=" is dropped, and of a repeated name the first value counts.
Query ParseQuery(std::string_view text) {
  Query query;
  for (const auto& pair : strings::Split(text, '&')) {
    if (const size_t equals = pair.find('='); equals != pair.npos) {
      query.emplace(pair.substr(0, equals), PercentDecode(pair.substr(equals + 1)));
    }
  }
  return query;
}

/// The error text that a request has earned, or null.
const char* Refusal(const Endpoint& endpoint, const Query& query) {
  std::string signedText;
  for (const auto& name : endpoint.signedValues) {
    const auto value = query.find(name);
    // Answer relies on this check when it dereferences the parsed "ts", which every endpoint
    // signs.
    if (value == query.end() || (name != "item" && !strings::Parse<int64_t>(value->second))) return kMalformed;
    // The values are joined without a separator: type 100, tid 5 and ts 1000 are digested as
    // "10051000".
    signedText += value->second;
  }
  if (!query.contains("key")) return kMalformed;
  return query.at("key") == Md5(signedText) ? nullptr : kWrongKey;
}

std::string PictureUrl(std::string_view baseUrl, std::string_view picture, int width) {
  return fmt::format("{}/{}", baseUrl, Manifest::PictureFile(picture, width));
}

// Serves listed puzzles and daily ones alike. Some fields carry something other than their names
// suggest: "rating_score" is the piece count of the smallest board, and "featured" the price after
// an ad.
Json ItemEntry(const Manifest::Item& item, std::string_view baseUrl) {
  return {{"id", item.name},
          {"type", kItemType},
          {"package_name", item.name},
          {"paid", item.price},
          {"featured", item.adPrice},
          {"rating_score", item.fewestPieces},
          {"promotion_image", PictureUrl(baseUrl, item.picture, kSmall)},
          {"promotion_image_url", PictureUrl(baseUrl, item.picture, kMiddle)},
          {"preview_image_urls", PictureUrl(baseUrl, item.picture, kLarge)},
          {"tags", item.tags}};
}

Json BannerEntry(const Manifest::Banner& banner, int bannerTag, std::string_view baseUrl) {
  // The cards stretch the small picture across the screen, which a thumbnail is too coarse for.
  return {{"id", banner.id},
          {"type", kItemType},
          {"name", banner.kind},
          {"package_name", fmt::format("banner{}", banner.id)},
          {"paid", banner.target},
          {"featured", 0},
          {"promotion_image", PictureUrl(baseUrl, banner.picture, kMiddle)},
          {"promotion_image_url", PictureUrl(baseUrl, banner.picture, kMiddle)},
          {"preview_image_urls", PictureUrl(baseUrl, banner.picture, kLarge)},
          {"tags", Json::array({bannerTag})}};
}

std::string Reply(std::string_view key, Json value) {
  Json reply;
  reply[key] = std::move(value);
  return json::Write(reply);
}

}  // namespace

CatalogueHost::CatalogueHost(CatalogueManifest manifest, std::filesystem::path folder, std::string baseUrl)
    : manifest(std::move(manifest)), folder(std::move(folder)), baseUrl(std::move(baseUrl)) {}

void CatalogueHost::MountPackaged() {
  const auto folder = Folders::Assets() / "catalogue";
  const std::string origin(kPackagedOrigin);
  // The origin serves both as the mount point and as the base URL, so the picture addresses in the
  // replies lead back to this host. The handler owns its copy of the host, whose maxClockSkew
  // stays unset, so no request is refused for its time stamp.
  Http::Instance().Mount(origin, [host = CatalogueHost(Manifest::Load(folder), folder, origin)](const auto& target) {
    return host.Answer(target, Clock::Now(), Clock::UtcNow());
  });
}

HttpResponse CatalogueHost::Answer(std::string_view target, DateTime now, DateTime utcNow) const {
  // The clock request starts with two slashes.
  while (target.starts_with('/')) target.remove_prefix(1);
  const std::string_view path = target.substr(0, target.find('?'));
  const auto endpoint = std::ranges::find(kEndpoints, path, &Endpoint::path);
  if (endpoint == std::end(kEndpoints)) return AnswerPicture(path);

  // Without a "?" the path is the whole target, and one past its end would make substr throw. For
  // "get_time.php" the start 13 is held to 12, which gives an empty query.
  const Query query = ParseQuery(target.substr(std::min(path.size() + 1, target.size())));
  if (const char* refusal = Refusal(*endpoint, query)) return {.code = 200, .body = refusal};

  const double seconds = (utcNow - DateTime::UnixEpoch()).TotalSeconds();
  const double skew = std::abs(seconds - *strings::Parse<int64_t>(query.at("ts")));
  // A client asks for the time precisely because its clock may be wrong.
  if (endpoint->request != Request::Time && maxClockSkew && skew > maxClockSkew->TotalSeconds()) {
    return {.code = 200, .body = kStale};
  }

  // Refusal only made sure of a 64-bit number, so a value that does not parse as an int is looked
  // up as 0.
  const auto id = [&](const char* name) { return strings::Parse<int>(query.at(name)).value_or(0); };
  std::optional<std::string> body;
  // "type" counts only towards the key and selects nothing here. The calendar follows local time,
  // whereas the time reply is in whole UTC seconds.
  switch (endpoint->request) {
    case Request::Group: body = GroupReply(id("gid"), now); break;
    case Request::Tag: body = TagReply(id("tid")); break;
    case Request::Item: body = ItemReply(query.at("item")); break;
    case Request::Time: body = Reply("time", static_cast<int64_t>(seconds)); break;
  }
  return {.code = 200, .body = std::move(body).value_or(kUnknown)};
}

HttpResponse CatalogueHost::AnswerPicture(std::string_view path) const {
  // The path only ever selects one of the manifest's own file names.
  for (const auto& picture : manifest.pictures) {
    // A quick sieve before the file names are built. It may let a wrong picture through, as "cat"
    // is also part of "pictures/catfish-512.jpg", so the full comparison below decides.
    if (!strings::Contains(path, picture.name)) continue;
    for (int width : Manifest::Picture::kWidths) {
      const std::string file = Manifest::PictureFile(picture.name, width);
      if (file != path) continue;
      // A file that cannot be read ends as a 404, like an unknown name.
      if (auto bytes = files::Read(folder / file)) return {.code = 200, .body = std::move(*bytes)};
    }
  }
  return {.code = 404, .body = "not found"};
}

std::optional<std::string> CatalogueHost::GroupReply(int id, DateTime today) const {
  std::vector<Manifest::Tag> tags;
  // The daily group is tested first, so a listed group with the same id would be hidden by it.
  if (id == manifest.dailyGroup) {
    tags = daily::RecentMonths(manifest, today);
  } else if (const auto* group = manifest.FindGroup(id)) {
    // The dereference holds because loading the manifest refuses a group that names an unknown
    // tag. A manifest filled in by other means must keep that rule.
    for (int tag : group->tags) tags.push_back(*manifest.FindTag(tag));
  } else {
    return std::nullopt;
  }

  Json list = Json::array();
  for (const auto& tag : tags) {
    list.push_back({{"id", tag.id}, {"name", tag.name}, {"image_url", PictureUrl(baseUrl, tag.cover, kSmall)}});
  }
  return Reply("tags", std::move(list));
}

// Tries the banner tag, then the listed tags, then the calendar's months; the first that fits
// wins. A listed tag without items gives an empty list, but an id that yields no days is unknown.
std::optional<std::string> CatalogueHost::TagReply(int id) const {
  Json list = Json::array();
  if (id == manifest.bannerTag) {
    for (const auto& banner : manifest.banners) list.push_back(BannerEntry(banner, id, baseUrl));
  } else if (manifest.FindTag(id)) {
    for (const auto& item : manifest.items) {
      if (std::ranges::count(item.tags, id)) list.push_back(ItemEntry(item, baseUrl));
    }
  } else {
    for (const auto& day : daily::Days(manifest, id)) list.push_back(ItemEntry(day, baseUrl));
    if (list.empty()) return std::nullopt;
  }
  return Reply("themes", std::move(list));
}

std::optional<std::string> CatalogueHost::ItemReply(std::string_view name) const {
  const auto* listed = manifest.FindItem(name);
  // A listed item takes precedence over a day of the same name.
  const auto item = listed ? *listed : daily::FindDay(manifest, name);
  if (!item) return std::nullopt;
  // A single item is still sent as a list under "themes", the same shape as a tag's reply.
  return Reply("themes", Json::array({ItemEntry(*item, baseUrl)}));
}

}  // namespace devava::platform
