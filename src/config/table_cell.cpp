#include "config/table_cell.h"

namespace devava::table_cell {

std::vector<std::string> Pieces(std::string_view text, char separator) {
  auto pieces = strings::Split(text, separator);
  std::erase(pieces, "");
  return pieces;
}

}  // namespace devava::table_cell
