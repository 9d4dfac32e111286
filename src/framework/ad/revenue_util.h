#pragma once

#include <map>
#include <set>
#include <string>

#include "framework/ad/ad_event_args.h"
#include "framework/ad/config_util.h"

namespace devava::zorvan {

/// Remembers what each loaded full-screen unit pays. Once an ad of a key has been shown, the key's other units are set
/// aside until a load asks for them again.
class RevenueUtil {
 public:
  explicit RevenueUtil(const ConfigUtil& config) : config(config) {}

  /// Loaded, not yet shown and not set aside.
  bool IsCached(const std::string& id) const { return LoadedRevenueDict.contains(id); }
  /// For one impression; 0 for a unit that is not cached.
  double GetLoadedRevenue(const std::string& id) const;

  /// Sets a loading or loaded unit aside, and takes it back. Both answer whether anything changed.
  bool Discard(const std::string& id);
  bool PickUp(const std::string& id);

  // Listeners of the interstitial and rewarded modules.
  void OnLoad(const AdEventArgs& args);
  void OnAdLoaded(const AdInfoEventArgs& args);
  void OnAdDisplayedEvent(const AdInfoEventArgs& args);

 private:
  const ConfigUtil& config;
  std::set<std::string> LoadingId;
  std::map<std::string, double> LoadedRevenueDict;
  /// The units that are set aside, without a revenue while they are still loading.
  std::map<std::string, std::optional<double>> GarbageHeap;
};

}  // namespace devava::zorvan
