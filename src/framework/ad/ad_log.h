#pragma once

#include <fmt/format.h>

#include "framework/ad/ad_setting.h"

namespace devava::zorvan {

/// Writes a formatted line through `AdLogger`.
template <class... Args>
void AdLog(LogLevel level, fmt::format_string<Args...> format, Args&&... args) {
  AdLogger::Instance().Log(fmt::format(format, std::forward<Args>(args)...), level);
}

}  // namespace devava::zorvan
