#pragma once

#include <string>

#include "framework/core/module_logger.h"
#include "framework/core/settings.h"

namespace devava::zorvan {

// Both have the numbers of the Adjust SDK.
enum class AdjustLogLevel { Verbose = 1, Debug, Info, Warn, Error, Assert, Suppress };
enum class AdjustEnvironment { Sandbox, Production };

struct AdjustSetting : ServiceSetting {
  std::string AppToken;
  zorvan::AdjustLogLevel AdjustLogLevel = AdjustLogLevel::Verbose;
  zorvan::AdjustEnvironment AdjustEnvironment = AdjustEnvironment::Sandbox;

  void Read(const nlohmann::ordered_json& json);
};

/// Which buttons a policy page has: only close, or agree and refuse too.
enum class PrivacyType { DefaultAgree, AgreeOrRefused };

struct PrivacySetting {
  zorvan::PrivacyType PrivacyType = PrivacyType::DefaultAgree;
  float PrivacyVersion = 1;
  std::string TermsOfServiceUrl;
  std::string PrivacyPolicyUrl;
  /// The path of the panel's layout.
  std::string PrivacyWebPanel;

  void Read(const nlohmann::ordered_json& json);
};

struct AnalysisSetting : ModuleSetting {
  static constexpr std::string_view kFullName = "Zorvan.Analysis.AnalysisSetting";
  static constexpr std::string_view kLogTag = "A_ANALYSIS";

  ServiceSetting FirebaseSetting;
  ServiceSetting FacebookSetting;
  zorvan::PrivacySetting PrivacySetting;
  zorvan::AdjustSetting AdjustSetting;

  void Read(const nlohmann::ordered_json& json) override;
};

using AnalysisLogger = ModuleLogger<AnalysisSetting>;

}  // namespace devava::zorvan
