#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/json.h"

namespace devava {

/// The lines of the running game's journal for one service and call, oldest first; with a name, only those of it.
std::vector<Json> JournalEntries(std::string_view service, std::string_view call, std::string_view name = "");

/// The same lines' names.
std::vector<std::string> JournalNames(std::string_view service, std::string_view call);

/// The parameters of each analytics event of that name, as compact JSON: `{"from":"home"}`.
std::vector<std::string> JournalEvents(std::string_view name, std::string_view service = "firebase");

}  // namespace devava
