#pragma once

#include "framework/analysis/adjust_service.h"
#include "framework/analysis/analysis_api.h"
#include "framework/analysis/facebook_service.h"
#include "framework/analysis/firebase_service.h"
#include "framework/analysis/privacy_api.h"
#include "framework/core/module_base.h"
#include "framework/core/preference_provider.h"

namespace devava::zorvan {

class PrivacyWebPanel;

/// The analytics hub. It talks to no SDK itself: its services listen to its events. It also keeps the player's consent.
class AnalysisModule : public ModuleBase, public IAnalysis, public IAttribution, public ICrash, public IPrivacy {
 public:
  static constexpr std::string_view kFullName = "Zorvan.Analysis.AnalysisModule";

  explicit AnalysisModule(const AnalysisSetting* setting = A::ResolveSetting<AnalysisSetting>());

  bool PrivacyIsRefused() const override { return !privacyIsAgreed.Data(); }
  void SetPrivacyIsRefused(bool refused) override;
  float PrivacyAgreedVersion() const override { return privacyAgreedVersion.Data(); }
  float PrivacyVersion() const override { return setting->PrivacySetting.PrivacyVersion; }

  IPrivacyWeb* LoadPrivacyWeb() override;
  IPrivacyWeb* OpenPrivacyWeb(PrivacyAgreementType privacyAgreementType) override;
  void ReleasePrivacyWeb() override;
  void SetPageLanguage(std::function<std::string()> languageTag) override { pageLanguage = std::move(languageTag); }

  /// The packaged page of a language, as `SetPageLanguage` describes; else the page itself.
  static std::string PageOfLanguage(const std::string& page, std::string_view languageTag);

 private:
  void Start() override;

  /// Null only in a module that the container does not hand out.
  const AnalysisSetting* setting;
  PreferenceProvider<bool> privacyIsAgreed{"privacyIsAgreed", true};
  PreferenceProvider<float> privacyAgreedVersion{"privacyAgreedVersion", 0};
  Handle<PrivacyWebPanel> privacyWebPanel;
  std::function<std::string()> pageLanguage;

  analysis::FacebookService facebookService;
  analysis::FirebaseService firebaseService;
  analysis::AdjustService adjustService;
};

}  // namespace devava::zorvan
