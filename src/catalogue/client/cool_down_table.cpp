/*
 * Keeps two times for each key and tests the failure wait before the request wait.
 */
#include "catalogue/client/cool_down_table.h"

#include "app/debug_my.h"
#include "engine/core/clock.h"
#include "engine/core/strings.h"

namespace devava {

bool CoolDownTable::Admit(const std::string& key) {
  // A new key starts at minus infinity, so both waits count as over.
  NetCoolDownData& record = records[key];
  const double now = Clock::Steady();
  if (const double seconds = now - record.mLastErrorTime; seconds <= record.CoolDownTime_Error) {
    DeBug_My::Log("{}", strings::Fill(refusal, key, seconds));
    return false;
  }
  // A refusal leaves the stored time alone, so asking repeatedly does not lengthen the wait.
  if (now - record.mLastRequestTime <= record.CoolDownTime_Request) return false;
  record.mLastRequestTime = now;
  return true;
}

void CoolDownTable::StampError(std::string_view label, const std::string& key) {
  records[key].mLastErrorTime = Clock::Steady();
  DeBug_My::Log("{}", strings::Fill(failure, label, key));
}

}  // namespace devava
