/*
 * Counts named events until every member of a condition's group has reached its threshold, then
 * sends one combined event, possibly several times, and counts afresh. `RecordEvent` filters,
 * counts and tests, and `Report` sends and resets. The `Read` and `Write` pairs carry conditions,
 * counts and the reported flag through JSON, so that counting can resume from a stored record.
 */
#include "framework/extensions/core_event_record.h"

#include "framework/extensions/core_event_setting.h"

namespace devava::zorvan {

void EventCondition::Read(const Json& json) {
  ReadField(json, "event_name", event_name);
  ReadField(json, "send_threshold", send_threshold);
}

Json EventCondition::Write() const { return {{"event_name", event_name}, {"send_threshold", send_threshold}}; }

bool CoreEventCondition::Contains(std::string_view eventName) const {
  return std::ranges::count(event_group, eventName, &EventCondition::event_name) > 0;
}

void CoreEventCondition::Read(const Json& json) {
  ReadField(json, "event_key", event_key);
  ReadField(json, "event_name", event_name);
  ReadField(json, "multi_shots_rate", multi_shots_rate);
  ReadField(json, "time_limit", time_limit);
  ReadField(json, "single_event", single_event);
  ReadField(json, "event_group", event_group);
}

Json CoreEventCondition::Write() const {
  return {
      {"event_key", event_key},   {"event_name", event_name},     {"multi_shots_rate", json::Float(multi_shots_rate)},
      {"time_limit", time_limit}, {"single_event", single_event}, {"event_group", WriteRecords(event_group)}};
}

void CoreEventInfo::RecordEvent(const std::string& name, double hours, IAnalysis& analysis) {
  const auto skip = [&](std::string_view reason) {
    CoreEventLogger::Instance().Log(fmt::format("[{}] {}", EventName, reason), LogLevel::Debug);
  };
  if (!condition) return skip("CoreEventCondition is null");
  // `reporting` is set while `Report` sends, so an event that comes back here from that sending is
  // neither counted nor reported again.
  if (reporting || !condition->Contains(name)) return;
  if (condition->single_event && IsAced) return skip("Is SingleEvent And IsAced");
  // A negative limit means none. With a limit of 24, an event at 23.5 hours still counts and one
  // at 24 does not.
  if (condition->time_limit >= 0 && hours >= condition->time_limit) return skip(fmt::format("TimeLimit [{}]", hours));

  int& count = CoreDict[name];
  // Stops at the largest int, because overflowing a signed int is undefined behaviour.
  if (count < std::numeric_limits<int>::max()) ++count;
  const auto reached = [&](const EventCondition& member) { return CountOf(member) >= member.send_threshold; };
  // With thresholds of 3 and 2, counts of 3 and 1 send nothing; the event that raises the 1 to 2
  // triggers the report. An empty group would pass this test, but `Contains` has already turned it
  // away.
  if (std::ranges::all_of(condition->event_group, reached)) Report(analysis);
}

int CoreEventInfo::CountOf(const EventCondition& member) const {
  const auto found = CoreDict.find(member.event_name);
  // A member not seen yet counts as 0, which already meets a threshold of 0.
  return found == CoreDict.end() ? 0 : found->second;
}

void CoreEventInfo::Report(IAnalysis& analysis) {
  CoreEventLogger::Instance().Log(fmt::format("[{}] Ac", EventName), LogLevel::Info);
  std::vector<EventParameter> counts;
  // Gathered once, before the counts are cleared, so that each shot carries the same numbers.
  for (const EventCondition& member : condition->event_group) counts.emplace_back(member.event_name, CountOf(member));
  reporting = true;
  for (int shots = DrawShots(condition->multi_shots_rate); shots > 0; --shots) analysis.SendEvent(EventName, counts);
  reporting = false;
  // Cleared even if the draw gave no shots; a condition that is not `single_event` can then be
  // reached again from zero.
  CoreDict.clear();
  IsAced = true;
}

void CoreEventInfo::Read(const Json& json) {
  InfoIdentity::Read(json);
  const Json& counts = json::Member(json, BackingField("CoreDict"));
  std::vector<std::string> keys;
  std::vector<int> values;
  ReadField(counts, "keys", keys);
  ReadField(counts, "values", values);
  // Makes both lists equally long, which keeps the loop in range: with three keys and two values,
  // the last key gets 0, and surplus values are dropped.
  values.resize(keys.size());
  for (size_t i = 0; i < keys.size(); ++i) CoreDict[keys[i]] = values[i];
  ReadField(json, BackingField("IsAced"), IsAced);
}

Json CoreEventInfo::Write() const {
  // Two parallel lists, filled in one pass, so that a name and its count share a position, as
  // `Read` expects.
  Json counts = {{"keys", Json::array()}, {"values", Json::array()}};
  for (const auto& [name, count] : CoreDict) {
    counts["keys"].push_back(name);
    counts["values"].push_back(count);
  }
  Json json = InfoIdentity::Write();
  json[BackingField("CoreDict")] = counts;
  json[BackingField("IsAced")] = IsAced;
  return json;
}

void CoreEventRecord::Read(const Json& json) {
  start.ReadFrom(json);
  ReadField(json, BackingField("CoreEventInfos"), CoreEventInfos);
}

Json CoreEventRecord::Write() const {
  Json json;
  // `start` is given the whole object rather than a member of it, so its keys must differ from
  // that of the infos.
  start.WriteTo(json);
  json[BackingField("CoreEventInfos")] = WriteRecords(CoreEventInfos);
  return json;
}

}  // namespace devava::zorvan
