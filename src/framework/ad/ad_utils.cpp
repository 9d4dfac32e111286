/*
 * Builds request keys and picks the unit of an ad key to show. The choice joins the ladder kept by
 * config with the book of loaded units kept by revenue.
 */
#include "framework/ad/ad_utils.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/random.h"
#include "platform/app_settings.h"

namespace devava::zorvan {
namespace {

std::string NewGuid() {
  constexpr std::string_view kDigits = "0123456789abcdef";
  std::string guid = "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx";
  for (char& digit : guid) {
    if (digit == 'x') digit = kDigits[Random::Int(0, 16)];
    // No hex digit is a y, so a digit written by the line above is never replaced here.
    if (digit == 'y') digit = kDigits[Random::Int(8, 12)];
  }
  return guid;
}

}  // namespace

std::string AdUtils::NewRequestKey() {
  return fmt::format("{}{}{}", TimeUtil::TimeMilliseconds(), platform::AppSettings::Get("app_id"), NewGuid());
}

std::vector<std::string> AdUtils::GetCacheIds(const std::string& key) const {
  std::vector<std::string> ids = config.GetHierarchyIds(key);
  ids.push_back(config.GetId(key));
  // Erasing keeps the order, so a tier wins a tie over the base unit.
  std::erase_if(ids, [this](const std::string& id) { return !revenue.IsCached(id); });
  return ids;
}

std::string AdUtils::GetHighestRevenueId(const std::string& key) const {
  const std::vector<std::string> ids = GetCacheIds(key);
  if (ids.empty()) return config.GetId(key);
  return std::ranges::max(ids, {}, [this](const std::string& id) { return revenue.GetLoadedRevenue(id); });
}

}  // namespace devava::zorvan
