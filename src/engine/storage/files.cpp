#include "engine/storage/files.h"

#include <algorithm>
#include <atomic>
#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/core/clock.h"
#include "engine/core/log.h"

namespace devava::files {

namespace fs = std::filesystem;

namespace {

std::string SystemReason(int number) { return std::generic_category().message(number); }

}  // namespace

std::optional<std::string> Read(const fs::path& file, std::string& whyNot) {
  whyNot.clear();
  // Without waiting, so that a FIFO in the file's place cannot hold the game until something writes to it.
  const int descriptor = open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
  if (descriptor < 0) {
    if (errno != ENOENT && errno != ENOTDIR) whyNot = SystemReason(errno);
    return std::nullopt;
  }
  struct stat status {};
  std::string bytes;
  if (fstat(descriptor, &status) != 0) {
    whyNot = SystemReason(errno);
  } else if (S_ISDIR(status.st_mode)) {
    whyNot = "it is a folder";
  } else if (!S_ISREG(status.st_mode)) {
    whyNot = "it is not a regular file";
  } else {
    // To the end, which need not be where the size said, should the file be growing.
    size_t size = 0;
    bytes.resize(static_cast<size_t>(status.st_size) + 1);
    for (;;) {
      if (size == bytes.size()) bytes.resize(bytes.size() * 2);
      const ssize_t step = read(descriptor, bytes.data() + size, bytes.size() - size);
      if (step > 0) {
        size += static_cast<size_t>(step);
      } else if (step == 0) {
        break;
      } else if (errno != EINTR) {
        whyNot = SystemReason(errno);
        break;
      }
    }
    bytes.resize(size);
  }
  close(descriptor);
  if (!whyNot.empty()) return std::nullopt;
  return bytes;
}

std::optional<std::string> Read(const fs::path& file) {
  std::string whyNot;
  std::optional<std::string> bytes = Read(file, whyNot);
  if (!whyNot.empty()) logging::Warning("{} is not read: {}", file.string(), whyNot);
  return bytes;
}

namespace {

constexpr std::string_view kTemporaryEnd = ".tmp";

/// A name beside `file` that no other writer uses, in this process or another: the file's name, the process and a
/// count, as "preferences.json.4711-3.tmp".
fs::path TemporaryBeside(const fs::path& file) {
  static std::atomic<uint64_t> count = 0;
  return fs::path(file) += fmt::format(".{}-{}{}", getpid(), count.fetch_add(1), kTemporaryEnd);
}

/// The process that a name of `TemporaryBeside` names; nothing for any other name.
std::optional<pid_t> WriterOf(std::string_view name) {
  if (!name.ends_with(kTemporaryEnd)) return std::nullopt;
  name.remove_suffix(kTemporaryEnd.size());
  const size_t dot = name.rfind('.');
  const size_t dash = name.rfind('-');
  if (dot == name.npos || dash == name.npos || dash < dot) return std::nullopt;
  const std::string_view process = name.substr(dot + 1, dash - dot - 1);
  const std::string_view count = name.substr(dash + 1);
  const auto digits = [](std::string_view text) {
    return !text.empty() && text.size() < 20 && std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
  };
  if (!digits(process) || !digits(count)) return std::nullopt;
  return static_cast<pid_t>(std::stoll(std::string(process)));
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

/// `Write` without its log line.
std::error_code WriteWhole(const fs::path& file, std::string_view bytes) {
  std::error_code error;
  // A copy made at every start finds itself there already, and costs no trip to the disk.
  std::string ignored;
  if (fs::file_size(file, error) == bytes.size() && !error && Read(file, ignored) == bytes) return {};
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
    return {};
  }
  std::error_code kept;
  fs::remove(temporary, kept);
  return error;
}

bool Taken(const fs::path& file) {
  std::error_code ignored;
  return fs::exists(fs::symlink_status(file, ignored));
}

/// The name of the file without the extension that `how` keeps last.
std::string BaseOf(const fs::path& file, const Aside& how) {
  std::string name = file.filename().string();
  if (!how.extension.empty() && name.ends_with(how.extension) && name.size() > how.extension.size()) {
    name.resize(name.size() - how.extension.size());
  }
  return name;
}

/// The first name of the scheme that neither the copy nor any of its companions has.
fs::path FreeName(const fs::path& file, const Aside& how) {
  std::string mark = BaseOf(file, how) + ".unreadable";
  if (how.dated) mark += "-" + Clock::Now().Format("yyyyMMdd-HHmmss");
  for (int number = 1;; ++number) {
    const fs::path aside =
        file.parent_path() / fmt::format("{}{}{}", mark, number > 1 ? fmt::format("-{}", number) : "", how.extension);
    if (!Taken(aside) &&
        std::ranges::none_of(how.companions, [&](std::string_view end) { return Taken(fs::path(aside) += end); })) {
      return aside;
    }
  }
}

/// The copies of `file` kept aside before `kept`, and their companions.
void RemoveEarlier(const fs::path& file, const Aside& how, const fs::path& kept) {
  const std::string mark = BaseOf(file, how) + ".unreadable";
  const std::string keptName = kept.filename().string();
  std::error_code error;
  std::vector<fs::path> earlier;
  for (const auto& entry : fs::directory_iterator(file.parent_path(), error)) {
    const std::string whole = entry.path().filename().string();
    std::string_view name = whole;
    for (const std::string_view end : how.companions) {
      if (name.ends_with(end)) name.remove_suffix(end.size());
    }
    const bool copy = name.starts_with(mark) && name.ends_with(how.extension) &&
                      (name.size() == mark.size() + how.extension.size() || name[mark.size()] == '-');
    if (copy && name != keptName) earlier.push_back(entry.path());
  }
  for (const fs::path& path : earlier) {
    fs::remove_all(path, error);
    if (error) logging::Warning("{} cannot be removed: {}", path.string(), error.message());
  }
}

}  // namespace

bool Write(const fs::path& file, std::string_view bytes) {
  const std::error_code error = WriteWhole(file, bytes);
  if (error) logging::Error("Cannot write {}: {}", file.string(), error.message());
  return !error;
}

void RemoveLeftovers(const fs::path& folder) {
  std::error_code error;
  std::vector<fs::path> leftovers;
  for (fs::recursive_directory_iterator entry(folder, fs::directory_options::skip_permission_denied, error), end;
       !error && entry != end; entry.increment(error)) {
    const std::optional<pid_t> writer = WriterOf(entry->path().filename().native());
    if (writer && *writer != getpid() && entry->is_regular_file(error)) leftovers.push_back(entry->path());
  }
  for (const fs::path& file : leftovers) {
    if (fs::remove(file, error)) {
      logging::Info("{} was left by a write that was cut short, and is removed", file.string());
    } else if (error) {
      logging::Warning("{} was left by a write that was cut short, and cannot be removed: {}", file.string(),
                       error.message());
    }
  }
}

std::optional<fs::path> SetAside(const fs::path& file, const Aside& how, std::string& whyNot) {
  const fs::path aside = FreeName(file, how);
  std::error_code error;
  fs::rename(file, aside, error);
  if (error) {
    whyNot = error.message();
    return std::nullopt;
  }
  // A journal left behind would be played into a new file of the same name.
  for (const std::string_view end : how.companions) {
    const fs::path companion = fs::path(file) += end;
    if (!Taken(companion)) continue;
    fs::rename(companion, fs::path(aside) += end, error);
    if (error) logging::Error("{} cannot be moved aside: {}", companion.string(), error.message());
  }
  if (how.onlyLast) RemoveEarlier(file, how, aside);
  whyNot.clear();
  return aside;
}

std::optional<fs::path> KeepAside(const fs::path& file, std::string_view bytes, const Aside& how, std::string& whyNot) {
  const fs::path aside = FreeName(file, how);
  if (const std::error_code error = WriteWhole(aside, bytes)) {
    whyNot = error.message();
    return std::nullopt;
  }
  if (how.onlyLast) RemoveEarlier(file, how, aside);
  whyNot.clear();
  return aside;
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
