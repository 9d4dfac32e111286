/*
 * Brings Firebase up through the shared dependency check, then hands it events, user properties
 * and crash keys. Crash keys come from the module's OnSetCrashKey event and wait in
 * crashKeyWaitQueue until initialisation has succeeded, when OnInitSucceed sends them on in order.
 * The install referrer takes another path: a platform plugin delivers it, and it leaves as an
 * ordinary event through the module.
 */
#include "framework/analysis/firebase_service.h"

#include "engine/core/strings.h"
#include "framework/analysis/analysis_module.h"
#include "framework/core/firebase_util.h"
#include "platform/firebase_sdk.h"
#include "platform/install_plugins.h"

namespace devava::zorvan::analysis {
namespace {

/// In characters: the most that Firebase takes as one parameter.
constexpr size_t kReferrerPieceLength = 100;

// Cuts by code points, not bytes, so no character is split. A referrer of 250 characters becomes
// referrer_0 and referrer_1 with 100 each and referrer_2 with 50; an empty one sends the event
// without parameters.
void ReportReferrer(const std::string& referrer) {
  AnalysisLogger::Instance().Log("ANDROID_CALLBACK : Success : " + referrer, LogLevel::Info);
  const std::u32string characters = strings::ToCodePoints(referrer);
  std::vector<EventParameter> pieces;
  for (size_t start = 0; start < characters.size(); start += kReferrerPieceLength) {
    pieces.emplace_back(fmt::format("referrer_{}", pieces.size()),
                        strings::FromCodePoints(characters.substr(start, kReferrerPieceLength)));
  }
  if (auto* analysis = A::Resolve<IAnalysis>()) analysis->SendEvent("analysis_referrer", std::move(pieces));
}

void LogReferrerError(const std::string& message) {
  AnalysisLogger::Instance().Log("ANDROID_CALLBACK : Error   : " + message, LogLevel::Error);
}

}  // namespace

FirebaseService::FirebaseService(const AnalysisSetting* setting)
    : AnalysisServiceBase("Zorvan.Analysis.FirebaseService", setting ? &setting->FirebaseSetting : nullptr, "FIREBASE",
                          AnalysisLogger::Instance()) {}

void FirebaseService::StartSdk() {
  // Subscribed before the check starts, so that keys set while it runs are queued and not missed.
  Module->OnSetCrashKey.Add(this, [this](const CrashKey& crashKey) { OnSetCrashKey(crashKey); });
  FirebaseUtil::Instance().Init().Then(this, [this](InitResult result) {
    SetStatus(result == InitResult::Success ? ServiceStatus::Initialized : ServiceStatus::InitializeFailed);
  });
}

void FirebaseService::OnInitSucceed() {
  auto& plugins = platform::InstallPlugins::Instance();
  plugins.GetReferrer({this, ReportReferrer}, {this, LogReferrerError});
  // The queue is emptied before the loop, because OnSetCrashKey can append to it and must not
  // change the sequence being walked.
  for (const CrashKey& crashKey : std::exchange(crashKeyWaitQueue, {})) {
    LogPair("CRASH_KEY_SET", crashKey.Key, crashKey.Value, LogLevel::Info);
    OnSetCrashKey(crashKey);
  }
  AnalysisServiceBase::OnInitSucceed();
  plugins.StartUsageReporter();
}

void FirebaseService::OnInitFailed() {
  AnalysisServiceBase::OnInitFailed();
  KeepNewest(crashKeyWaitQueue);
}

void FirebaseService::OnSendEvent(const EventInfo& event) {
  platform::FirebaseSdk::Instance().LogEvent(event.EventName, ToDictionary(event.Parameters));
}

void FirebaseService::OnSetUserProperty(const PropertyInfo& property) {
  platform::FirebaseSdk::Instance().SetUserProperty(property.Key, property.Value);
}

void FirebaseService::OnSetCrashKey(const CrashKey& crashKey) {
  // Keys are queued whenever this is false, so also after a failed start.
  if (InitSucceed()) {
    platform::FirebaseSdk::Instance().SetCrashKey(crashKey.Key, crashKey.Value);
  } else {
    LogPair("CRASH_KEY_NO_SET", crashKey.Key, QueuedText("crashKey"), LogLevel::Warn);
    Enqueue(crashKeyWaitQueue, crashKey);
  }
}

}  // namespace devava::zorvan::analysis
