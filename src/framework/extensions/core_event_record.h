#pragma once

#include <optional>
#include <string>
#include <vector>

#include <tsl/ordered_map.h>

#include "framework/analysis/analysis_api.h"
#include "framework/extensions/counting.h"

namespace devava::zorvan {

/// One member of a core event's group. In conditions, the fields are named as the remote value's keys.
struct EventCondition {
  std::string event_name;
  int send_threshold = 0;

  void Read(const Json& json);
  Json Write() const;
};

/// A core event is sent when each event of its group has been sent often enough.
struct CoreEventCondition {
  /// When empty, `event_name` identifies the condition.
  std::string event_key;
  std::string event_name;
  float multi_shots_rate = 0;
  /// Hours from the record's start after which nothing counts; negative for no limit.
  int time_limit = 0;
  bool single_event = false;
  std::vector<EventCondition> event_group;

  bool Contains(std::string_view eventName) const;
  void Read(const Json& json);
  Json Write() const;
};

/// The stored state of one core event.
struct CoreEventInfo : InfoIdentity {
  /// How often each member has been sent since the last report.
  tsl::ordered_map<std::string, int> CoreDict;
  /// Whether the condition has ever been met.
  bool IsAced = false;
  /// Not stored. Absent when the current conditions have none of this key.
  std::optional<CoreEventCondition> condition;
  /// Not stored. A core event may be in its own group, or in a cycle of groups.
  bool reporting = false;

  /// Counts a member event, and reports when that completes the group.
  void RecordEvent(const std::string& name, double hours, IAnalysis& analysis);
  void Read(const Json& json);
  Json Write() const;

 private:
  int CountOf(const EventCondition& member) const;
  void Report(IAnalysis& analysis);
};

struct CoreEventRecord {
  PeriodStart start;
  std::vector<CoreEventInfo> CoreEventInfos;

  void Read(const Json& json);
  Json Write() const;
};

}  // namespace devava::zorvan
