#pragma once

#include <array>
#include <vector>

#include "engine/core/math.h"

namespace devava {

/// The size of a puzzle. `Max` is the number of sizes, and no size itself.
enum class PiecesCount { P_3X3, P_4X4, P_6X6, P_8X8, P_10X10, P_12X12, P_16X16, P_20X20, Max };

/// What follows from a size. For a value that is no size, the numbers are 0 and the lists empty.
namespace PiecesCountExtension {

/// The pieces along one side of the board.
constexpr int GetSide(PiecesCount size) {
  constexpr std::array kSides{3, 4, 6, 8, 10, 12, 16, 20};
  return size >= PiecesCount::P_3X3 && size < PiecesCount::Max ? kSides[static_cast<int>(size)] : 0;
}
inline Vec2 GetPieceSize(PiecesCount size) { return Vec2(GetSide(size), GetSide(size)); }
constexpr int GetPieceAllCount(PiecesCount size) { return GetSide(size) * GetSide(size); }

/// Whether the 1024-pixel picture is enough. Despite the name, that ends at 12 by 12.
constexpr bool IsSmallOrEqual16_16(PiecesCount size) { return size < PiecesCount::P_16X16; }
constexpr bool IsSmallOrEqual10_10(PiecesCount size) { return size <= PiecesCount::P_10X10; }

/// The five counts of locked pieces at which progress is reported: the first piece, then 10, 25, 50 and 75 per cent.
std::vector<int> GetAnalyticNumber(PiecesCount size);
/// One cleared flag for each of those milestones.
std::vector<bool> GetAnalyticBool(PiecesCount size);

}  // namespace PiecesCountExtension
}  // namespace devava
