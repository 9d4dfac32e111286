#pragma once

#include <filesystem>

namespace devava {

/// "devava-puzzle" in the user's data home.
std::filesystem::path DefaultDataFolder();
/// The folder that the desktop keeps the user's pictures in.
std::filesystem::path UserPicturesFolder();

/// Keeps other running copies of the game out of a data folder. It leaves no file behind, even after a crash.
class DataFolderLock {
 public:
  /// Makes the folder if need be. Throws `std::runtime_error` when it cannot be written or another copy holds it.
  explicit DataFolderLock(const std::filesystem::path& folder);
  DataFolderLock(const DataFolderLock&) = delete;
  DataFolderLock& operator=(const DataFolderLock&) = delete;
  ~DataFolderLock();

 private:
  int descriptor = -1;
};

}  // namespace devava
