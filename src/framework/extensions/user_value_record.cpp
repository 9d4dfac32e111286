/*
 * Turns ad revenue into user-value events, and keeps the values that cannot be reported yet.
 * AddValue sums weighted revenue up to the threshold, then hands the sum to SendEvent once per
 * shot, which reports or stores it. Stored values leave through TrySendStorage, which CheckActive
 * also calls on activation. Nothing here saves the record, so the caller has to.
 */
#include "framework/extensions/user_value_record.h"

#include "engine/core/strings.h"
#include "framework/extensions/user_value_event_setting.h"

namespace devava::zorvan {

bool UserValueCondition::NamesActivatingEvent() const { return !strings::Trim(activate_event_name).empty(); }

void UserValueCondition::Read(const Json& json) {
  ReadField(json, "event_key", event_key);
  ReadField(json, "value_threshold", value_threshold);
  ReadField(json, "multi_shots_rate", multi_shots_rate);
  ReadField(json, "event_name", event_name);
  ReadField(json, "time_limit", time_limit);
  ReadField(json, "single_event", single_event);
  ReadField(json, "activate_event_name", activate_event_name);
  ReadField(json, "value_begin", value_begin);
  ReadField(json, "value_end", value_end);
  ReadField(json, "time_limit_begin", time_limit_begin);
  ReadField(json, "value_rate", value_rate);
}

// The keys must match those in Read, which loads this list again in a later run.
Json UserValueCondition::Write() const {
  return {{"event_key", event_key},
          {"value_threshold", value_threshold},
          {"multi_shots_rate", json::Float(multi_shots_rate)},
          {"event_name", event_name},
          {"time_limit", time_limit},
          {"single_event", single_event},
          {"activate_event_name", activate_event_name},
          {"value_begin", value_begin},
          {"value_end", value_end},
          {"time_limit_begin", time_limit_begin},
          {"value_rate", json::Float(value_rate)}};
}

void RevenueInfo::AddValue(double revenue, double hours, IAnalysis& analysis) {
  if (!HasCondition()) return;
  // IsAced is stored, so a single event stays done in later runs too.
  if (condition->single_event && IsAced) return Log("Is SingleEvent And IsAced");
  // Revenue outside this window is dropped, not kept for later.
  if (!condition->InAddValueRange(hours)) {
    return Log(fmt::format("Not In ValueRange [{}, {}] <- [{}]", condition->value_begin, condition->value_end, hours));
  }
  if (condition->value_threshold < 0) return Log(fmt::format("ValueThreshold < 0 [{}]", condition->value_threshold));

  // With a threshold of 0.5 and a weight of 1, three ads of 0.2 bring the sum to 0.2, 0.4 and 0.6.
  // The third one fires with the whole 0.6, and the next sum starts from 0.
  TotalRevenue += condition->value_rate * revenue;
  if (TotalRevenue < condition->value_threshold) return;
  Log("Ac", LogLevel::Info);
  // Each shot carries the full sum, not a share of it. A draw of 0 sends nothing, yet the sum is
  // still reset and the condition counts as fired.
  for (int shots = DrawShots(condition->multi_shots_rate); shots > 0; --shots) SendEvent(analysis, TotalRevenue, hours);
  TotalRevenue = 0;
  IsAced = true;
}

void RevenueInfo::SendEvent(IAnalysis& analysis, double value, double hours) {
  if (!condition->InReportRange(hours)) {
    Log(fmt::format("Not In ReportRange [{}, {}] <- [{}]", condition->time_limit_begin, condition->time_limit, hours));
    StorageRevenue(value);
  } else if (AwaitsActivation()) {
    Log("Not Activated ");
    StorageRevenue(value);
  } else {
    Report(analysis, value);
  }
}

bool RevenueInfo::TrySendStorage(IAnalysis& analysis, double hours) {
  // The empty check comes first, so that the minute tick does not log a missing condition for an
  // info that has nothing to send. The other checks match those in SendEvent: a kept value leaves
  // only when a new one could be reported directly.
  if (RevenueStorage.empty() || !HasCondition() || !condition->InReportRange(hours) || AwaitsActivation()) return false;
  // Taken out first: a report may be an activating event, and come back here.
  for (const double value : std::exchange(RevenueStorage, {})) Report(analysis, value);
  return true;
}

bool RevenueInfo::CheckActive(const std::string& eventName, IAnalysis& analysis, double hours) {
  // The flag is stored and not reset here, so one activation lasts across runs.
  if (IsActivated || !HasCondition()) return false;
  if (!condition->NamesActivatingEvent()) {
    UserValueEventLogger::Instance().Log("ActivateEventName is null, [" + EventName + "] IsActivated ", LogLevel::Info);
  } else if (condition->activate_event_name == eventName) {
    Log("IsActivated By [" + eventName + "]", LogLevel::Info);
  } else {
    return false;
  }
  // Set before the call below, which would otherwise still find the info awaiting activation and
  // send nothing.
  IsActivated = true;
  TrySendStorage(analysis, hours);
  // True even if no value was sent, because the caller must save the new flag.
  return true;
}

void RevenueInfo::Report(IAnalysis& analysis, double value) const {
  analysis.SendEvent(condition->event_name, {{"currency", "USD"}, {"value", value}});
}

void RevenueInfo::StorageRevenue(double value) {
  // Once 256 values are kept, a new one is dropped and the older ones stay.
  if (RevenueStorage.size() < RevenueStorageLimit) RevenueStorage.push_back(value);
}

// Has to come before any use of the condition; SendEvent and Report rely on their callers having
// asked.
bool RevenueInfo::HasCondition() const {
  if (!condition) Log("UserValueCondition is null");
  return condition.has_value();
}

void RevenueInfo::Log(std::string_view text, LogLevel level) const {
  UserValueEventLogger::Instance().Log(fmt::format("[{}] {}", EventName, text), level);
}

void RevenueInfo::Read(const Json& json) {
  InfoIdentity::Read(json);
  ReadField(json, BackingField("IsAced"), IsAced);
  ReadField(json, BackingField("TotalRevenue"), TotalRevenue);
  ReadField(json, BackingField("IsActivated"), IsActivated);
  ReadField(json, BackingField("RevenueStorage"), RevenueStorage);
}

Json RevenueInfo::Write() const {
  Json json = InfoIdentity::Write();
  json[BackingField("IsAced")] = IsAced;
  json[BackingField("TotalRevenue")] = TotalRevenue;
  json[BackingField("IsActivated")] = IsActivated;
  json[BackingField("RevenueStorage")] = RevenueStorage;
  return json;
}

void UserValueRecord::Read(const Json& json) {
  start.ReadFrom(json);
  ReadField(json, BackingField("RevenueInfos"), RevenueInfos);
}

Json UserValueRecord::Write() const {
  Json json;
  start.WriteTo(json);
  // Infos without a current condition are written as well, so their state is still there if the
  // condition comes back.
  json[BackingField("RevenueInfos")] = WriteRecords(RevenueInfos);
  return json;
}

}  // namespace devava::zorvan
