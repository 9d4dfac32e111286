#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "config/table_cell.h"

namespace devava {

/// Binds a column name to a field of one row.
struct TableField {
  template <class T>
  TableField(std::string_view name, T& field)
      : name(name), typeName(CellTypeName<T>()), read([&field](std::string_view cell) { field = ReadCell<T>(cell); }) {}

  std::string_view name;
  std::string typeName;
  std::function<void(std::string_view cell)> read;
};

/// Reads comma-separated tables. The first line names the columns, the second is a remark, each further one is a row.
/// A row type lists its fields in order with `std::vector<TableField> Fields()`.
///
/// A cell that does not convert is logged and leaves its field empty; a line that breaks the quoting rule throws
/// `std::invalid_argument`.
class TableParser {
 public:
  /// The packaged table of that name. One that is missing is logged, and has no rows.
  template <class Row>
  static std::vector<Row> Parse(std::string_view tableName) {
    return ParseText<Row>(LoadTable(tableName));
  }

  template <class Row>
  static std::vector<Row> ParseText(std::string_view text) {
    std::vector<Row> rows;
    ReadRows(text, [&rows] { return rows.emplace_back().Fields(); });
    return rows;
  }

  /// The cells of a line. A cell that begins with a double quote is quoted, and two of them stand for one inside it.
  static std::vector<std::string> ParseLine(std::string_view line);

 private:
  static std::string LoadTable(std::string_view tableName);
  static void ReadRows(std::string_view text, const std::function<std::vector<TableField>()>& addRow);
};

}  // namespace devava
