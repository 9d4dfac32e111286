#pragma once

#include <filesystem>

#include "engine/core/singleton.h"

namespace devava {

/// Where the game's files are.
class Folders : public Singleton<Folders> {
 public:
  /// The built assets: the folder "assets" beside the program's own "bin".
  static std::filesystem::path Assets();
  /// The read-only data folder, whose files the game reads as plain files.
  static std::filesystem::path Packaged();
  /// The writable data folder. Throws until one has been set.
  static const std::filesystem::path& Data();
  /// The public picture folder. Unless it has been set, "DCIM" in the data folder.
  static std::filesystem::path Pictures();

  static void SetPackaged(std::filesystem::path folder);
  static void SetData(std::filesystem::path folder);
  static void SetPictures(std::filesystem::path folder);

 private:
  std::filesystem::path packaged;
  std::filesystem::path data;
  std::filesystem::path pictures;
};

}  // namespace devava
