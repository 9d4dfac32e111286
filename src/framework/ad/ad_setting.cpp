/*
 * Reads the ad setting from JSON, the base's fields first and then its own.
 */
#include "framework/ad/ad_setting.h"

#include "framework/core/json_record.h"

namespace devava::zorvan {

void AdSetting::Read(const Json& json) {
  ModuleSetting::Read(json);
  ReadField(json, "MaxServiceSetting", MaxServiceSetting);
  ReadDeploymentValue(json, "SdkKey", SdkKey);
}

}  // namespace devava::zorvan
