#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace devava {

/// A comma-separated file whose first line names the columns. A quoted cell may hold commas and line breaks.
class CsvStreamReader_RT {
 public:
  /// Throws `std::runtime_error` for a file that is missing or whose quotes do not match.
  explicit CsvStreamReader_RT(const std::filesystem::path& file);

  std::vector<std::string> columns;
  std::vector<std::vector<std::string>> rows;
};

}  // namespace devava
