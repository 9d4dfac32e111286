#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/enum_names.h"
#include "engine/core/json.h"
#include "engine/core/log.h"

/// Reading and writing plain records. A record has `void Read(const Json&)` and, if it is stored, `Json Write() const`.
/// A member that is absent or null keeps the field as it is; one of the wrong type throws `std::invalid_argument`.
namespace devava::zorvan {

template <class T>
void ReadValue(const Json& value, T& field) {
  if constexpr (requires { field.Read(value); }) {
    if (!value.is_object()) throw std::invalid_argument("not an object");
    field.Read(value);
  } else if constexpr (std::is_enum_v<T>) {
    const auto named = ParseEnum<T>(json::As<std::string>(value).value_or(""));
    if (!named) throw std::invalid_argument("no such name: " + json::Write(value));
    field = *named;
  } else {
    const auto read = json::As<T>(value);
    if (!read) throw std::invalid_argument("wrong type: " + json::Write(value));
    if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>) {
      if (value != *read) throw std::invalid_argument("not a whole number: " + json::Write(value));
    }
    field = *read;
  }
}

template <class T>
void ReadValue(const Json& value, std::vector<T>& list) {
  if (!value.is_array()) throw std::invalid_argument("not an array");
  list.clear();
  for (const Json& element : value) ReadValue(element, list.emplace_back());
}

template <class T>
void ReadField(const Json& object, std::string_view key, T& field) {
  const Json& member = json::Member(object, key);
  try {
    if (!member.is_null()) ReadValue(member, field);
  } catch (const std::invalid_argument& error) {
    throw std::invalid_argument(fmt::format("{}: {}", key, error.what()));
  }
}

/// Reads a whole text as a record or a list of records.
template <class T>
T ParseRecord(std::string_view text) {
  const auto parsed = json::Parse(text);
  if (!parsed) throw std::invalid_argument("not JSON");
  T record{};
  ReadValue(*parsed, record);
  return record;
}

template <class T>
Json WriteRecords(const std::vector<T>& records) {
  Json array = Json::array();
  for (const T& record : records) array.push_back(record.Write());
  return array;
}

namespace JsonHelper {

/// The records of {"Items": [...]}. It forgives: a text that is no such object gives nothing rather than a throw, and a
/// malformed record is logged and skipped. The game's `devava::JsonHelper::FromJson` is the strict one, which throws.
template <class T>
std::optional<std::vector<T>> FromJson(std::string_view text) {
  const Json root = json::Parse(text).value_or(nullptr);
  const Json& items = json::Member(root, "Items");
  if (!items.is_array()) return std::nullopt;
  std::vector<T> records;
  for (const Json& item : items) {
    try {
      T record{};
      ReadValue(item, record);
      records.push_back(std::move(record));
    } catch (const std::invalid_argument& error) {
      logging::Error("Skipped the item {}: {}", json::Write(item), error.what());
    }
  }
  return records;
}

}  // namespace JsonHelper
}  // namespace devava::zorvan
