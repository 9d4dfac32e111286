#include "config/pieces_count.h"

namespace devava::PiecesCountExtension {

std::vector<int> GetAnalyticNumber(PiecesCount size) {
  // On the two smallest boards the percentages would fall on the same pieces.
  if (size == PiecesCount::P_3X3) return {1, 2, 3, 5, 7};
  if (size == PiecesCount::P_4X4) return {1, 2, 4, 8, 12};
  const int pieces = GetPieceAllCount(size);
  if (pieces == 0) return {};
  return {1, pieces / 10, pieces / 4, pieces / 2, pieces * 3 / 4};
}

std::vector<bool> GetAnalyticBool(PiecesCount size) { return std::vector<bool>(GetAnalyticNumber(size).size()); }

}  // namespace devava::PiecesCountExtension
