/*
 * Opens the stored record, waits for the remote fetch, then gives the stored infos their
 * conditions and starts to count the analytics events that the groups name. An event sent before
 * the fetch has ended is not counted.
 */
#include "framework/extensions/core_event_reporter.h"

namespace devava::zorvan {

void CoreEventReporter::Init() {
  // BeginCounting reads the storage, so it has to exist before the callback can run.
  storage.emplace(setting->CoreEventRecordStoragePath);
  RemoteFetch(CoreEventLogger::Instance()).Then(this, [this](FetchResult fetch) { BeginCounting(fetch); });
}

void CoreEventReporter::BeginCounting(FetchResult fetch) {
  const ILogger& logger = CoreEventLogger::Instance();
  const auto conditions = CurrentConditions<CoreEventCondition>(fetch, setting->RemoteConfigKey,
                                                                setting->CoreEventConditionsStoragePath, logger);
  AttachConditions(storage->Data().CoreEventInfos, conditions);
  for (const CoreEventCondition& condition : conditions) {
    for (const EventCondition& member : condition.event_group) memberEvents.insert(member.event_name);
  }
  analysis = ResolveOrLog<IAnalysis>(logger);
  if (analysis) analysis->OnSendEvent.Add(this, [this](const EventInfo& event) { RecordEvent(event); });
}

void CoreEventReporter::RecordEvent(const EventInfo& event) {
  // An event outside every group stops here, so it costs neither a pass over the infos nor a save.
  if (!memberEvents.contains(event.EventName)) return;
  CoreEventRecord& record = storage->Data();
  for (CoreEventInfo& info : record.CoreEventInfos) info.RecordEvent(event.EventName, record.start.Hours(), *analysis);
  storage->Save();
}

}  // namespace devava::zorvan
