#pragma once

#include <deque>

#include "framework/analysis/analysis_api.h"
#include "framework/core/service_base.h"

namespace devava::zorvan {

class AnalysisModule;

/// Base of a service that takes events and user properties. It keeps them until its SDK has started, and drops
/// sensitive events while the player refuses the privacy policy.
class AnalysisServiceBase : public ServiceBase<AnalysisModule> {
 public:
  /// How many entries each queue keeps, the newest, once the SDK has failed to start.
  static constexpr size_t kFailedQueueLimit = 1000;

  using ServiceBase::ServiceBase;

 protected:
  /// Starts the SDK, and in the end sets the status.
  virtual void StartSdk() = 0;
  virtual void OnSendEvent(const EventInfo& event) = 0;
  virtual void OnSetUserProperty(const PropertyInfo& property) = 0;
  /// Sends what has waited: the properties, then the events.
  virtual void OnInitSucceed();
  /// The SDK will never start: the queues keep only their newest entries from now on.
  virtual void OnInitFailed();

  void SetStatus(ServiceStatus newStatus) override;

  template <class T>
  void Enqueue(std::deque<T>& queue, const T& entry) const {
    queue.push_back(entry);
    if (CurrentStatus() == ServiceStatus::InitializeFailed) KeepNewest(queue);
  }
  template <class T>
  static void KeepNewest(std::deque<T>& queue) {
    while (queue.size() > kFailedQueueLimit) queue.pop_front();
  }

  /// One entry for each key, in the order of first appearance; of a key given twice, the last value counts.
  static platform::AnalyticsParameters ToDictionary(const std::vector<EventParameter>& parameters);

  /// Logs a property or a crash key as "LABEL : key => text".
  void LogPair(std::string_view label, std::string_view key, std::string_view text, LogLevel level) const;
  static std::string QueuedText(std::string_view what);

 private:
  void Start() override;
  void SendEvent(const EventInfo& event);
  void SetUserProperty(const PropertyInfo& property);
  void LogEventNoSend(const EventInfo& event, std::string_view reason) const;

  std::deque<EventInfo> eventWaitQueue;
  std::deque<PropertyInfo> propertyWaitQueue;
};

}  // namespace devava::zorvan
