/*
 * Works out the user's data and pictures folders from the environment and the desktop's settings,
 * and claims a data folder through a lock on the directory itself. The lock's constructor creates,
 * opens, locks and then test-writes the folder, and a step that fails throws with the folder's
 * name and the reason.
 */
#include "main/data_folder.h"

#include <cstdlib>
#include <cstring>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "engine/core/strings.h"
#include "engine/storage/files.h"

namespace devava {
namespace {

namespace fs = std::filesystem;

/// Empty unless the variable holds an absolute path.
fs::path FolderIn(const char* variable) {
  const char* value = std::getenv(variable);
  return value && *value == '/' ? value : "";
}

fs::path DesktopFolder(const char* variable, const char* belowHome) {
  if (const fs::path folder = FolderIn(variable); !folder.empty()) return folder;
  // Without an absolute HOME the result stays relative, such as ".local/share";
  // `DefaultDataFolder` takes that as having no home.
  return FolderIn("HOME") / belowHome;
}

/// Only trying tells: permissions say nothing of a read-only disk, or to the superuser.
bool CanWriteIn(const fs::path& folder) {
  // `mkstemp` writes the real name over the X's in place, so `probe` then names the file to
  // unlink.
  std::string probe = folder / ".probe-XXXXXX";
  const int file = mkstemp(probe.data());
  return file >= 0 && close(file) == 0 && unlink(probe.c_str()) == 0;
}

}  // namespace

fs::path DefaultDataFolder() {
  const fs::path dataHome = DesktopFolder("XDG_DATA_HOME", ".local/share");
  if (dataHome.is_relative()) throw std::runtime_error("there is no home folder; name a data folder with --data-dir");
  return dataHome / "devava-puzzle";
}

fs::path UserPicturesFolder() {
  constexpr std::string_view kKey = "XDG_PICTURES_DIR=";
  const auto folders = files::Read(DesktopFolder("XDG_CONFIG_HOME", ".config") / "user-dirs.dirs");
  for (const std::string& line : strings::Lines(folders.value_or(""))) {
    if (!line.starts_with(kKey)) continue;
    // With HOME as /home/me, the value "$HOME/Bilder" in quotes becomes /home/me/Bilder. The first
    // matching line wins.
    return strings::ReplaceAll(strings::ReplaceAll(line.substr(kKey.size()), "\"", ""), "$HOME",
                               FolderIn("HOME").string());
  }
  return DesktopFolder("XDG_PICTURES_DIR", "Pictures");
}

DataFolderLock::DataFolderLock(const fs::path& folder) {
  const auto refuse = [&](std::string_view reason) {
    // A constructor that throws runs no destructor, so the descriptor must be closed here.
    if (descriptor >= 0) close(descriptor);
    throw std::runtime_error(fmt::format("cannot use the data folder {}: {}", folder.string(), reason));
  };
  std::error_code error;
  fs::create_directories(folder, error);
  if (error) refuse(error.message());
  // Close-on-exec matters: a program started by the game would otherwise inherit the descriptor
  // and keep the lock after the game ends.
  descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor < 0) refuse(std::strerror(errno));
  // A file system that has no locks is no reason not to play.
  if (flock(descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) refuse("another running copy holds it");
  if (!CanWriteIn(folder)) refuse("it cannot be written");
}

// Closing the descriptor gives up the lock; the system does the same when a process dies.
DataFolderLock::~DataFolderLock() { close(descriptor); }

}  // namespace devava
