/*
 * Connects the analytics module to the Adjust SDK in both directions. Tokens raised by the
 * module's OnTrackEvent go to the SDK, and a change of attribution comes back as an event sent
 * through the module, which reaches the listeners of OnSendEvent.
 */
#include "framework/analysis/adjust_service.h"

#include "engine/scene/component.h"
#include "framework/analysis/analysis_module.h"

namespace devava::zorvan::analysis {

// The setting may be null here, so its member's address is taken only after a test. Start reads
// the setting without one and needs it to be there.
AdjustService::AdjustService(const AnalysisSetting* setting)
    : ServiceBase("Zorvan.Analysis.AdjustService", setting ? &setting->AdjustSetting : nullptr, "ADJUST",
                  AnalysisLogger::Instance()),
      setting(setting) {}

void AdjustService::Start() {
  const AdjustSetting& adjust = setting->AdjustSetting;
  // The SDK addresses its callbacks to the object of this name.
  Object::Create("Adjust")->KeepAcrossScenes();
  // The environment and the log level pass as plain numbers, so renumbering either enum changes
  // what the SDK is told.
  platform::AdjustSdk::Instance().Start({
      .appToken = adjust.AppToken,
      .environment = static_cast<int>(adjust.AdjustEnvironment),
      .allowSuppressLogLevel = adjust.AdjustLogLevel == AdjustLogLevel::Suppress,
      .logLevel = static_cast<int>(adjust.AdjustLogLevel),
      .sendInBackground = false,
      .eventBuffering = false,
      .launchDeferredDeeplink = true,
      .attributionChanged = {this, [this](const auto& attribution) { OnAttributionChanged(attribution); }},
  });
  // Tokens are not queued in this class: one that is raised before this subscription does not
  // reach the SDK.
  Module->OnTrackEvent.Add(this, [this](const EventToken& token) { OnTrackEvent(token); });
  SetStatus(ServiceStatus::Initialized);
}

void AdjustService::OnAttributionChanged(const platform::AdjustSdk::Attribution& attribution) {
  // This overload marks the event as not sensitive, so the services send it whatever the player
  // answered on privacy.
  Module->SendEvent("adjust_deeplink", {{"network", attribution.network},
                                        {"campaign", attribution.campaign},
                                        {"adgroup", attribution.adgroup},
                                        {"creative", attribution.creative},
                                        {"trackerName", attribution.trackerName},
                                        {"trackerToken", attribution.trackerToken}});
}

void AdjustService::OnTrackEvent(const EventToken& token) {
  logger.Log("TRACK_EVENT : [Token:" + token.Token + "]", LogLevel::Info);
  platform::AdjustSdk::Instance().TrackEvent(token.Token);
}

}  // namespace devava::zorvan::analysis
