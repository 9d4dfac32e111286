/*
 * Passes events and user properties to the framework's analytics service, and the player's privacy
 * answer to its privacy service. `Initialize` looks both up and keeps them in one shared gate, so
 * an event or property reported earlier is dropped. The event methods here all end in the
 * `ReportSafely` that takes a parameter list, and `Send` builds such a list from typed fields. A
 * standard exception thrown by the service is logged and does not reach the caller.
 */
#include "analytics/fields.h"
#include "app/debug_my.h"
#include "framework/analysis/analysis_api.h"
#include "framework/analysis/privacy_api.h"
#include "framework/core/a.h"

namespace devava {
namespace {

using namespace zorvan;

/// The framework's side. An API is null before `Initialize`, and when its module is missing.
struct Gate : Singleton<Gate> {
  // Set at the end of `Initialize` whether or not the services were found, so the pointers still
  // need their own null tests.
  bool initSucceed = false;
  IAnalysis* analysis = nullptr;
  IPrivacy* privacy = nullptr;
};

void LogInitResult(InitResult result) {
  if (result == InitResult::Success) {
    DeBug_My::Log("WaitFireBaseInit Success");
  } else {
    DeBug_My::LogError("WaitFireBaseInit Failure");
  }
}

}  // namespace

void Analytic::Initialize() {
  Gate& gate = Gate::Instance();
  gate.analysis = A::Resolve<IAnalysis>();
  gate.privacy = A::Resolve<IPrivacy>();
  if (ICrash* crash = A::Resolve<ICrash>()) crash->SetCrashKey("testKey", "testValue");
  // The cast gives null both for a missing service and for one without `IAwaitInit`. The result is
  // only logged; `initSucceed` does not wait for it.
  if (const auto* module = dynamic_cast<IAwaitInit*>(gate.analysis)) module->InitTask().Then(&gate, LogInitResult);
  gate.initSucceed = true;
}

void Analytic::AgreePrivacy() {
  IPrivacy* privacy = Gate::Instance().privacy;
  if (!privacy) return DeBug_My::LogError("AgreePrivacy: there is no privacy service");
  privacy->SetPrivacyIsRefused(false);
}

bool Analytic::GetPrivacyIsAgree() {
  const IPrivacy* privacy = Gate::Instance().privacy;
  // Without a privacy service the answer is no, so agreement is never assumed.
  return privacy && !privacy->PrivacyIsRefused();
}

void Analytic::ReportSafely(Text name, bool isSensitivity) { ReportSafely(name, isSensitivity, {}); }

void Analytic::ReportSafely(Text name, bool isSensitivity, Text key, Text value) {
  ReportSafely(name, isSensitivity, {EventParameter(std::string(key), analytic::TextOf(value))});
}

void Analytic::ReportSafely(Text name, bool isSensitivity, const std::vector<EventParameter>& parameters) {
  const Gate& gate = Gate::Instance();
  if (!gate.initSucceed || !gate.analysis) return;
  try {
    gate.analysis->SendEvent(std::string(name), isSensitivity, parameters);
  } catch (const std::exception& error) {
    // The event is lost; the game goes on.
    DeBug_My::LogError("Analytic: the event {} was not sent: {}", name, error.what());
  }
}

void Analytic::ReportProperty(Text name, Text value) {
  const Gate& gate = Gate::Instance();
  if (!gate.initSucceed) return DeBug_My::Log("initSucceed==false");
  if (!gate.analysis) return;
  try {
    gate.analysis->SetUserProperty(std::string(name), std::string(value));
  } catch (const std::exception& error) {
    DeBug_My::LogError("Analytic: the user property {} was not set: {}", name, error.what());
  }
}

void analytic::Send(std::string_view event, const Fields& fields) {
  std::vector<EventParameter> parameters;
  for (const Field& field : fields) {
    // The lambda is generic, so each type that a field's value can hold needs a matching
    // `EventParameter` constructor.
    std::visit([&](const auto& value) { parameters.emplace_back(std::string(field.key), value); }, field.value);
  }
  Analytic::ReportSafely(event, false, parameters);
}

}  // namespace devava
