#pragma once

#include <functional>
#include <map>
#include <vector>

#include "board/board_grid.h"
#include "engine/core/math.h"

namespace devava {

enum class PieceDirection;

/// The cell beside `cell` on that side of the picture. It may lie off the board.
BoardCell CellBeside(BoardCell cell, PieceDirection side);

/// Where on the screen a piece that is turned to `turn` shows that side of its picture.
PieceDirection ScreenSide(PieceDirection turn, PieceDirection side);

/// Whether a piece at `offset` from another lies on that screen side of it closely enough to join: at most half a piece
/// off the axis, and from none to one and a half pieces along it.
bool IsInJoinWindow(Vec2 offset, Vec2 pieceSize, PieceDirection screenSide);

/// The locked cells within `rings` of some start cell that a chain of such cells, side by side, leads to. They are
/// listed by their distance from the nearest start cell.
std::map<int, std::vector<BoardCell>> LockedRings(int side, const std::vector<BoardCell>& start, int rings,
                                                  const std::function<bool(BoardCell)>& isLocked);

}  // namespace devava
