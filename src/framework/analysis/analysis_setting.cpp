/*
 * Fills the analysis settings from JSON: the root record reads its base and then hands each nested
 * object to that record's own Read. With ReadField, an absent or null member keeps the header's
 * default. A wrong type throws, and each level puts its key in front, as in "AdjustSetting:
 * AdjustLogLevel: no such name: ...".
 */
#include "framework/analysis/analysis_setting.h"

#include "framework/core/json_record.h"

namespace devava::zorvan {

void AdjustSetting::Read(const Json& json) {
  ServiceSetting::Read(json);
  ReadDeploymentValue(json, "AppToken", AppToken);
  ReadField(json, "AdjustLogLevel", AdjustLogLevel);
  ReadField(json, "AdjustEnvironment", AdjustEnvironment);
}

void PrivacySetting::Read(const Json& json) {
  ReadField(json, "PrivacyType", PrivacyType);
  ReadField(json, "PrivacyVersion", PrivacyVersion);
  ReadDeploymentValue(json, "TermsOfServiceUrl", TermsOfServiceUrl);
  ReadDeploymentValue(json, "PrivacyPolicyUrl", PrivacyPolicyUrl);
  ReadField(json, "PrivacyWebPanel", PrivacyWebPanel);
}

void AnalysisSetting::Read(const Json& json) {
  ModuleSetting::Read(json);
  ReadField(json, "FirebaseSetting", FirebaseSetting);
  ReadField(json, "FacebookSetting", FacebookSetting);
  ReadField(json, "PrivacySetting", PrivacySetting);
  ReadField(json, "AdjustSetting", AdjustSetting);
}

}  // namespace devava::zorvan
