#pragma once

#include <functional>
#include <string>
#include <string_view>

#include <fmt/format.h>

/// The engine's log, on standard error.
namespace devava::logging {

enum class Level { Info, Warning, Error };

void Write(Level level, std::string_view line);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

/// Logs an error that a sound game never has, an escaped exception or a missing resource, and counts it.
void Fault(std::string_view line);
int FaultCount();
void ResetFaultCount();

/// While it lives, lines go to a function instead of standard error.
class Redirect {
 public:
  using Sink = std::function<void(Level, std::string_view)>;

  explicit Redirect(Sink sink);
  Redirect(const Redirect&) = delete;
  Redirect& operator=(const Redirect&) = delete;
  ~Redirect();

 private:
  Sink previous;
};

}  // namespace devava::logging
