#pragma once

#include <algorithm>
#include <functional>
#include <optional>
#include <set>
#include <vector>

#include <fmt/format.h>

#include "store/sql/failure_log.h"
#include "store/sql/schema.h"
#include "store/sql/stored_form.h"

namespace devava::sql {

/// A column, and how it is written from a record and read into one.
template <class Row>
struct Field {
  Column column;
  std::function<Value(const Row&)> write;
  /// Empty for a column that is never read. Not called for NULL, which leaves the record's default.
  std::function<void(const Cell&, Row&)> read;
};

/// The field of a column that holds one member, in that member's stored form.
template <class Row, class T>
Field<Row> Member(Column column, T Row::*member) {
  return {column, [member](const Row& row) { return Encode(row.*member); },
          [member](const Cell& cell, Row& row) { Decode(cell, row.*member); }};
}

/// Which part of a table to read.
struct Selection {
  /// The columns; all of them when empty.
  std::vector<std::string_view> columns;
  /// When a column is named here, only the rows in which it holds `equals`.
  std::string_view where;
  std::string equals;
  bool newestFirst = false;
};

/// A table whose rows are records. Its one list of fields drives creation, repair, insertion and reading.
template <class Row>
class Table : public Schema {
 public:
  /// `id`, if given, is the member that receives the row's number.
  Table(std::string_view tableName, std::vector<Field<Row>> allFields, int Row::*id = nullptr)
      : Schema{tableName}, fields(std::move(allFields)), id(id) {
    for (const Field<Row>& field : fields) columns.push_back(field.column);
  }

  void Insert(Connection& connection, const Row& row) const {
    Values values;
    for (const Field<Row>& field : fields) values.push_back(field.write(row));
    InsertValues(connection, values);
  }

  /// Visits the rows for as long as `visit` answers true. A row that cannot be read is left out, and logged unless
  /// its number is in `reported` already, to which it is then added.
  void Scan(Connection& connection, const Selection& selection, const FailureLog& log,
            const std::function<bool(Row&)>& visit, std::set<int64_t>* reported = nullptr) const {
    const std::vector<const Field<Row>*> selected = Selected(selection);
    const Values values = selection.where.empty() ? Values() : Values{selection.equals};
    connection.Query(SelectStatement(selected, selection), values, [&](const Cells& cells) {
      Row row;
      try {
        if (id) Decode(cells.back(), row.*id);
        for (size_t i = 0; i < selected.size(); ++i) {
          if (!std::holds_alternative<std::monostate>(cells[i])) selected[i]->read(cells[i], row);
        }
      } catch (const Unreadable& failure) {
        const int64_t* number = std::get_if<int64_t>(&cells.back());
        if (!reported || !number || reported->insert(*number).second) {
          log.Write(failure.what(), connection.LastStatement());
        }
        return true;
      }
      return visit(row);
    });
  }

 private:
  std::vector<const Field<Row>*> Selected(const Selection& selection) const {
    std::vector<const Field<Row>*> selected;
    for (const Field<Row>& field : fields) {
      const bool wanted = selection.columns.empty() || std::ranges::count(selection.columns, field.column.name) > 0;
      if (wanted && field.read) selected.push_back(&field);
    }
    return selected;
  }

  std::string SelectStatement(const std::vector<const Field<Row>*>& selected, const Selection& selection) const {
    std::vector<std::string_view> names;
    for (const Field<Row>* field : selected) names.push_back(field->column.name);
    names.push_back("rowid");
    return fmt::format("SELECT {} FROM {}{} ORDER BY rowid{}", fmt::join(names, ","), name,
                       selection.where.empty() ? "" : fmt::format(" WHERE {} = ?", selection.where),
                       selection.newestFirst ? " DESC" : "");
  }

  std::vector<Field<Row>> fields;
  int Row::*id;
};

}  // namespace devava::sql
