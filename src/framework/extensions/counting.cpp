/*
 * Does the work that both counting extensions share: drawing how often to send, keeping a record's
 * start time and an info's identity, and asking for the remote fetch. The readers and writers must
 * agree on names and date layout, since one run reads what another wrote.
 */
#include "framework/extensions/counting.h"

#include "engine/core/random.h"
#include "engine/core/strings.h"

namespace devava::zorvan {
namespace {

std::optional<DateTime> ParseMonthFirst(std::string_view text) {
  // "03/09/2024 10:20:30" splits into four parts, which are put together again as "2024/03/09
  // 10:20:30".
  const auto parts = strings::Split(strings::ReplaceAll(strings::Trim(text), " ", "/"), '/');
  if (parts.size() != 4) return std::nullopt;
  return DateTime::Parse(fmt::format("{}/{}/{} {}", parts[2], parts[0], parts[1], parts[3]));
}

}  // namespace

std::string BackingField(std::string_view name) { return fmt::format("<{}>k__BackingField", name); }

int DrawShots(float multiShotsRate) {
  if (!(multiShotsRate > 0)) return 0;  // also a rate that is not a number
  // Capped before the cast, because a huge or infinite rate would not fit an int.
  const float rate = std::min<float>(multiShotsRate, kMostShots);
  const int sure = static_cast<int>(rate);
  // A rate of 2.3 gives 2, or 3 when the draw is below 0.3.
  return Random::Real() < rate - sure ? sure + 1 : sure;
}

void PeriodStart::ReadFrom(const Json& record) {
  const auto text = json::Get<std::string>(record, BackingField("StartDateTimeString"));
  StartDateTime = ParseMonthFirst(text).value_or(StartDateTime);
}

void PeriodStart::WriteTo(Json& record) const {
  record[BackingField("StartDateTimeString")] = StartDateTime.Format("MM/dd/yyyy HH:mm:ss");
}

void InfoIdentity::Read(const Json& json) {
  ReadField(json, "eventKey", eventKey);
  ReadField(json, BackingField("EventName"), EventName);
  // AttachConditions falls back to the event name in the same way, so the two keys still match.
  if (eventKey.empty()) eventKey = EventName;
}

Json InfoIdentity::Write() const { return {{"eventKey", eventKey}, {BackingField("EventName"), EventName}}; }

Task<FetchResult> RemoteFetch(const ILogger& logger) {
  try {
    if (auto* remote = ResolveOrLog<IRemoteConfig>(logger)) return remote->GetFetchResultAsync(RemoteSource::Firebase);
  } catch (const std::runtime_error& error) {
    logger.Log(error.what(), LogLevel::Error);
  }
  // An already failed task lets the caller go on with the stored conditions.
  return Task<FetchResult>::Completed(FetchResult::Failure);
}

}  // namespace devava::zorvan
