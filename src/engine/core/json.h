#pragma once

#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace devava {

/// Members keep their order. This header is slow to compile: other headers take <nlohmann/json_fwd.hpp>.
using Json = nlohmann::ordered_json;

namespace json {

/// Nothing for a text that is not JSON or nests absurdly deep. A byte-order mark is skipped.
std::optional<Json> Parse(std::string_view text);

/// Compact, or indented by that many blanks. Bytes that are not UTF-8 are replaced rather than thrown about.
std::string Write(const Json& value, int indent = -1);

/// A float that is written in its shortest form: 1.1, not 1.100000023841858.
Json Float(float value);

/// The value as a flag, number or text; nothing when it is of another kind or out of the type's range.
template <class T>
std::optional<T> As(const Json& value) {
  if constexpr (std::is_same_v<T, bool>) {
    if (value.is_boolean()) return value.get<bool>();
  } else if constexpr (std::is_arithmetic_v<T>) {
    if (!value.is_number()) return std::nullopt;
    const auto number = value.get<long double>();
    if (number >= std::numeric_limits<T>::lowest() && number <= std::numeric_limits<T>::max()) return T(number);
  } else if (value.is_string()) {
    return value.get<std::string>();
  }
  return std::nullopt;
}

/// A member of an object; null when there is no such member or no object.
const Json& Member(const Json& object, std::string_view key);

/// A member as a flag, number or text, or else the fallback.
template <class T>
T Get(const Json& object, std::string_view key, T fallback = {}) {
  return As<T>(Member(object, key)).value_or(std::move(fallback));
}

}  // namespace json
}  // namespace devava
