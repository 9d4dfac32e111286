#pragma once

#include <string>
#include <string_view>

namespace devava::zorvan {

/// Flags. A logger's level is the mask of the levels that it lets through.
enum class LogLevel { None = 0, Debug = 1, Info = 2, Warn = 4, Error = 8, Fatal = 16, All = -1 };

constexpr LogLevel operator|(LogLevel a, LogLevel b) { return LogLevel(static_cast<int>(a) | static_cast<int>(b)); }
constexpr LogLevel operator~(LogLevel mask) { return LogLevel(~static_cast<int>(mask)); }
constexpr bool Overlap(LogLevel a, LogLevel b) { return (static_cast<int>(a) & static_cast<int>(b)) != 0; }

class ILogger {
 public:
  virtual ~ILogger() = default;
  virtual void Log(std::string_view log, LogLevel level) const = 0;
};

/// The writer that every logger ends in. Errors and warnings go to the engine's log as such, the rest as "[Info]text".
class Logger : public ILogger {
 public:
  explicit Logger(LogLevel mask = LogLevel::All) : mask(mask) {}
  void Log(std::string_view log, LogLevel level) const override;

 private:
  LogLevel mask;
};

/// The logger of a module or an extension: "TAG : text".
class TagLogger : public ILogger {
 public:
  TagLogger(std::string tag, LogLevel mask) : tag(std::move(tag)), writer(mask) {}
  void Log(std::string_view log, LogLevel level) const override;

 private:
  std::string tag;
  Logger writer;
};

/// The logger of a service: it pads its tag and writes through its module's logger, so both masks apply.
class ServiceLogger : public ILogger {
 public:
  ServiceLogger(std::string tag, LogLevel mask, const ILogger& moduleLogger)
      : tag(std::move(tag)), mask(mask), moduleLogger(moduleLogger) {}
  void Log(std::string_view log, LogLevel level) const override;

 private:
  std::string tag;
  LogLevel mask;
  const ILogger& moduleLogger;
};

/// The mask of a setting; `None` when the setting is missing.
template <class Setting>
LogLevel MaskOf(const Setting* setting) {
  return setting ? setting->LogLevel : LogLevel::None;
}

}  // namespace devava::zorvan
