#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace devava {

/// A comma-separated file whose first line names the columns, as they stand. The rows' cells are cut as a design
/// table's line is (`TableParser::ParseLine`), and a quoted cell may hold line breaks too.
class CsvStreamReader_RT {
 public:
  /// Throws `std::runtime_error` for a file that is missing, whose quotes do not match, or that breaks the quoting
  /// rule.
  explicit CsvStreamReader_RT(const std::filesystem::path& file);

  std::vector<std::string> columns;
  std::vector<std::vector<std::string>> rows;
};

}  // namespace devava
