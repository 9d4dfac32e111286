#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/task.h"
#include "framework/core/json_storage.h"
#include "framework/remote_config/remote_config_api.h"

// What the core-event and the user-value extension share. Both take a list of conditions from the remote
// configuration, and keep a record with one entry, an "info", for every condition that they have ever been given.

namespace devava::zorvan {

/// The name under which the record files hold most fields.
std::string BackingField(std::string_view name);

/// The most events that one condition sends when it is met, whatever rate the remote configuration names.
inline constexpr int kMostShots = 100;

/// How many times to send: the whole part of the rate for sure, and its fraction by chance.
int DrawShots(float multiShotsRate);

/// When a record was first made. Stored in UTC as "MM/dd/yyyy HH:mm:ss"; an unreadable one starts now.
struct PeriodStart {
  DateTime StartDateTime = Clock::UtcNow();

  double Hours() const { return (Clock::UtcNow() - StartDateTime).TotalHours(); }
  void ReadFrom(const Json& record);
  void WriteTo(Json& record) const;
};

/// The conditions that were last fetched.
template <class Condition>
struct ConditionList {
  std::vector<Condition> DataList;

  void Read(const Json& json) { ReadField(json, BackingField("DataList"), DataList); }
  Json Write() const { return {{BackingField("DataList"), WriteRecords(DataList)}}; }
};

/// What identifies an info across runs.
struct InfoIdentity {
  std::string eventKey;
  std::string EventName;

  void Read(const Json& json);
  Json Write() const;
};

/// Gives each condition to the first stored info of its key, or else to a new info.
template <class Info, class Condition>
void AttachConditions(std::vector<Info>& infos, const std::vector<Condition>& conditions) {
  const size_t storedCount = infos.size();
  for (const Condition& condition : conditions) {
    const std::string& key = condition.event_key.empty() ? condition.event_name : condition.event_key;
    const auto storedEnd = infos.begin() + storedCount;
    const auto stored = std::ranges::find(infos.begin(), storedEnd, key, &Info::eventKey);
    Info& info = stored != storedEnd ? *stored : infos.emplace_back(Info{{key, condition.event_name}});
    info.condition = condition;
  }
}

/// The result of this run's fetch. A fetch that cannot even be asked for is logged, and counts as failed.
Task<FetchResult> RemoteFetch(const ILogger& logger);

/// The conditions that apply: the remote ones, which are then stored, or else those of an earlier run.
template <class Condition>
std::vector<Condition> CurrentConditions(FetchResult fetch, std::string_view remoteKey, std::string storagePath,
                                         const ILogger& logger) {
  JsonStorage<ConditionList<Condition>> storage(std::move(storagePath));
  std::vector<Condition>& conditions = storage.Data().DataList;
  if (fetch != FetchResult::Success) return conditions;
  const std::string text = A::Resolve<IRemoteConfig>()->GetValue(remoteKey, RemoteSource::Firebase).StringValue();
  if (text.empty()) return conditions;
  try {
    conditions = ParseRecord<std::vector<Condition>>(text);
    storage.Save();
  } catch (const std::invalid_argument& error) {
    logger.Log(fmt::format("{}: {}", remoteKey, error.what()), LogLevel::Error);
  }
  return conditions;
}

/// Resolves an API that an extension listens to, and logs an error when it is missing.
template <class Api>
Api* ResolveOrLog(const ILogger& logger) {
  Api* api = A::Resolve<Api>();
  if (!api) logger.Log(TypeName(typeid(Api)) + " 获取失败", LogLevel::Error);
  return api;
}

}  // namespace devava::zorvan
