#pragma once

#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace devava::zorvan {

/// The table of ad_config.json: for each ad key a base unit and a ladder of units with price floors.
class ConfigUtil {
 public:
  /// What every look-up answers, after logging an error, for a key that the table lacks. No such unit exists.
  static constexpr char kUnknownId[] = "test-id";

  struct AdHierarchy {
    std::string name;
    std::string id;
    /// The price floor, for 1000 impressions.
    double reserve_price = 0;

    void Read(const nlohmann::ordered_json& json);
  };

  struct AdConfig {
    std::string name;
    /// The base unit.
    std::string value;
    std::vector<AdHierarchy> hierarchies;

    void Read(const nlohmann::ordered_json& json);
  };

  /// Reads the packaged file. A malformed entry is logged and skipped, and of two with one name the first counts.
  void LoadConfig();

  std::string GetId(const std::string& key) const;
  /// The cheapest tier whose floor reaches the price, or else the dearest; the base unit where there are no tiers.
  std::string GetId(const std::string& key, double reservePrice) const;
  /// In file order.
  std::vector<std::string> GetHierarchyIds(const std::string& key) const;
  /// A plausible revenue for internal builds, whose test ads pay nothing. Throws for a unit that is not in the table.
  double GenerateTestRevenue(const std::string& id) const;

 private:
  const AdConfig* FindOrLog(const std::string& key) const;

  std::vector<AdConfig> configs;
};

}  // namespace devava::zorvan
