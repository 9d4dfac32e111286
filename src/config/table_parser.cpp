#include "config/table_parser.h"

#include <algorithm>

#include "app/debug_my.h"
#include "engine/storage/resources.h"

namespace devava {
namespace {

constexpr size_t kHeaderLines = 2;
constexpr char kSeparator = ',';
constexpr char kQuote = '"';

/// Reads the cell whose opening quote is at `at`, and leaves `at` on the separator after it, or at the line's end.
std::string ReadQuotedCell(std::string_view line, size_t& at) {
  std::string cell;
  for (++at; at < line.size(); ++at) {
    if (line[at] == kQuote) {
      ++at;
      if (at == line.size() || line[at] == kSeparator) break;
      if (line[at] != kQuote) {
        const size_t position = strings::ToCodePoints(line.substr(0, at - 1)).size();
        throw std::invalid_argument(fmt::format("[{}]:格式错误，错误的双引号转义 near [{}] ", position, line));
      }
    }
    cell += line[at];
  }
  return cell;
}

/// The field of each column, or null. If the header names no field at all, the fields are taken in order.
std::vector<const TableField*> MapColumns(const std::vector<std::string>& names,
                                          const std::vector<TableField>& fields) {
  std::vector<const TableField*> columns;
  for (const auto& name : names) {
    const auto field = std::ranges::find(fields, name, &TableField::name);
    columns.push_back(field == fields.end() ? nullptr : &*field);
  }
  if (std::ranges::none_of(columns, std::identity())) {
    columns.clear();
    for (const TableField& field : fields) columns.push_back(&field);
  }
  return columns;
}

void ReadRow(const std::string& line, const std::vector<const TableField*>& columns) {
  const auto cells = TableParser::ParseLine(line);
  for (size_t i = 0; i < std::min(cells.size(), columns.size()); ++i) {
    if (!columns[i]) continue;
    try {
      columns[i]->read(cells[i]);
    } catch (const std::invalid_argument& failure) {
      DeBug_My::LogError("ParseError: Column={} Name={} Want={} Get={} Line={}", i + 1, columns[i]->name,
                         columns[i]->typeName, cells[i], line);
      DeBug_My::LogError("{}", failure.what());
    }
  }
}

}  // namespace

std::vector<std::string> TableParser::ParseLine(std::string_view line) {
  std::vector<std::string> cells;
  for (size_t at = 0; at <= line.size(); ++at) {
    if (line.substr(at).starts_with(kQuote)) {
      cells.push_back(ReadQuotedCell(line, at));
    } else {
      cells.emplace_back(line.substr(at, line.find(kSeparator, at) - at));
      at += cells.back().size();
    }
  }
  return cells;
}

std::string TableParser::LoadTable(std::string_view tableName) {
  return resources::LoadText(fmt::format("csv/{}", tableName)).value_or("");
}

void TableParser::ReadRows(std::string_view text, const std::function<std::vector<TableField>()>& addRow) {
  const auto lines = table_cell::Pieces(strings::ReplaceAll(text, "\r", "\n"), '\n');
  if (lines.size() <= kHeaderLines) return;
  const auto names = table_cell::Pieces(lines.front(), kSeparator);
  for (size_t i = kHeaderLines; i < lines.size(); ++i) {
    const auto fields = addRow();
    ReadRow(lines[i], MapColumns(names, fields));
  }
}

}  // namespace devava
