#pragma once

#include <set>

#include "framework/ad/ad_module_base.h"

namespace devava::zorvan {

/// The banner. Its trigger completes as the show begins, and a failed load is not retried.
class BannerAdModule : public AdModuleBase<IBannerAd> {
 public:
  static constexpr std::string_view kFullName = "Zorvan.Ad.BannerAdModule";

  BannerAdModule() : AdModuleBase(AdForm::Banner) {}

  void Hidden(const std::string& key) override;

 protected:
  void OnInit() override;
  bool IsUnitLoaded(const std::string& id) const override { return service.IsLoaded(id) && AdLoadedSet.contains(id); }
  void OnLoaded(const std::string& id, const platform::AdInfo& info) override;
  void OnLoadFailed(const std::string& id, const platform::AdErrorInfo& error) override;

 private:
  std::set<std::string> AdLoadedSet;
};

}  // namespace devava::zorvan
