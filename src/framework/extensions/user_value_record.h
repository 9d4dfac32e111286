#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/analysis/analysis_api.h"
#include "framework/extensions/counting.h"

namespace devava::zorvan {

/// A user-value event fires when enough ad revenue has added up. The fields are named as the remote value's keys.
/// Windows are in hours from the record's start and include their bounds; a negative end leaves one open.
struct UserValueCondition {
  /// When empty, `event_name` identifies the condition.
  std::string event_key;
  /// Negative: nothing adds up.
  double value_threshold = -1;
  float multi_shots_rate = 1;
  std::string event_name;
  /// The end of the report window.
  int time_limit = -1;
  bool single_event = false;
  /// An analytics event that must have been seen before anything is reported.
  std::string activate_event_name;
  /// The window in which revenue adds up.
  int value_begin = 0;
  int value_end = -1;
  int time_limit_begin = 0;
  /// Weighs each revenue.
  float value_rate = 1;

  bool InAddValueRange(double hours) const { return hours >= value_begin && (value_end < 0 || hours <= value_end); }
  bool InReportRange(double hours) const {
    return hours >= time_limit_begin && (time_limit < 0 || hours <= time_limit);
  }
  /// False for a name that is empty or only white space.
  bool NamesActivatingEvent() const;
  void Read(const Json& json);
  Json Write() const;
};

/// The stored state of one user-value event.
struct RevenueInfo : InfoIdentity {
  static constexpr size_t RevenueStorageLimit = 256;

  /// Whether the condition has ever fired.
  bool IsAced = false;
  /// Since the last firing.
  double TotalRevenue = 0;
  bool IsActivated = false;
  /// Values that fired while they could not be reported, oldest first.
  std::vector<double> RevenueStorage;
  /// Not stored. Absent when the current conditions have none of this key.
  std::optional<UserValueCondition> condition;

  void AddValue(double revenue, double hours, IAnalysis& analysis);
  /// True when that event activated this info.
  bool CheckActive(const std::string& eventName, IAnalysis& analysis, double hours);
  /// True when kept values were sent.
  bool TrySendStorage(IAnalysis& analysis, double hours);
  void Read(const Json& json);
  Json Write() const;

 private:
  /// Reports the value, or keeps it for later.
  void SendEvent(IAnalysis& analysis, double value, double hours);
  void Report(IAnalysis& analysis, double value) const;
  void StorageRevenue(double value);
  bool AwaitsActivation() const { return !IsActivated && !condition->activate_event_name.empty(); }
  /// Logs when there is none.
  bool HasCondition() const;
  void Log(std::string_view text, LogLevel level = LogLevel::Debug) const;
};

struct UserValueRecord {
  PeriodStart start;
  std::vector<RevenueInfo> RevenueInfos;

  void Read(const Json& json);
  Json Write() const;
};

}  // namespace devava::zorvan
