/*
 * Keeps the settings as one flat map of texts in the singleton. The constructor fills it from the
 * packaged resource, Overlay lays a second JSON text over it, and Get reads from it. Both sources
 * pass through ReadTexts, so they obey the same rules.
 */
#include "platform/app_settings.h"

#include "engine/core/json.h"
#include "engine/storage/resources.h"

namespace devava::platform {
namespace {

std::map<std::string, std::string, std::less<>> ReadTexts(std::string_view jsonText) {
  const auto object = json::Parse(jsonText);
  if (!object || !object->is_object()) throw std::invalid_argument("the settings are not a JSON object");
  std::map<std::string, std::string, std::less<>> texts;
  for (const auto& [key, value] : object->items()) {
    if (!value.is_string()) throw std::invalid_argument("the setting \"" + key + "\" is not a text");
    texts[key] = value.get<std::string>();
  }
  return texts;
}

}  // namespace

// A missing resource counts as an empty object, while a present but malformed one throws.
AppSettings::AppSettings() : values(ReadTexts(resources::LoadText("AppSettings").value_or("{}"))) {}

const std::string& AppSettings::Get(std::string_view key) {
  const auto found = Instance().values.find(key);
  if (found == Instance().values.end()) throw std::out_of_range("there is no setting \"" + std::string(key) + "\"");
  return found->second;
}

void AppSettings::Set(std::string_view key, std::string value) {
  // Unlike Overlay, this also adds a key that was not there.
  Instance().values[std::string(key)] = std::move(value);
}

void AppSettings::Overlay(std::string_view jsonText) {
  const auto overlay = ReadTexts(jsonText);
  // All keys are checked before the first is written, so a refused overlay leaves no half-applied
  // settings.
  for (const auto& [key, value] : overlay) {
    if (!Instance().values.contains(key)) throw std::invalid_argument("there is no setting \"" + key + "\"");
  }
  for (const auto& [key, value] : overlay) Set(key, value);
}

}  // namespace devava::platform
