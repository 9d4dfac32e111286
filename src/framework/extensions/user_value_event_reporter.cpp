/*
 * Passes ad revenue, activating events and the minute tick on to the stored revenue infos. Init
 * opens the record and waits for the remote fetch; BeginCounting then hands out the conditions and
 * subscribes, so an ad shown earlier adds nothing. Without an analysis API it subscribes to
 * nothing, which is why the handlers can use the pointer unchecked.
 */
#include "framework/extensions/user_value_event_reporter.h"

#include "framework/extensions/minute_clock.h"

namespace devava::zorvan {
namespace {

/// What every ad counts as in an internal build, whose test ads pay nothing.
constexpr double kInternalRevenue = 0.1;

}  // namespace

void UserValueEventReporter::Init() {
  storage.emplace(setting->UserValueRecordStoragePath);
  RemoteFetch(UserValueEventLogger::Instance()).Then(this, [this](FetchResult fetch) { BeginCounting(fetch); });
}

void UserValueEventReporter::BeginCounting(FetchResult fetch) {
  const ILogger& logger = UserValueEventLogger::Instance();
  const auto conditions = CurrentConditions<UserValueCondition>(fetch, setting->RemoteConfigKey,
                                                                setting->UserValueConditionsStoragePath, logger);
  AttachConditions(storage->Data().RevenueInfos, conditions);
  for (const UserValueCondition& condition : conditions) {
    // The set is a filter for OnCheckActiveEvent: an event that is not in it leaves the record
    // alone.
    if (condition.NamesActivatingEvent()) activatingEvents.insert(condition.activate_event_name);
  }
  analysis = ResolveOrLog<IAnalysis>(logger);
  if (!analysis) return;

  // Values kept by an earlier run may be due by now, so they need not wait for the first tick.
  OnCheckReportTimeEvent();
  ListenTo(ResolveOrLog<IInterstitialAd>(logger));
  ListenTo(ResolveOrLog<IRewardAd>(logger));
  analysis->OnSendEvent.Add(this, [this](const EventInfo& event) { OnCheckActiveEvent(event); });
  // Without a clock, kept values wait for their info's activation or for the next run.
  if (const auto clock = MinuteClock::Instance())
    clock->EveryMinuteEvent.Add(this, [this] { OnCheckReportTimeEvent(); });
}

void UserValueEventReporter::ListenTo(IFullScreenAd* ad) {
  // A missing ad API has been logged by ResolveOrLog, and leaves out just that kind of ad.
  if (ad) ad->OnAdDisplayedEvent.Add(this, [this](const AdInfoEventArgs& args) { OnAdDisplayed(args); });
}

void UserValueEventReporter::OnAdDisplayed(const AdInfoEventArgs& args) {
  // Outside an internal build, an ad that comes without info counts with the revenue of a default
  // AdInfo.
  const double revenue = A::IsInnerDebug() ? kInternalRevenue : args.AdInfo.value_or(platform::AdInfo()).revenue;
  UserValueEventLogger::Instance().Log(fmt::format("Revenue : {} : {}", args.AdUnitIdentifier, revenue),
                                       LogLevel::Debug);
  UserValueRecord& record = storage->Data();
  for (RevenueInfo& info : record.RevenueInfos) info.AddValue(revenue, record.start.Hours(), *analysis);
  // AddValue does not tell whether it changed anything, so every displayed ad saves.
  storage->Save();
}

void UserValueEventReporter::OnCheckActiveEvent(const EventInfo& event) {
  if (!activatingEvents.contains(event.EventName)) return;
  UpdateInfos([&](RevenueInfo& info, double hours) { return info.CheckActive(event.EventName, *analysis, hours); });
}

void UserValueEventReporter::OnCheckReportTimeEvent() {
  UpdateInfos([&](RevenueInfo& info, double hours) { return info.TrySendStorage(*analysis, hours); });
}

void UserValueEventReporter::UpdateInfos(const std::function<bool(RevenueInfo&, double)>& update) {
  UserValueRecord& record = storage->Data();
  bool changed = false;
  // With `|=` the update still runs on the remaining infos after one has answered true; `||` would
  // skip them.
  for (RevenueInfo& info : record.RevenueInfos) changed |= update(info, record.start.Hours());
  if (changed) storage->Save();
}

}  // namespace devava::zorvan
