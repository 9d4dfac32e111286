#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/json.h"

/// A list of records as the JSON object {"Items": [...]}. A record type brings its own `to_json` and `from_json`.
namespace devava::JsonHelper {

template <class T>
std::string ToJson(const std::vector<T>& items, bool prettyPrint = false) {
  return json::Write(Json{{"Items", items}}, prettyPrint ? 4 : -1);
}

/// Strict: throws for a text of any other form, and for any record that does not read, so a caller never goes on with
/// part of a list. The framework's `zorvan::JsonHelper::FromJson` is the forgiving one, which skips what it cannot
/// read.
template <class T>
std::vector<T> FromJson(std::string_view text) {
  return json::Parse(text).value().at("Items").get<std::vector<T>>();
}

}  // namespace devava::JsonHelper
