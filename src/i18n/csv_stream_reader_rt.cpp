#include "i18n/csv_stream_reader_rt.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "config/table_parser.h"
#include "engine/core/strings.h"
#include "engine/storage/files.h"

namespace devava {
namespace {

bool HasOddQuotes(std::string_view text) { return std::ranges::count(text, '"') % 2 == 1; }

/// The cells of a row, cut as the design tables cut theirs.
std::vector<std::string> CellsOf(std::string_view line) {
  try {
    return TableParser::ParseLine(line);
  } catch (const std::invalid_argument& error) {
    throw std::runtime_error(fmt::format("数据格式有问题 {}", error.what()));
  }
}

}  // namespace

CsvStreamReader_RT::CsvStreamReader_RT(const std::filesystem::path& file) {
  if (file.empty()) throw std::runtime_error("请指定要载入的CSV文件名");
  const auto text = files::Read(file);
  if (!text) throw std::runtime_error("指定的CSV文件不存在");

  std::string joined;
  for (const std::string& line : strings::Lines(*text)) {
    joined += joined.empty() ? line : "\r\n" + line;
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
