#include "engine/storage/files.h"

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

bool Write(const fs::path& file, std::string_view bytes) {
  const fs::path temporary = fs::path(file) += ".tmp";
  std::error_code error;
  if (file.has_parent_path()) fs::create_directories(file.parent_path(), error);
  if (!error) {
    std::ofstream stream(temporary, std::ios::binary);
    stream.write(bytes.data(), bytes.size());
    stream.close();
    if (!stream) error.assign(errno ? errno : EIO, std::generic_category());
  }
  if (!error) fs::rename(temporary, file, error);
  if (!error) return true;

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
