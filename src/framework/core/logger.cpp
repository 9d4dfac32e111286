/*
 * Sends each message that passes the mask to one of the engine's three log calls; the tagged
 * loggers put their prefix on first and pass the level along unchanged.
 */
#include "framework/core/logger.h"

#include "engine/core/enum_names.h"
#include "engine/core/log.h"

namespace devava::zorvan {

void Logger::Log(std::string_view log, LogLevel level) const {
  if (!Overlap(mask, level)) return;
  // Errors are tested first, so a combined level of Warn | Error (12) goes out as an error.
  if (Overlap(level, LogLevel::Error)) {
    logging::Error("{}", log);
  } else if (Overlap(level, LogLevel::Warn)) {
    logging::Warning("{}", log);
  } else {
    logging::Info("[{}]{}", EnumName(level), log);
  }
}

void TagLogger::Log(std::string_view log, LogLevel level) const { writer.Log(fmt::format("{} : {}", tag, log), level); }

void ServiceLogger::Log(std::string_view log, LogLevel level) const {
  if (Overlap(mask, level)) moduleLogger.Log(fmt::format("{:<12} : {}", tag, log), level);
}

}  // namespace devava::zorvan
