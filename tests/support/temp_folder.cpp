/*
 * Creates a uniquely named temporary folder and deletes it on destruction.
 */
#include "tests/support/temp_folder.h"

#include <cstdlib>

namespace devava {

TempFolder::TempFolder() {
  std::string pattern = std::filesystem::temp_directory_path() / "devava-XXXXXX";
  // mkdtemp replaces the X's in place, leaving the real path in pattern.
  if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make " + pattern);
  path = pattern;
}

TempFolder::~TempFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(path, ignored);
}

}  // namespace devava
