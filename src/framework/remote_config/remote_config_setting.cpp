/*
 * Reads the module's setting from JSON and turns every local value into text, the one form in
 * which the services hand values out.
 */
#include "framework/remote_config/remote_config_setting.h"

#include "framework/core/json_record.h"

namespace devava::zorvan {
namespace {

// The flag true becomes "True", 0.5 becomes "0.5" and 3 becomes "3". A null, a list or a nested
// object throws, and the exception leaves Read.
std::string TextForm(const Json& value) {
  if (value.is_string()) return value.get<std::string>();
  if (value.is_boolean()) return value.get<bool>() ? "True" : "False";
  if (value.is_number_float()) return fmt::to_string(value.get<double>());
  if (value.is_number()) return json::Write(value);
  throw std::invalid_argument("a local value must be a text, a number or a flag: " + json::Write(value));
}

}  // namespace

void RemoteConfigSetting::Firebase::Read(const Json& json) {
  ServiceSetting::Read(json);
  ReadField(json, "CacheExpiration", CacheExpiration);
}

void RemoteConfigSetting::Read(const Json& json) {
  ModuleSetting::Read(json);
  ReadField(json, "FirebaseSetting", FirebaseSetting);
  const Json& list = json::Member(json, "ConfigList");
  if (!list.is_object()) return;
  // Cleared so that the built-in test entry does not survive beside the asset's own values.
  // Without an object in the asset, the list stays as it was.
  ConfigList.clear();
  for (const auto& [key, value] : list.items()) ConfigList[key] = TextForm(value);
}

}  // namespace devava::zorvan
