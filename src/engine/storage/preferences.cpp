#include "engine/storage/preferences.h"

#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/storage/files.h"
#include "engine/storage/folders.h"

namespace devava {

Preferences::Preferences() : file(Folders::Data() / "preferences.json") {
  if (files::Exists(file) && !Load()) SetAside();
}

namespace {

constexpr std::string_view kKindNames[] = {"whole number", "number", "text"};

}  // namespace

bool Preferences::Load() {
  const auto object = json::Parse(files::Read(file).value_or(""));
  if (!object || !object->is_object()) return false;
  // One value of another kind costs that value alone.
  for (const auto& [key, value] : object->items()) {
    if (const auto text = json::As<std::string>(value)) {
      values[key] = *text;
    } else if (const auto whole = json::As<int>(value); whole && value.is_number_integer()) {
      values[key] = *whole;
    } else if (const auto real = json::As<float>(value)) {
      values[key] = *real;
    } else {
      logging::Warning("{} holds {} under \"{}\", which is neither a number nor a text; the default is used",
                       file.filename().string(), value.is_number() ? "a number out of range" : value.type_name(), key);
    }
  }
  return true;
}

void Preferences::SetAside() {
  std::string aside = file.string() + ".unreadable";
  for (int number = 2; files::Exists(aside); ++number) aside = fmt::format("{}.unreadable-{}", file.string(), number);
  std::error_code error;
  std::filesystem::rename(file, aside, error);
  if (error) {
    logging::Error("{} can be neither read nor moved, so no preferences are saved: {}", file.string(), error.message());
    file.clear();
  } else {
    logging::Error("The preferences cannot be read; they are kept as {}", aside);
  }
}

template <class T>
T Preferences::Get(std::string_view key, T fallback) const {
  const auto found = values.find(key);
  if (found == values.end()) return fallback;
  if (const T* value = std::get_if<T>(&found->second)) return *value;
  if constexpr (std::is_same_v<T, float>) {
    if (const int* whole = std::get_if<int>(&found->second)) return static_cast<float>(*whole);
  }
  if (warned.insert(found->first).second) {
    logging::Warning("{} holds a {} under \"{}\" where a {} belongs; the default is used", file.filename().string(),
                     kKindNames[found->second.index()], key, kKindNames[Value(fallback).index()]);
  }
  return fallback;
}

bool Preferences::Has(std::string_view key) const { return values.contains(key); }
int Preferences::GetInt(std::string_view key, int fallback) const { return Get(key, fallback); }
float Preferences::GetFloat(std::string_view key, float fallback) const { return Get(key, fallback); }
std::string Preferences::GetText(std::string_view key, std::string_view fallback) const {
  return Get(key, std::string(fallback));
}

void Preferences::Set(std::string_view key, Value value) {
  const auto [entry, added] = values.try_emplace(std::string(key), value);
  changed |= added || entry->second != value;
  entry->second = std::move(value);
}

void Preferences::SetInt(std::string_view key, int value) { Set(key, value); }
void Preferences::SetFloat(std::string_view key, float value) { Set(key, value); }
void Preferences::SetText(std::string_view key, std::string_view value) { Set(key, std::string(value)); }
void Preferences::Remove(std::string_view key) { changed |= values.erase(std::string(key)) > 0; }

void Preferences::RemoveAll() {
  changed |= !values.empty();
  values.clear();
}

void Preferences::Flush() {
  // A write that fails is tried again with the next change, not in every frame.
  if (!std::exchange(changed, false) || file.empty()) return;
  Json object = Json::object();
  for (const auto& [key, value] : values) {
    const float* real = std::get_if<float>(&value);
    object[key] = real ? json::Float(*real) : std::visit([](const auto& plain) { return Json(plain); }, value);
  }
  files::Write(file, json::Write(object, 2) + "\n");
}

}  // namespace devava
