#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/core/strings.h"

namespace devava::zorvan {

enum class ValueSource { None, Local, Remote };

/// One remote value. A key that nobody knows has empty data and no source.
struct ConfigValue {
  /// Absent when the module has not started.
  std::optional<std::string> Data;
  ValueSource Source = ValueSource::None;

  /// Throws `std::runtime_error` without data.
  std::string StringValue() const {
    if (!Data) throw std::runtime_error("The remote value has no data.");
    return *Data;
  }

  /// Throws `std::runtime_error` unless the text is a whole number.
  int64_t LongValue() const {
    const auto number = strings::Parse<int64_t>(StringValue());
    if (!number) throw std::runtime_error("The remote value \"" + *Data + "\" is not a whole number.");
    return *number;
  }
};

}  // namespace devava::zorvan
