/*
 * Reads the game's journal back from the data folder and filters it. `JournalNames` and
 * `JournalEvents` both go through `JournalEntries`, which reads the whole file afresh on each
 * call, so a result is a snapshot, and a journal that cannot be read gives an empty list.
 */
#include "tests/support/journal_entries.h"

#include "engine/core/strings.h"
#include "engine/storage/files.h"
#include "engine/storage/folders.h"
#include "platform/journal.h"

namespace devava {

std::vector<Json> JournalEntries(std::string_view service, std::string_view call, std::string_view name) {
  std::vector<Json> entries;
  for (const auto& line : strings::Lines(files::Read(Folders::Data() / platform::Journal::kFileName).value_or(""))) {
    if (line.empty()) continue;
    Json entry = Json::parse(line);
    const auto has = [&](std::string_view key, auto text) { return json::Get<std::string>(entry, key) == text; };
    // An empty name switches that filter off, while an empty service or call is still compared.
    if (has("service", service) && has("call", call) && (name.empty() || has("name", name))) entries.push_back(entry);
  }
  return entries;
}

std::vector<std::string> JournalNames(std::string_view service, std::string_view call) {
  std::vector<std::string> names;
  for (const Json& entry : JournalEntries(service, call)) names.push_back(entry.at("name"));
  return names;
}

std::vector<std::string> JournalEvents(std::string_view name, std::string_view service) {
  std::vector<std::string> events;
  for (const Json& entry : JournalEntries(service, "event", name)) events.push_back(json::Write(entry.at("params")));
  return events;
}

}  // namespace devava
