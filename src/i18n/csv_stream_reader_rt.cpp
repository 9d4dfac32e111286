/*
 * Reads a comma-separated file into column names and rows of cells. The constructor joins lines
 * until their quotes balance, takes the first such record as the columns and hands the later ones
 * to CellsOf, which splits at commas, rejoins quoted cells and has Unquoted strip their quotes.
 */
#include "i18n/csv_stream_reader_rt.h"

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <utility>

#include "engine/core/strings.h"
#include "engine/storage/files.h"

namespace devava {
namespace {

/// A run of an odd number of double quotes at the start opens a quoted cell, and one at the end closes it.
bool HasOddQuotes(std::string_view text) { return std::ranges::count(text, '"') % 2 == 1; }
bool Opens(std::string_view text) { return HasOddQuotes(text.substr(0, text.find_first_not_of('"'))); }
// For a text of quotes alone the search gives npos, which + 1 turns into 0, so the whole run is
// counted.
bool Closes(std::string_view text) { return HasOddQuotes(text.substr(text.find_last_not_of('"') + 1)); }

std::string Unquoted(const std::string& cell) {
  if (Opens(cell) && !Closes(cell)) throw std::runtime_error("数据引号无法匹配" + cell);
  const bool quoted = Opens(cell) || (cell.size() > 2 && cell.starts_with('"'));
  return quoted ? strings::ReplaceAll(cell.substr(1, cell.size() - 2), "\"\"", "\"") : cell;
}

std::vector<std::string> CellsOf(std::string_view line) {
  std::vector<std::string> cells;
  std::optional<std::string> open;
  for (const std::string& piece : strings::Split(line, ',')) {
    if (open) {
      *open += "," + piece;
      if (Closes(piece)) cells.push_back(Unquoted(*std::exchange(open, {})));
    } else if (Opens(piece) && !(Closes(piece) && piece.size() > 2 && !HasOddQuotes(piece))) {
      // The piece """ opens and closes but has an odd count, so its cell goes on past the comma:
      // """,x" reads as ",x.
      open = piece;
    } else {
      cells.push_back(Unquoted(piece));
    }
  }
  if (open) throw std::runtime_error("数据格式有问题");
  return cells;
}

}  // namespace

CsvStreamReader_RT::CsvStreamReader_RT(const std::filesystem::path& file) {
  if (file.empty()) throw std::runtime_error("请指定要载入的CSV文件名");
  const auto text = files::Read(file);
  if (!text) throw std::runtime_error("指定的CSV文件不存在");

  std::string joined;
  for (const std::string& line : strings::Lines(*text)) {
    joined += joined.empty() ? line : "\r\n" + line;
    // An odd count means that a quoted cell runs on over the line break.
    if (HasOddQuotes(joined)) continue;
    if (columns.empty()) {
      columns = strings::Split(joined, ',');
    } else {
      rows.push_back(CellsOf(joined));
    }
    joined.clear();
  }
  if (!joined.empty()) throw std::runtime_error("CSV文件的格式有错误");
}

}  // namespace devava
