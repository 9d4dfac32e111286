#pragma once

#include <optional>
#include <set>

#include "framework/core/extension.h"
#include "framework/extensions/core_event_record.h"
#include "framework/extensions/core_event_setting.h"

namespace devava::zorvan {

/// Counts analytics events across runs, and reports the composite events that the remote configuration defines. It
/// listens from the end of the fetch on.
class CoreEventReporter : public IExtension {
 public:
  static constexpr std::string_view kFullName = "Zorvan.Extension.CoreEvent.CoreEventReporter";

  const ExtensionSetting* GetExtensionSetting() const override { return setting; }
  void Init() override;

 private:
  void BeginCounting(FetchResult fetch);
  void RecordEvent(const EventInfo& event);

  const CoreEventSetting* setting = A::ResolveSetting<CoreEventSetting>();
  IAnalysis* analysis = nullptr;
  std::optional<JsonStorage<CoreEventRecord>> storage;
  std::set<std::string> memberEvents;
};

}  // namespace devava::zorvan
