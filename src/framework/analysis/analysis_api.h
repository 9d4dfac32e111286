#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "framework/analysis/event_parameter.h"
#include "framework/core/api.h"

namespace devava::zorvan {

struct EventInfo {
  std::string EventName;
  /// A sensitive event is dropped while the player refuses the privacy policy.
  bool IsSensitivity = false;
  std::vector<EventParameter> Parameters;
};

struct PropertyInfo {
  std::string Key;
  std::string Value;
};

struct CrashKey {
  std::string Key;
  std::string Value;
};

struct EventToken {
  std::string Token;
};

// Each operation below only raises its event, inside the call. The analytics services listen first, and then the
// extensions.

class IAnalysis : public IAPI {
 public:
  static constexpr std::string_view kFullName = "Zorvan.Analysis.IAnalysis";

  /// `SendEvent("spin", false, {{"from", "home"}, {"count", 3}})`
  void SendEvent(std::string eventName, bool isSensitivity, std::vector<EventParameter> parameters) {
    OnSendEvent.Raise({std::move(eventName), isSensitivity, std::move(parameters)});
  }
  /// An event that is not sensitive.
  void SendEvent(std::string eventName, std::vector<EventParameter> parameters = {}) {
    SendEvent(std::move(eventName), false, std::move(parameters));
  }
  void SetUserProperty(std::string key, std::string value) {
    OnSetUserProperty.Raise({std::move(key), std::move(value)});
  }

  Event<const EventInfo&> OnSendEvent;
  Event<const PropertyInfo&> OnSetUserProperty;
};

class IAttribution : public IAPI {
 public:
  static constexpr std::string_view kFullName = "Zorvan.Analysis.IAttribution";

  void TrackEvent(std::string eventToken) { OnTrackEvent.Raise({std::move(eventToken)}); }

  Event<const EventToken&> OnTrackEvent;
};

class ICrash : public IAPI {
 public:
  static constexpr std::string_view kFullName = "Zorvan.Analysis.ICrash";

  void SetCrashKey(std::string key, std::string value) { OnSetCrashKey.Raise({std::move(key), std::move(value)}); }

  Event<const CrashKey&> OnSetCrashKey;
};

}  // namespace devava::zorvan
