/*
 * Builds the statements that create, extend, fill and empty a table from its description.
 * `columns` sets the column order for both creation and inserts, so the values given to
 * `InsertValues` must follow it. Names are formatted into the statements as they stand, while
 * values are bound.
 */
#include "store/sql/schema.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/enum_names.h"

namespace devava::sql {

std::string Quoted(std::string_view name) {
  std::string quoted = "\"";
  for (const char c : name) {
    quoted += c;
    // A quote inside a quoted name is written twice: a"b becomes "a""b".
    if (c == '"') quoted += c;
  }
  return quoted + '"';
}

void Schema::Create(Connection& connection) const {
  std::string definitions = "_id INTEGER PRIMARY KEY AUTOINCREMENT";
  for (const Column& column : columns) {
    definitions += fmt::format(", {} {}{}", column.name, EnumName(column.type), column.notNull ? " NOT NULL" : "");
  }
  connection.Execute(fmt::format("CREATE TABLE IF NOT EXISTS {} ({})", name, definitions));
  // The index is named after table and column: table T with look-up column C gives T_C.
  if (!lookUp.empty()) connection.Execute(fmt::format("CREATE INDEX IF NOT EXISTS {0}_{1} ON {0} ({1})", name, lookUp));
}

// SQLite can add neither a key nor a NOT NULL column to a table, so reads go by "rowid", which "_id" only renames.
bool Schema::AddMissingColumns(Connection& connection) const {
  const auto present = connection.QueryTexts("SELECT name FROM pragma_table_info(?)", {std::string(name)});
  if (present.empty()) return false;
  for (const Column& column : columns) {
    if (std::ranges::count(present, column.name) > 0) continue;
    const std::string type = column.addedAs.empty() ? EnumName(column.type) : std::string(column.addedAs);
    // The new column goes last, and rows already there read as NULL in it unless `addedAs`
    // declares a default.
    connection.Execute(fmt::format("ALTER TABLE {} ADD COLUMN {} {}", name, column.name, type));
  }
  return true;
}

void Schema::InsertValues(Connection& connection, const Values& values) const {
  std::vector<std::string_view> names;
  for (const Column& column : columns) names.push_back(column.name);
  const std::string marks(names.size(), '?');
  connection.Execute(fmt::format("INSERT INTO {} ({}) VALUES ({})", name, fmt::join(names, ","), fmt::join(marks, ",")),
                     values);
}

void Schema::Delete(Connection& connection, std::string_view column, Value value) const {
  connection.Execute(fmt::format("DELETE FROM {} WHERE {} = ?", name, column), {std::move(value)});
}

void Schema::DeleteAll(Connection& connection) const { connection.Execute(fmt::format("DELETE FROM {}", name)); }

}  // namespace devava::sql
