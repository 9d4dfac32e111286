#pragma once

#include <string>
#include <vector>

#include "engine/core/singleton.h"
#include "framework/ad/revenue_util.h"

namespace devava::zorvan {

/// What the three ad modules share, and the choice of the unit to show.
class AdUtils : public Singleton<AdUtils> {
 public:
  AdUtils() { config.LoadConfig(); }

  /// The time in milliseconds, the application identifier and a random GUID, run together.
  static std::string NewRequestKey();
  /// The key's cached units: tiers in file order, then the base unit.
  std::vector<std::string> GetCacheIds(const std::string& key) const;
  /// The first of the best-paying cached units, or else the base unit.
  std::string GetHighestRevenueId(const std::string& key) const;

  ConfigUtil config;
  RevenueUtil revenue{config};
};

}  // namespace devava::zorvan
