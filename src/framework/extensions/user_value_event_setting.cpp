/*
 * Reads the base setting, then the remote key and the two storage paths, under JSON keys that
 * equal the field names.
 */
#include "framework/extensions/user_value_event_setting.h"

#include "framework/core/json_record.h"

namespace devava::zorvan {

void UserValueEventSetting::Read(const Json& json) {
  ExtensionSetting::Read(json);
  ReadField(json, "RemoteConfigKey", RemoteConfigKey);
  ReadField(json, "UserValueRecordStoragePath", UserValueRecordStoragePath);
  ReadField(json, "UserValueConditionsStoragePath", UserValueConditionsStoragePath);
}

}  // namespace devava::zorvan
