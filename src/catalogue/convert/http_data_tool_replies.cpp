// From the server's replies to raw records and banners.

#include <algorithm>
#include <unordered_set>

#include "app/debug_my.h"
#include "catalogue/client/httpdata.h"
#include "catalogue/convert/catalogue_model.h"
#include "catalogue/convert/http_data_tool.h"
#include "catalogue/records/banner_kinds.h"
#include "engine/core/json.h"
#include "engine/core/strings.h"
#include "store/devava_database.h"

namespace devava {
namespace {

/// Servers send the same field now as a text and now as a number, so every value is taken in its text form.
std::string Text(const Json& value) {
  if (value.is_string()) return value.get<std::string>();
  if (value.is_number() || value.is_boolean()) return value.dump();
  throw std::runtime_error(fmt::format("{} is no text", value.type_name()));
}

void CopyIfPresent(const Json& entry, std::string_view key, std::string& field) {
  if (const auto value = entry.find(key); value != entry.end()) field = Text(*value);
}

std::vector<std::string> PictureUrls(const Json& entry) {
  return {Text(entry.at("promotion_image")), Text(entry.at("promotion_image_url")),
          Text(entry.at("preview_image_urls"))};
}

newcategoryInfo ReadTag(const Json& entry, int rank) {
  const auto id = strings::Parse<int>(Text(entry.at("id")));
  if (!id) throw std::runtime_error("the id of a tag is no integer");
  return {.id = *id, .name = Text(entry.at("name")), .image_url = Text(entry.at("image_url")), .rank = rank};
}

themes& ReadItem(const Json& entry, ItemRecords& items) {
  // The required values come first, so that a faulty item leaves no record without pictures behind.
  std::string name = Text(entry.at("package_name"));
  std::string id = Text(entry.at("id"));
  std::string type = Text(entry.at("type"));
  auto urls = PictureUrls(entry);

  themes& item = items[name];
  item.name = std::move(name);
  item.id = std::move(id);
  item.type = std::move(type);
  item.preview_image_urls = std::move(urls);
  CopyIfPresent(entry, "paid", item.Price);
  CopyIfPresent(entry, "featured", item.ADPrice);
  CopyIfPresent(entry, "rating_score", item.GameDiff);
  CopyIfPresent(entry, "mark_link", item.ShowInDay);
  return item;
}

void RecordPositions(themes& item, const Json& entry, int position, const TagRecords& tags) {
  for (const Json& listed : json::Member(entry, "tags")) {
    const std::string text = Text(listed);
    const auto id = strings::Parse<int>(text);
    item.tags[text] = id && tags.contains(*id) && std::to_string(*id) == text ? position : -1;
  }
}

void ReadBanner(const Json& entry, BannerData& banner) {
  banner.preview_image_urls = PictureUrls(entry);
  CopyIfPresent(entry, "package_name", banner.name);
  if (banner.name.empty()) DeBug_My::LogError("SetBannerData name==null {0}  {1}  {0}", banner.name, banner.id);
  CopyIfPresent(entry, "paid", banner.Price);
  CopyIfPresent(entry, "featured", banner.ADPrice);
}

void LogItemListError(int tagId, std::string_view reason) {
  DeBug_My::LogError("GetNetItemBytags {} ERROR:{}   Stack: ", tagId, reason);
}

std::optional<int> IdOf(const CacheNetJson& reply) {
  const auto id = strings::Parse<int>(reply.Netid);
  if (!id) DeBug_My::LogError("GetAllInformationByCache: skipped the reply with the id \"{}\"", reply.Netid);
  return id;
}

}  // namespace

std::optional<Json> HttpDataTool::ReadList(std::string_view reply, std::string_view key) {
  auto parsed = json::Parse(reply);
  if (!parsed || !json::Member(*parsed, key).is_array()) return std::nullopt;
  return std::move(parsed->at(key));
}

Routine HttpDataTool::ParsingGroupInfo(std::string reply, int groupId, GroupRecords& groups, TagRecords& tags) {
  if (strings::Trim(reply).empty()) co_return;
  if (auto list = ReadList(reply, "tags")) {
    co_await ConvertTagList(std::move(*list), groupId, groups, tags);
  } else {
    DeBug_My::LogError("ParsingGroupInfo {} ERROR:no JSON with \"tags\"   data:{}", groupId, reply);
  }
}

Routine HttpDataTool::ConvertTagList(Json list, int groupId, GroupRecords& groups, TagRecords& tags) {
  co_await NextFrame();
  newGroupinfo& group = groups[groupId];
  std::unordered_set<int> listed;
  try {
    for (int rank = 0; const Json& entry : list) {
      const newcategoryInfo tag = ReadTag(entry, rank++);
      if (!listed.insert(tag.id).second) continue;
      tags[tag.id] = tag;
      if (group.GetOrderByid(tag.id) == -1) group.category.push_back(tag.id);
    }
  } catch (const std::exception& error) {
    DeBug_My::LogError("ParsingGroupInfo {} ERROR:{}", groupId, error.what());
  }
  TagIDGroup[groupId] = group.category;
}

Routine HttpDataTool::GetNetItemBytags(std::string reply, int tagId, ItemRecords& items, TagRecords& tags) {
  if (strings::Trim(reply).empty()) co_return;
  if (auto list = ReadList(reply, "themes")) {
    co_await ConvertItemList(std::move(*list), tagId, items, tags);
  } else {
    LogItemListError(tagId, "no JSON with \"themes\"   data:" + reply);
    co_await NextFrame();
  }
}

Routine HttpDataTool::ConvertItemList(Json list, int tagId, ItemRecords& items, TagRecords& tags) {
  co_await NextFrame();
  try {
    SetItemData(list, tagId, items, tags);
  } catch (const std::exception& error) {
    LogItemListError(tagId, error.what());
  }
}

void HttpDataTool::SetItemData(const Json& list, int tagId, ItemRecords& items, TagRecords& tags,
                               std::string_view requestedName) {
  if (tagId == httpdata::Instance().BannerTagID) return SetBannerData(list);

  newcategoryInfo* tag = tags.contains(tagId) ? &tags.at(tagId) : nullptr;
  std::unordered_set<std::string> held;
  if (tag && tag->thems) held.insert(tag->thems->begin(), tag->thems->end());

  for (int position = 0; const Json& entry : list) {
    themes& item = ReadItem(entry, items);
    if (item.name.empty()) DeBug_My::LogError("NetDataError name==null {}  {}  {}", requestedName, item.id, item.name);
    if (tagId != kNoTag) RecordPositions(item, entry, position++, tags);
    if (tag && held.insert(item.name).second) (tag->thems ? *tag->thems : tag->thems.emplace()).push_back(item.name);
  }
}

void HttpDataTool::SetBannerData(const Json& list) {
  auto& banners = CatalogueModel::Game().BannerDatas();
  size_t position = 0;
  for (const Json& entry : list) {
    std::string id;
    std::string kind;
    CopyIfPresent(entry, "id", id);
    CopyIfPresent(entry, "name", kind);

    const auto known = std::ranges::find(banners, id, &BannerData::id);
    const bool isNew = known == banners.end();
    const auto banner = isNew ? MakeBannerData(kind) : *known;
    if (!banner) {
      DeBug_My::LogError("SetBannerData: type:{}", kind);
      continue;
    }
    banner->id = id;
    banner->Net_Name = kind;
    ReadBanner(entry, *banner);
    // A reply that repeats an id advances the position without lengthening the list.
    if (isNew) banners.insert(banners.begin() + std::min(position, banners.size()), banner);
    ++position;
  }
}

Routine HttpDataTool::GetAllInformationByCache(GroupRecords& groups, TagRecords& tags, ItemRecords& items) {
  auto groupReplies = DevavaDatabase::Instance().GetNetData(NetTable::GroupNetData);
  co_await NextFrame();
  auto tagReplies = DevavaDatabase::Instance().GetNetData(NetTable::CateiorNetData);
  co_await NextFrame();

  for (CacheNetJson& reply : groupReplies) {
    if (const auto id = IdOf(reply)) co_await ParsingGroupInfo(std::move(reply.Value), *id, groups, tags);
  }
  for (CacheNetJson& reply : tagReplies) {
    if (const auto id = IdOf(reply)) co_await GetNetItemBytags(std::move(reply.Value), *id, items, tags);
  }
}

}  // namespace devava
