#pragma once

#include <string_view>

#include "engine/net/http.h"

namespace devava::Connectivity {

/// "disconnected" or "wifi". A desktop has no carrier data, so it is never "mobile".
inline std::string_view GetNetState() { return Http::Instance().IsReachable() ? "wifi" : "disconnected"; }

}  // namespace devava::Connectivity
