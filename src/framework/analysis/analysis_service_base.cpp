/*
 * Passes the module's events and user properties to an SDK, or holds them in two queues until that
 * SDK is ready. Start subscribes and then starts the SDK; the status it reports through SetStatus
 * decides whether the queues are sent or trimmed. Queued entries go back through SendEvent and
 * SetUserProperty, so they meet the same checks as new ones.
 */
#include "framework/analysis/analysis_service_base.h"

#include <algorithm>

#include "framework/analysis/analysis_module.h"

namespace devava::zorvan {
namespace {

std::string TextForm(const EventInfo& event) {
  std::vector<std::string> parameters;
  for (const EventParameter& parameter : event.Parameters) {
    std::visit([&](const auto& v) { parameters.push_back(fmt::format("{}:{}", parameter.Key, v)); }, parameter.Value);
  }
  return fmt::format("{} => {{{}}}", event.EventName, fmt::join(parameters, ","));
}

}  // namespace

void AnalysisServiceBase::Start() {
  // Subscribing before StartSdk means that whatever is raised while the SDK starts is queued and
  // not lost.
  Module->OnSendEvent.Add(this, [this](const EventInfo& event) { SendEvent(event); });
  Module->OnSetUserProperty.Add(this, [this](const PropertyInfo& property) { SetUserProperty(property); });
  StartSdk();
}

void AnalysisServiceBase::SetStatus(ServiceStatus newStatus) {
  // The base must take the new status first, because the handlers below lead to code that reads
  // the current one.
  ServiceBase::SetStatus(newStatus);
  logger.Log("Init : " + EnumName(newStatus), LogLevel::Info);
  if (InitSucceed()) OnInitSucceed();
  if (newStatus == ServiceStatus::InitializeFailed) OnInitFailed();
}

void AnalysisServiceBase::OnInitFailed() {
  // With 1200 entries waiting, the oldest 200 are dropped here. From then on Enqueue trims after
  // each new entry.
  KeepNewest(propertyWaitQueue);
  KeepNewest(eventWaitQueue);
}

void AnalysisServiceBase::OnInitSucceed() {
  // Properties go first, so that they are already set when the waiting events are sent. The
  // exchange empties the member before the loop, so an entry queued meanwhile lands in a fresh
  // queue and does not disturb the iteration.
  for (const PropertyInfo& property : std::exchange(propertyWaitQueue, {})) SetUserProperty(property);
  for (const EventInfo& event : std::exchange(eventWaitQueue, {})) SendEvent(event);
}

void AnalysisServiceBase::SendEvent(const EventInfo& event) {
  if (!InitSucceed()) {
    LogEventNoSend(event, QueuedText("event"));
    // Consent is not looked at yet. It is read when the queue is sent, so a sensitive event
    // follows the player's answer at that moment and not the one at the time it was raised.
    Enqueue(eventWaitQueue, event);
  } else if (event.IsSensitivity && Module->PrivacyIsRefused()) {
    LogEventNoSend(event, "User disagrees with privacy");
  } else {
    logger.Log(fmt::format("{:<16} : {}", "EVENT_SEND", TextForm(event)), LogLevel::Info);
    OnSendEvent(event);
  }
}

void AnalysisServiceBase::SetUserProperty(const PropertyInfo& property) {
  // Properties carry no sensitivity flag, so only the SDK's status decides here.
  if (InitSucceed()) {
    LogPair("USER_PROPERTY_SET", property.Key, property.Value, LogLevel::Info);
    OnSetUserProperty(property);
  } else {
    LogPair("USER_PROPERTY_NO_SET", property.Key, QueuedText("user property"), LogLevel::Warn);
    Enqueue(propertyWaitQueue, property);
  }
}

void AnalysisServiceBase::LogEventNoSend(const EventInfo& event, std::string_view reason) const {
  logger.Log(fmt::format("{:<16} : {} => {}", "EVENT_NO_SEND", event.EventName, reason), LogLevel::Warn);
}

void AnalysisServiceBase::LogPair(std::string_view label, std::string_view key, std::string_view text,
                                  LogLevel level) const {
  logger.Log(fmt::format("{:<20} : {} => {}", label, key, text), level);
}

platform::AnalyticsParameters AnalysisServiceBase::ToDictionary(const std::vector<EventParameter>& parameters) {
  platform::AnalyticsParameters dictionary;
  for (const auto& [key, value] : parameters) {
    const auto earlier = std::ranges::find(dictionary, key, &platform::AnalyticsParameters::value_type::first);
    if (earlier != dictionary.end()) {
      // The value is replaced in place: count 1, from home, count 3 becomes count 3, from home.
      earlier->second = value;
    } else {
      dictionary.emplace_back(key, value);
    }
  }
  return dictionary;
}

std::string AnalysisServiceBase::QueuedText(std::string_view what) {
  return fmt::format("The {} has been added to the waiting queue and will be sent after initialization", what);
}

}  // namespace devava::zorvan
