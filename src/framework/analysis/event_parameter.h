#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/enum_names.h"
#include "platform/analytics_parameters.h"

namespace devava::zorvan {

/// One parameter of an analytics event. The value's type decides what is sent: whole numbers as integers, fractions as
/// doubles, and the rest as text: a flag as "True" or "False", an enumerator by name, and nothing as "null".
struct EventParameter {
  template <class T>
  EventParameter(std::string key, const T& value) : Key(std::move(key)), Value(Convert(value)) {}

  bool operator==(const EventParameter&) const = default;

  std::string Key;
  platform::AnalyticsValue Value;

 private:
  template <class T>
  static platform::AnalyticsValue Convert(const T& value) {
    if constexpr (std::is_same_v<T, bool>) {
      return std::string(value ? "True" : "False");
    } else if constexpr (std::is_integral_v<T>) {
      return static_cast<int64_t>(value);
    } else if constexpr (std::is_floating_point_v<T>) {
      return static_cast<double>(value);
    } else if constexpr (std::is_enum_v<T>) {
      return EnumName(value);
    } else {
      return std::string(value);
    }
  }

  template <class T>
  static platform::AnalyticsValue Convert(const std::optional<T>& value) {
    return value ? Convert(*value) : Convert(std::nullopt);
  }
  static platform::AnalyticsValue Convert(std::nullopt_t) { return std::string("null"); }
};

}  // namespace devava::zorvan
