/*
 * Joins label, message and statement into one line, and drops it when its level is not shown.
 */
#include "store/sql/failure_log.h"

#include "app/debug_my.h"
#include "engine/core/strings.h"

namespace devava::sql {

void FailureLog::Write(std::string_view message, std::string_view statement) const {
  if (DeBug_My::IsShown(level)) logging::Write(level, std::string(label) + strings::Fill(layout, message, statement));
}

}  // namespace devava::sql
