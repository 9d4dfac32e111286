#pragma once

#include <optional>
#include <set>

#include "framework/ad/ad_api.h"
#include "framework/core/extension.h"
#include "framework/extensions/user_value_event_setting.h"
#include "framework/extensions/user_value_record.h"

namespace devava::zorvan {

/// Adds up the revenue of interstitial and rewarded ads across runs, and reports the user-value events that the remote
/// configuration defines. It listens from the end of the fetch on.
class UserValueEventReporter : public IExtension {
 public:
  static constexpr std::string_view kFullName = "Zorvan.Extension.UserValueEvent.UserValueEventReporter";

  const ExtensionSetting* GetExtensionSetting() const override { return setting; }
  void Init() override;

 private:
  void BeginCounting(FetchResult fetch);
  void ListenTo(IFullScreenAd* ad);
  void OnAdDisplayed(const AdInfoEventArgs& args);
  void OnCheckActiveEvent(const EventInfo& event);
  void OnCheckReportTimeEvent();
  /// Runs `update` on every info with the hours since the record's start, and saves if it answers true for any.
  void UpdateInfos(const std::function<bool(RevenueInfo&, double hours)>& update);

  const UserValueEventSetting* setting = A::ResolveSetting<UserValueEventSetting>();
  IAnalysis* analysis = nullptr;
  std::optional<JsonStorage<UserValueRecord>> storage;
  std::set<std::string> activatingEvents;
};

}  // namespace devava::zorvan
