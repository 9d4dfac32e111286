/*
 * Runs one chain of callbacks: Start waits for the Firebase dependencies, then come the defaults,
 * the fetch, the activation and the log of all values. Each step starts the next, and the chain
 * ends by completing fetchTask, with Failure when the dependencies or the fetch fail. No values
 * are held here: a lookup asks the SDK each time, so its answer can change once the fetched values
 * are activated.
 */
#include "framework/remote_config/firebase_service.h"

#include "engine/core/enum_names.h"
#include "framework/core/firebase_util.h"
#include "framework/remote_config/remote_config_module.h"

namespace devava::zorvan::remote_config {
namespace {

using Sdk = platform::RemoteConfigSdk;

/// "06:00:00", or "1.12:00:00" with days.
std::string SpanText(TimeSpan span) {
  const std::string days = span.Days() == 0 ? "" : fmt::format("{}.", span.Days());
  return fmt::format("{}{:02}:{:02}:{:02}", days, span.Hours(), span.Minutes(), span.Seconds());
}

std::string_view EndText(Sdk::RequestEnd end) {
  if (end == Sdk::RequestEnd::Cancelled) return "Fetch canceled.";
  return end == Sdk::RequestEnd::Failed ? "Fetch encountered an error." : "Fetch completed successfully!";
}

// StaticValue means that Firebase has neither a fetched value nor a default for the key, hence
// None. What is neither static nor remote comes from the defaults, which are the local ConfigList,
// hence Local.
ValueSource ToValueSource(Sdk::Source source) {
  if (source == Sdk::Source::StaticValue) return ValueSource::None;
  return source == Sdk::Source::RemoteValue ? ValueSource::Remote : ValueSource::Local;
}

}  // namespace

FirebaseService::FirebaseService(const RemoteConfigSetting* setting)
    : IRemoteConfigService("Zorvan.RemoteConfig.FirebaseService", setting ? &setting->FirebaseSetting : nullptr,
                           "FIREBASE", RemoteConfigLogger::Instance()),
      setting(setting) {}

ConfigValue FirebaseService::OnGetConfigValue(std::string_view key) const {
  Sdk::Value value = Sdk::Instance().GetValue(key);
  return {std::move(value.text), ToValueSource(value.source)};
}

void FirebaseService::Start() {
  Module->Register(RemoteSource::Firebase, *this);
  FirebaseUtil::Instance().Init().Then(this, [this](InitResult result) { OnDependenciesChecked(result); });
}

void FirebaseService::OnDependenciesChecked(InitResult result) {
  if (result == InitResult::Failure) {
    SetStatus(ServiceStatus::InitializeFailed);
    fetchTask.Complete(FetchResult::Failure);
    return;
  }
  // Initialized says only that the SDK can be used. The fetch has not begun yet, so whoever needs
  // remote values must wait for fetchTask.
  SetStatus(ServiceStatus::Initialized);
  // Fetch runs from the callback, so the defaults are in place before any fetch can fail and leave
  // a key without a value.
  Sdk::Instance().SetDefaults(setting->ConfigList, {this, [this] { Fetch(); }});
}

void FirebaseService::Fetch() {
  // With both flags set the expiration is 0 hours, logged as "00:00:00", so values fetched earlier
  // count as stale at once. If either is off, the setting's hours apply: 6 by default, logged as
  // "06:00:00".
  const bool uncached = A::IsInnerDebug() && setting->Debug;
  const auto cacheExpiration = TimeSpan::FromHours(uncached ? 0 : setting->FirebaseSetting.CacheExpiration);
  logger.Log("Fetching CacheExpiration " + SpanText(cacheExpiration), LogLevel::Debug);
  logger.Log("Fetching data...", LogLevel::Info);
  Sdk::Instance().Fetch(cacheExpiration, {this, [this](Sdk::RequestEnd end) { OnFetchEnded(end); }});
}

void FirebaseService::OnFetchEnded(Sdk::RequestEnd end) {
  logger.Log(EndText(end), LogLevel::Info);
  // The outcome is decided by the status of the last fetch; `end` only chooses the log line.
  const Sdk::FetchInfo info = Sdk::Instance().LastFetch();
  if (info.status == Sdk::FetchStatus::Success) {
    // Fetched values are not served until they are activated. `info` is captured by value because
    // this call may have returned by the time the callback runs.
    Sdk::Instance().Activate({this, [this, info] { OnActivated(info.fetchTime); }});
    return;
  }
  if (info.status == Sdk::FetchStatus::Pending) {
    logger.Log("Latest Fetch call still pending.", LogLevel::Info);
  } else if (info.reason == Sdk::FailureReason::Throttled) {
    logger.Log("Fetch throttled until " + info.throttledEndTime.Format(), LogLevel::Info);
  } else if (info.reason == Sdk::FailureReason::Error) {
    logger.Log("Fetch failed for unknown reason", LogLevel::Info);
  }
  // A fetch that is still pending ends here too, so the task never waits for a later one.
  fetchTask.Complete(FetchResult::Failure);
}

void FirebaseService::OnActivated(DateTime fetchTime) {
  logger.Log(fmt::format("Remote data loaded and ready (last fetch time {}).", fetchTime.Format()), LogLevel::Info);
  for (const std::string& key : Sdk::Instance().Keys()) {
    const Sdk::Value value = Sdk::Instance().GetValue(key);
    LogValue(EnumName(value.source), key, value.text);
  }
  fetchTask.Complete(FetchResult::Success);
}

}  // namespace devava::zorvan::remote_config
