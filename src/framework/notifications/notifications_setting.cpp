/*
 * Reads the base module's fields, then the nested setting of the Firebase service.
 */
#include "framework/notifications/notifications_setting.h"

#include "framework/core/json_record.h"

namespace devava::zorvan {

void NotificationsSetting::Read(const Json& json) {
  ModuleSetting::Read(json);
  ReadField(json, "FirebaseSetting", FirebaseSetting);
}

}  // namespace devava::zorvan
