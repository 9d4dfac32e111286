#include "engine/storage/files.h"

#include <atomic>
#include <cerrno>
#include <fstream>

#include <fcntl.h>
#include <unistd.h>

#include "engine/core/log.h"

namespace devava::files {

namespace fs = std::filesystem;

std::optional<std::string> Read(const fs::path& file) {
  std::error_code error;
  const auto size = fs::file_size(file, error);
  if (error) return std::nullopt;
  std::string bytes(size, '\0');
  std::ifstream stream(file, std::ios::binary);
  if (!stream.read(bytes.data(), size)) return std::nullopt;
  return bytes;
}

namespace {

/// A name beside `file` that no other writer uses, in this process or another.
fs::path TemporaryBeside(const fs::path& file) {
  static std::atomic<uint64_t> count = 0;
  return fs::path(file) += fmt::format(".{}-{}.tmp", getpid(), count.fetch_add(1));
}

/// Writes the whole file and puts it on the disk before it is closed. Answers the error of the first step that fails.
std::error_code WriteDurably(const fs::path& file, std::string_view bytes) {
  const int descriptor = open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (descriptor < 0) return {errno, std::generic_category()};
  std::error_code error;
  for (size_t written = 0; written < bytes.size() && !error;) {
    const ssize_t step = write(descriptor, bytes.data() + written, bytes.size() - written);
    if (step > 0) {
      written += static_cast<size_t>(step);
    } else if (step == 0 || errno != EINTR) {
      error.assign(step == 0 ? EIO : errno, std::generic_category());
    }
  }
  if (!error && fsync(descriptor) != 0) error.assign(errno, std::generic_category());
  if (close(descriptor) != 0 && !error) error.assign(errno, std::generic_category());
  return error;
}

/// So that the rename itself lasts through a power cut. A folder that cannot be opened or synced costs nothing more.
void SyncFolder(const fs::path& folder) {
  const int descriptor = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor < 0) return;
  fsync(descriptor);
  close(descriptor);
}

}  // namespace

bool Write(const fs::path& file, std::string_view bytes) {
  std::error_code error;
  // A copy made at every start finds itself there already, and costs no trip to the disk.
  if (fs::file_size(file, error) == bytes.size() && !error && Read(file) == bytes) return true;
  fs::path temporary = TemporaryBeside(file);
  error.clear();
  if (file.has_parent_path()) fs::create_directories(file.parent_path(), error);
  if (!error) error = WriteDurably(temporary, bytes);
  // One left behind by a process that was killed, whose number this one has now.
  for (int tries = 0; error == std::errc::file_exists && tries < 8; ++tries) {
    temporary = TemporaryBeside(file);
    error = WriteDurably(temporary, bytes);
  }
  if (!error) fs::rename(temporary, file, error);
  if (!error) {
    SyncFolder(file.parent_path());
    return true;
  }

  logging::Error("Cannot write {}: {}", file.string(), error.message());
  fs::remove(temporary, error);
  return false;
}

bool CanChange(const fs::path& file) {
  const int descriptor = open(file.c_str(), O_RDWR | O_CLOEXEC | O_NOCTTY);
  return descriptor >= 0 && close(descriptor) == 0;
}

bool Exists(const fs::path& path) {
  std::error_code ignored;
  return fs::exists(path, ignored);
}

}  // namespace devava::files
