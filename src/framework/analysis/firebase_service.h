#pragma once

#include "framework/analysis/analysis_service_base.h"
#include "framework/analysis/analysis_setting.h"

namespace devava::zorvan::analysis {

/// Carries events, user properties and crash keys to Firebase, and reports the install referrer.
class FirebaseService : public AnalysisServiceBase {
 public:
  explicit FirebaseService(const AnalysisSetting* setting);

 private:
  void StartSdk() override;
  void OnInitSucceed() override;
  void OnInitFailed() override;
  void OnSendEvent(const EventInfo& event) override;
  void OnSetUserProperty(const PropertyInfo& property) override;
  void OnSetCrashKey(const CrashKey& crashKey);

  std::deque<CrashKey> crashKeyWaitQueue;
};

}  // namespace devava::zorvan::analysis
