#pragma once

#include <string>
#include <string_view>

#include "engine/core/log.h"

namespace devava::sql {

/// The line that a store operation writes to the game's log when it fails.
struct FailureLog {
  // How a line goes on after its label: "{0}" is the failure's message and "{1}" the statement.
  static constexpr std::string_view kMessage = "{0}";
  static constexpr std::string_view kMessageThenStatement = "{0}    {1}";
  static constexpr std::string_view kStatementThenMessage = "{1}    {0}";

  logging::Level level;
  std::string_view label;
  std::string_view layout;

  /// An error or a warning is written in every run; a line of information only where the game's log shows chatter.
  void Write(std::string_view message, std::string_view statement) const;
};

constexpr FailureLog AsError(std::string_view label, std::string_view layout = FailureLog::kMessageThenStatement) {
  return {logging::Level::Error, label, layout};
}

constexpr FailureLog AsInfo(std::string_view label, std::string_view layout = FailureLog::kMessage) {
  return {logging::Level::Info, label, layout};
}

}  // namespace devava::sql
