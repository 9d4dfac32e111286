#pragma once

#include "framework/analysis/analysis_service_base.h"
#include "framework/analysis/analysis_setting.h"
#include "platform/facebook_sdk.h"

namespace devava::zorvan::analysis {

/// Carries events to Facebook, and reports the campaign that its deferred app link names.
class FacebookService : public AnalysisServiceBase {
 public:
  explicit FacebookService(const AnalysisSetting* setting);

 private:
  void StartSdk() override;
  void OnInitComplete();
  void OnInitSucceed() override;
  void OnAppLink(const platform::FacebookSdk::AppLink& link);
  void OnSendEvent(const EventInfo& event) override;
  /// Facebook takes no user properties.
  void OnSetUserProperty(const PropertyInfo&) override {}
};

}  // namespace devava::zorvan::analysis
