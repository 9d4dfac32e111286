/*
 * Fills settings objects from their JSON assets: the loader finds the text by class name, parses
 * it and lets the object's own `Read` pick out its fields.
 */
#include "framework/core/settings.h"

#include "engine/core/enum_names.h"
#include "engine/storage/resources.h"
#include "framework/core/json_record.h"
#include "platform/app_settings.h"

namespace devava::zorvan {
namespace {

void ReadLogLevel(const Json& object, LogLevel& mask) {
  if (!object.contains("LogLevel")) return;
  std::vector<std::string> names;
  ReadField(object, "LogLevel", names);
  // The list replaces the default mask instead of adding to it: "Warn" and "Error" give 4 | 8 =
  // 12, and an empty list gives `None`.
  mask = LogLevel::None;
  for (const std::string& name : names) {
    const auto level = ParseEnum<LogLevel>(name);
    if (!level) throw std::invalid_argument("no such log level: " + name);
    mask = mask | *level;
  }
}

}  // namespace

void SerializeSetting::Read(const Json& json) {
  ReadField(json, "Enable", Enable);
  ReadLogLevel(json, LogLevel);
}

void ModuleSetting::Read(const Json& json) {
  SerializeSetting::Read(json);
  ReadField(json, "Debug", Debug);
}

void ServiceSetting::Read(const Json& json) {
  ReadField(json, "Enable", Enable);
  ReadLogLevel(json, LogLevel);
}

void ReadDeploymentValue(const Json& object, std::string_view key, std::string& field) {
  const Json& member = json::Member(object, key);
  // A null member leaves the field as it was.
  if (!member.is_null()) field = platform::AppSettings::Get(json::Get<std::string>(member, "setting"));
}

bool detail::ReadSettingAsset(SerializeSetting& setting) {
  // The type is that of the concrete object behind the reference, so each class of settings gets
  // its own path.
  const std::string path = "Settings/" + TypeName(typeid(setting));
  if (!resources::HasText(path)) return false;
  try {
    ReadValue(json::Parse(resources::LoadText(path).value_or("")).value_or(nullptr), setting);
    return true;
  } catch (const std::logic_error& error) {
    logging::Fault(fmt::format("{}: {}", path, error.what()));
    return false;
  }
}

}  // namespace devava::zorvan
