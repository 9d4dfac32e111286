#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "store/sql/connection.h"

namespace devava::sql {

enum class Type { TEXT, INTEGER, BLOB };

/// A table's or column's name as it goes into a statement, whatever it holds.
std::string Quoted(std::string_view name);

struct Column {
  std::string_view name;
  Type type = Type::TEXT;
  bool notNull = false;
  /// How the repair of an older table declares the column, where that differs from the type's name.
  std::string_view addedAs = {};
};

/// A table's name, and its columns after the automatic key "_id".
struct Schema {
  std::string_view name;
  std::vector<Column> columns;
  /// A column that reads look rows up by, which gets an index; none when empty.
  std::string_view lookUp;

  /// Does nothing when the table exists.
  void Create(Connection& connection) const;
  /// Appends the columns that an older table lacks. False when there is no such table.
  bool AddMissingColumns(Connection& connection) const;
  /// Takes a value for every column.
  void InsertValues(Connection& connection, const Values& values) const;
  /// Deletes the rows in which the column holds that value.
  void Delete(Connection& connection, std::string_view column, Value value) const;
  void DeleteAll(Connection& connection) const;
};

}  // namespace devava::sql
