#pragma once

#include "engine/core/log.h"
#include "engine/core/singleton.h"

namespace devava {

/// The game's log. Its warnings and errors always reach the engine's log, and so standard error; its chatter is
/// silent, and formats nothing, until it is forced on by an internal build or the developer mode.
///
///     DeBug_My::LogError("No picture {} in category {}", name, id);
class DeBug_My : public Singleton<DeBug_My> {
 public:
  static bool IsForceShow() { return Existing() && Existing()->isForceShow; }
  /// Turns the chatter on for the rest of the run.
  static void ForceShow() { Instance().isForceShow = true; }
  /// Whether a line of that level is written.
  static bool IsShown(logging::Level level) { return level != logging::Level::Info || IsForceShow(); }

  template <class... Args>
  static void Log(fmt::format_string<Args...> format, Args&&... args) {
    if (IsForceShow()) logging::Info(format, std::forward<Args>(args)...);
  }
  template <class... Args>
  static void LogError(fmt::format_string<Args...> format, Args&&... args) {
    logging::Error(format, std::forward<Args>(args)...);
  }

 private:
  bool isForceShow = false;
};

}  // namespace devava
