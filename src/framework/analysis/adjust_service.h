#pragma once

#include "framework/analysis/analysis_api.h"
#include "framework/analysis/analysis_setting.h"
#include "framework/core/service_base.h"
#include "platform/adjust_sdk.h"

namespace devava::zorvan {

class AnalysisModule;

namespace analysis {

/// Starts Adjust, tracks events by token, and turns a change of attribution into an analytics event.
class AdjustService : public ServiceBase<AnalysisModule> {
 public:
  explicit AdjustService(const AnalysisSetting* setting);

 private:
  void Start() override;
  void OnAttributionChanged(const platform::AdjustSdk::Attribution& attribution);
  void OnTrackEvent(const EventToken& token);

  const AnalysisSetting* setting;
};

}  // namespace analysis
}  // namespace devava::zorvan
