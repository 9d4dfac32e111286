/*
 * Decides whether a catalogue reply must be stored, by comparing the MD5 of its received text with
 * the digest kept beside the stored reply. An equal digest ends the update without a write; a
 * different one replaces the row, then resets what depends on it. The text helpers pull ids out of
 * a reply.
 */
#include "store/cache_data.h"

#include <algorithm>
#include <optional>
#include <regex>

#include "app/debug_my.h"
#include "app/md5_my.h"
#include "config/player_configuration.h"
#include "engine/core/strings.h"
#include "store/devava_database.h"

namespace devava {
namespace {

DevavaDatabase& Store() { return DevavaDatabase::Instance(); }

// Gives nullopt when the id has no row; that equals no digest, so a first reply counts as changed.
std::optional<std::string> StoredDigest(NetTable table, int netId) {
  const auto rows = Store().GetNetData_MD5(table);
  const auto row = std::ranges::find(rows, std::to_string(netId), &CacheNetJson::Netid);
  return row == rows.end() ? std::nullopt : std::optional(row->MD5);
}

void StoreAsNew(NetTable table, int netId, const std::string& data, const std::string& version,
                const std::string& digest) {
  // The digest is of the text as received, not of its stored form, so the next reply is compared
  // without converting it.
  Store().InsertNetData(table,
                        {std::to_string(netId), DevavaDatabase::InSQLReSetString(data), version, "True", digest});
}

}  // namespace

void CacheData::UpdateGroupInfo(int netId, const std::string& data, const std::string& version) {
  const std::string digest = MD5_MY::Md5string(data);
  if (StoredDigest(NetTable::GroupNetData, netId) == digest) return;
  StoreAsNew(NetTable::GroupNetData, netId, data, version, digest);
  Store().ClearImage(PictureTable::CateoriesImageCache);
}

void CacheData::UpdateCategoryInfo(int netId, const std::string& data, const std::string& version) {
  const std::string digest = MD5_MY::Md5string(data);
  const auto stored = StoredDigest(NetTable::CateiorNetData, netId);
  if (stored == digest) return;
  DeBug_My::Log("Netid:{}  local_md5:{}   net_md5:{}", netId, stored.value_or(""), digest);
  StoreAsNew(NetTable::CateiorNetData, netId, data, version, digest);
  PlayerConfiguration::Instance().IsOverClickCategory.Set(0);
}

void CacheData::ClearImageData() { Store().ClearAllNetData({"CateoriesImageCache", "ImageCache"}); }

std::vector<std::string> CacheData::GetPathPoint(const std::string& value, const std::string& pattern) {
  if (strings::Trim(value).empty()) return {};
  const std::regex expression(pattern);
  return {std::sregex_token_iterator(value.begin(), value.end(), expression), std::sregex_token_iterator()};
}

std::vector<std::string> CacheData::GetIDs(const std::string& data) {
  auto ids = GetPathPoint(data, R"("name": "\d+",)");
  // The pattern guarantees four quotes. Splitting "name": "123", at them gives an empty text,
  // name, a colon with a blank, 123 and a comma, so the value is at index 3.
  for (std::string& id : ids) id = strings::Split(id, '"')[3];
  return ids;
}

}  // namespace devava
