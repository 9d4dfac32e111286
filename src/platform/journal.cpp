#include "platform/journal.h"

#include "engine/core/clock.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/storage/folders.h"

namespace devava::platform {
namespace {

std::filesystem::path JournalPath() { return Folders::Data() / Journal::kFileName; }

}  // namespace

void Journal::Write(std::string_view service, std::string_view call, std::string_view name) {
  Write(service, call, name, Json::object());
}

void Journal::Write(std::string_view service, std::string_view call, std::string_view name, const Json& params) {
  Write(service, call, name, params, Json::object());
}

void Journal::Write(std::string_view service, std::string_view call, std::string_view name, const Json& params,
                    const Json& extras) {
  Json entry = {{"time", Clock::Now().Format()}, {"service", service}, {"call", call}, {"name", name}};
  entry["params"] = params.is_null() ? Json::object() : params;
  for (const auto& [key, value] : extras.items()) entry[key] = value;
  Instance().Append(json::Write(entry) + '\n');
}

void Journal::Append(std::string_view line) {
  if (!file.is_open()) Open();
  if (size + line.size() > kLargestSize) Rotate();
  if (file << line << std::flush) {
    size += line.size();
    return;
  }
  file.close();  // The next line tries again.
  if (!std::exchange(failureLogged, true)) logging::Error("Cannot write {}", JournalPath().string());
}

void Journal::Open() {
  file.open(JournalPath(), std::ios::binary | std::ios::app);
  std::error_code error;
  size = std::filesystem::file_size(JournalPath(), error);
  if (error) size = 0;
}

void Journal::Rotate() {
  file.close();
  std::error_code error;
  std::filesystem::rename(JournalPath(), JournalPath() += ".1", error);
  if (error) std::filesystem::remove(JournalPath(), error);
  Open();
}

}  // namespace devava::platform
