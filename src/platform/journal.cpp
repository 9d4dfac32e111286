/*
 * Turns each service call into one JSON line and appends it to the journal file. The shorter Write
 * overloads lead to the longest, which builds the entry and passes it to the single instance's
 * Append. Append opens the file when it needs to and keeps the descriptor for later lines; a
 * failed write closes it, so the following call opens it afresh. The caller is not told of a
 * failed write.
 */
#include "platform/journal.h"

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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
  // An extra named like an earlier member, such as "name", replaces that member's value.
  for (const auto& [key, value] : extras.items()) entry[key] = value;
  Instance().Append(json::Write(entry) + '\n');
}

Journal::~Journal() { Close(); }

void Journal::Append(std::string_view line) {
  std::string whyNot;
  if (descriptor < 0 && !Open(whyNot)) return Fail(whyNot);
  struct stat status {};
  if (fstat(descriptor, &status) != 0) return Fail(std::generic_category().message(errno));
  // With 4,999,990 bytes in the file, a line of 10 bytes still fits, and one of 11 rotates first.
  if (static_cast<uintmax_t>(status.st_size) + line.size() > kLargestSize) {
    Rotate();
    if (descriptor < 0 && !Open(whyNot)) return Fail(whyNot);
    status.st_size = 0;
  }
  const off_t before = status.st_size;
  for (size_t written = 0; written < line.size();) {
    const ssize_t step = write(descriptor, line.data() + written, line.size() - written);
    if (step > 0) {
      written += static_cast<size_t>(step);
    } else if (step == 0 || errno != EINTR) {
      // Kept at once, since ftruncate and close may overwrite errno. An interrupted write (EINTR)
      // does not come here: the loop tries it again.
      const int number = step == 0 ? EIO : errno;
      // What part of the line went in comes out again, so that the next line does not carry on from it.
      if (written > 0 && ftruncate(descriptor, before) != 0) {
        logging::Error("{} keeps part of a line: {}", JournalPath().string(), std::generic_category().message(errno));
      }
      Close();  // The next line tries again.
      return Fail(std::generic_category().message(number));
    }
  }
}

bool Journal::Open(std::string& whyNot) {
  // Without waiting, so that a FIFO in the file's place cannot hold the game until something reads it.
  descriptor = open(JournalPath().c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NOCTTY | O_NONBLOCK, 0666);
  if (descriptor < 0) {
    // What a FIFO without a reader, or a socket, answers.
    whyNot = errno == ENXIO ? "it is not a regular file" : std::generic_category().message(errno);
    return false;
  }
  struct stat status {};
  // A FIFO that has a reader opens without an error, so the type is checked too, on the descriptor
  // itself.
  if (fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode)) return true;
  whyNot = "it is not a regular file";
  Close();
  return false;
}

void Journal::Close() {
  if (descriptor >= 0) close(descriptor);
  descriptor = -1;
}

void Journal::Fail(std::string_view reason) {
  // The flag is never cleared, so only the first failure is logged, not one for each lost line.
  if (!std::exchange(failureLogged, true)) logging::Error("Cannot write {}: {}", JournalPath().string(), reason);
}

void Journal::Rotate() {
  Close();
  std::error_code error;
  std::filesystem::rename(JournalPath(), JournalPath() += ".1", error);
  // If the rename fails, the full file is dropped; otherwise each further line would find it full
  // and rotate again.
  if (error) std::filesystem::remove(JournalPath(), error);
}

}  // namespace devava::platform
