/*
 * Writes pictures as plain files and stands in for the phone's gallery and share services,
 * journalling each request to them.
 */
#include "platform/picture_folder.h"

#include <stdexcept>

#include "engine/storage/files.h"
#include "platform/journal.h"
#include "platform/platform_config.h"
#include "platform/url_opener.h"

namespace devava::platform::PictureFolder {

void Write(const std::filesystem::path& file, std::string_view bytes) {
  // Checked before the disk is touched, so a refused write leaves no file behind.
  if (!PlatformConfig::Instance().permissionsGranted) throw std::runtime_error("permission denied: " + file.string());
  if (!files::Write(file, bytes)) throw std::runtime_error("cannot write " + file.string());
}

bool ScanFile(const std::filesystem::path& file) {
  Journal::Write("system", "scan", file.string());
  return files::Exists(file);
}

void Share(const std::filesystem::path& file) {
  Journal::Write("system", "share", file.string());
  // Made absolute, so that the path does not depend on the game's working directory.
  UrlOpener::HandToDesktop(std::filesystem::absolute(file).string());
}

}  // namespace devava::platform::PictureFolder
