#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace devava::platform {

using AnalyticsValue = std::variant<int64_t, double, std::string>;
/// The parameters of an analytics event, in order.
using AnalyticsParameters = std::vector<std::pair<std::string, AnalyticsValue>>;

}  // namespace devava::platform
