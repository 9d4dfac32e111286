/*
 * Reads the base setting first, then the remote key and the two storage paths that the core-event
 * reporter uses.
 */
#include "framework/extensions/core_event_setting.h"

#include "framework/core/json_record.h"

namespace devava::zorvan {

void CoreEventSetting::Read(const Json& json) {
  ExtensionSetting::Read(json);
  ReadField(json, "RemoteConfigKey", RemoteConfigKey);
  ReadField(json, "CoreEventRecordStoragePath", CoreEventRecordStoragePath);
  ReadField(json, "CoreEventConditionsStoragePath", CoreEventConditionsStoragePath);
}

}  // namespace devava::zorvan
