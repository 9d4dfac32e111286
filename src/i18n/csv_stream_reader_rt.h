#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace devava {

/// A comma-separated file whose first line names the columns. A quoted cell may hold commas and line breaks.
///
/// A line is split at every comma, and the pieces of a quoted cell are joined again. Its quoting rules are its own
/// and older than the design tables' (`TableParser::ParseLine`): the cell "" stays as it stands, and any cell of three
/// characters or more that begins with a double quote loses its first and last one, so ""x reads as one double quote.
class CsvStreamReader_RT {
 public:
  /// Throws `std::runtime_error` for a file that is missing or whose quotes do not match; its text says which.
  explicit CsvStreamReader_RT(const std::filesystem::path& file);

  std::vector<std::string> columns;
  std::vector<std::vector<std::string>> rows;
};

}  // namespace devava
