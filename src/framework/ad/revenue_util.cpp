/*
 * Moves each unit between three places: loading, loaded with its revenue, and set aside. A load
 * that ends moves a unit from the first to the second, a show empties its entry and sets the key's
 * other units aside, and PickUp brings a unit back to where it was.
 */
#include "framework/ad/revenue_util.h"

#include "framework/ad/ad_log.h"

namespace devava::zorvan {

double RevenueUtil::GetLoadedRevenue(const std::string& id) const {
  return IsCached(id) ? LoadedRevenueDict.at(id) : 0;
}

bool RevenueUtil::Discard(const std::string& id) {
  if (LoadingId.erase(id)) {
    // The empty value records that the unit was still loading, so PickUp returns it to LoadingId
    // and not to the loaded units.
    GarbageHeap[id] = std::nullopt;
    AdLog(LogLevel::Debug, "Discard loading ad revenue => {}", id);
    return true;
  }
  const auto loaded = LoadedRevenueDict.extract(id);
  if (!loaded) return false;
  GarbageHeap[id] = loaded.mapped();
  AdLog(LogLevel::Info, "[{}]Ad revenue[{}] discard.", id, loaded.mapped());
  return true;
}

bool RevenueUtil::PickUp(const std::string& id) {
  if (IsCached(id) || !GarbageHeap.contains(id)) return false;
  // The condition tests whether a revenue is present, not its size, so a loaded unit that pays 0
  // is still put back as loaded.
  if (const std::optional<double> revenue = GarbageHeap.extract(id).mapped()) {
    LoadedRevenueDict[id] = *revenue;
    AdLog(LogLevel::Debug, "[{}]Ad revenue[{}] pick up.", id, *revenue);
  } else {
    LoadingId.insert(id);
    AdLog(LogLevel::Debug, "[{}]Ad is loading picked up.", id);
  }
  return true;
}

void RevenueUtil::OnLoad(const AdEventArgs& args) {
  if (!args.AdUnitIdentifier.empty()) LoadingId.insert(args.AdUnitIdentifier);
}

void RevenueUtil::OnAdLoaded(const AdInfoEventArgs& args) {
  const std::string& id = args.AdUnitIdentifier;
  if (id.empty() || !args.AdInfo) return;
  double revenue = args.AdInfo->revenue;
  if (A::IsInnerDebug()) {
    try {
      revenue = config.GenerateTestRevenue(id);
    } catch (const std::invalid_argument&) {
      // A unit that the table does not name keeps what the SDK reported.
      AdLog(LogLevel::Error, "No test revenue for the unknown unit => {}", id);
    }
  }
  if (LoadingId.erase(id)) {
    LoadedRevenueDict[id] = revenue;
  } else {
    // The unit was set aside while loading. It stays aside, but now has a revenue, so a later
    // PickUp makes it cached at once.
    GarbageHeap[id] = revenue;
  }
}

void RevenueUtil::OnAdDisplayedEvent(const AdInfoEventArgs& args) {
  if (args.AdUnitIdentifier.empty()) return;
  // The shown unit leaves before the loop below, or Discard would set it aside as if it could
  // still be shown.
  LoadedRevenueDict.erase(args.AdUnitIdentifier);
  const std::string& key = args.AdRecord->AdKey;
  if (key.empty()) return;
  Discard(config.GetId(key));
  for (const std::string& tier : config.GetHierarchyIds(key)) Discard(tier);
}

}  // namespace devava::zorvan
