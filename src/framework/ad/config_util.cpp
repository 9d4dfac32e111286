/*
 * Loads the packaged ad table and answers look-ups by key from it. LoadConfig fills configs,
 * FindOrLog finds an entry there, and the look-ups by key take a unit id or the tier ids from that
 * entry. GenerateTestRevenue goes the other way and searches the table by unit id.
 */
#include "framework/ad/config_util.h"

#include <algorithm>
#include <set>

#include "engine/core/random.h"
#include "engine/core/strings.h"
#include "engine/storage/files.h"
#include "engine/storage/folders.h"
#include "framework/ad/ad_log.h"
#include "framework/core/json_record.h"

namespace devava::zorvan {
namespace {

/// A text that must be there.
std::string ReadRequired(const Json& json, std::string_view key) {
  // The text starts empty, so a field that ReadField leaves untouched is refused just like a blank
  // one. The trim serves only this test: callers trim ids themselves, while a name keeps its
  // spaces and must be asked for with them.
  std::string text;
  ReadField(json, key, text);
  if (strings::Trim(text).empty()) throw std::invalid_argument(fmt::format("{} is missing", key));
  return text;
}

std::string Described(const ConfigUtil::AdHierarchy& tier) {
  return fmt::format("{{name:{}, id:{}, reserve_price:{}}}", tier.name, tier.id, tier.reserve_price);
}

std::string Found(const std::string& key, const std::string& id) {
  AdLog(LogLevel::Debug, "Get id success => {{{}:{}}}]", key, id);
  return id;
}

}  // namespace

void ConfigUtil::AdHierarchy::Read(const Json& json) {
  ReadField(json, "name", name);
  id = strings::Trim(ReadRequired(json, "id"));
  ReadField(json, "reserve_price", reserve_price);
}

void ConfigUtil::AdConfig::Read(const Json& json) {
  name = ReadRequired(json, "name");
  value = strings::Trim(ReadRequired(json, "value"));
  ReadField(json, "hierarchies", hierarchies);
}

void ConfigUtil::LoadConfig() {
  // Clearing first means that a failed read or parse leaves an empty table, in which every key is
  // unknown, and not the entries of an earlier load.
  configs.clear();
  const auto path = Folders::Packaged() / AdSetting::ConfigFilePath;
  const auto text = files::Read(path);
  if (!text) return AdLog(LogLevel::Error, "Cannot read {}", path.string());
  AdLog(LogLevel::Debug, "Read Ad Config Json=> {}", *text);
  const auto items = JsonHelper::FromJson<AdConfig>(*text);
  if (!items) return AdLog(LogLevel::Error, "{} holds no list of items", path.string());
  configs = *items;
  // The set serves only to report repeats. A later entry stays in configs, where look-ups by key
  // pass it over but GenerateTestRevenue still finds its ids.
  std::set<std::string, std::less<>> names;
  for (const AdConfig& config : configs) {
    AdLog(LogLevel::Info, "Read Ad Config => {{{{name:{}, value : {}}}}}", config.name, config.value);
    // The first entry of a key is the one that is used.
    if (!names.insert(config.name).second) AdLog(LogLevel::Error, "The key is there twice => {}", config.name);
  }
}

// The pointer leads into configs, so it must not be kept across a LoadConfig.
const ConfigUtil::AdConfig* ConfigUtil::FindOrLog(const std::string& key) const {
  const auto found = std::ranges::find(configs, key, &AdConfig::name);
  if (found != configs.end()) return &*found;
  AdLog(LogLevel::Error, "The given key was not found => {}", key);
  return nullptr;
}

std::string ConfigUtil::GetId(const std::string& key) const {
  const AdConfig* config = FindOrLog(key);
  return config ? Found(key, config->value) : kUnknownId;
}

std::string ConfigUtil::GetId(const std::string& key, double reservePrice) const {
  const AdConfig* config = FindOrLog(key);
  if (!config) return kUnknownId;
  if (config->hierarchies.empty()) return config->value;

  // Sorting a copy leaves the table in file order, which GetHierarchyIds promises. The sort is
  // stable, so of tiers with equal floors the first in the file is chosen.
  auto tiers = config->hierarchies;
  std::ranges::stable_sort(tiers, {}, &AdHierarchy::reserve_price);
  // With floors 20, 5 and 10, a price of 7 or 10 gives the tier at 10, and a price of 25 finds
  // none and falls back to the tier at 20.
  auto tier = std::ranges::lower_bound(tiers, reservePrice, {}, &AdHierarchy::reserve_price);
  if (tier != tiers.end()) {
    AdLog(LogLevel::Info, "[{}]Find higher[{}] success => {}", key, reservePrice, Described(*tier));
  } else {
    tier = std::ranges::max_element(tiers, {}, &AdHierarchy::reserve_price);
    AdLog(LogLevel::Info, "[{}]Not find higher[{}], use the highest instead! => {}", key, reservePrice,
          Described(*tier));
  }
  return Found(key, tier->id);
}

std::vector<std::string> ConfigUtil::GetHierarchyIds(const std::string& key) const {
  const AdConfig* config = FindOrLog(key);
  if (!config || config->hierarchies.empty()) return {};
  AdLog(LogLevel::Debug, "Get HierarchyIds success => {{{}:{}}}]", key, config->hierarchies.size());
  std::vector<std::string> ids;
  for (const AdHierarchy& tier : config->hierarchies) ids.push_back(tier.id);
  return ids;
}

double ConfigUtil::GenerateTestRevenue(const std::string& id) const {
  // A base unit has no floor to derive a revenue from, so it gets a random one. This test runs
  // first, so an id that is both a base unit and a tier counts as a base unit.
  if (std::ranges::count(configs, id, &AdConfig::value) > 0) return Random::Real(0.01f, 0.1f);
  for (const AdConfig& config : configs) {
    const auto tier = std::ranges::find(config.hierarchies, id, &AdHierarchy::id);
    // The floor is for 1000 impressions and the result for one: a floor of 12 gives 0.012, raised
    // by a factor between 1 and 1.1.
    if (tier != config.hierarchies.end()) return tier->reserve_price / 1000 * Random::Real(1, 1.1f);
  }
  throw std::invalid_argument("id");
}

}  // namespace devava::zorvan
