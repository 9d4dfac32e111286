/*
 * Holds the grid geometry for joining and for spreading effects: which cell lies beside another,
 * which screen side a turned piece shows, whether two pieces are close enough, and which locked
 * cells surround a start.
 */
#include "board/rules/neighbours.h"

#include <array>

#include "board/pieces/piece_direction.h"

namespace devava {
namespace {

constexpr int kSides = static_cast<int>(PieceDirection::MAX);
/// By `PieceDirection`.
constexpr std::array<BoardCell, kSides> kSteps{{{-1, 0}, {0, -1}, {1, 0}, {0, 1}}};

/// The distance from the nearest start cell, for the cells within `rings`; -1 for the rest.
BoardGrid<int> Distances(int side, const std::vector<BoardCell>& start, int rings) {
  BoardGrid<int> distances(side, -1);
  for (const BoardCell centre : start) {
    for (int row = centre.row - rings; row <= centre.row + rings; ++row) {
      for (int col = centre.col - rings; col <= centre.col + rings; ++col) {
        const int distance = RingDistance(centre, {row, col});
        if (distance > rings || !distances.Contains({row, col})) continue;
        int& least = distances[{row, col}];
        if (least < 0 || distance < least) least = distance;
      }
    }
  }
  return distances;
}

}  // namespace

BoardCell CellBeside(BoardCell cell, PieceDirection side) {
  // The checked access throws for MAX, which has no step.
  const BoardCell step = kSteps.at(static_cast<size_t>(side));
  return {cell.row + step.row, cell.col + step.col};
}

PieceDirection ScreenSide(PieceDirection turn, PieceDirection side) {
  // Turn 1 and side 3 add up to 4, which wraps to 0.
  return static_cast<PieceDirection>((static_cast<int>(turn) + static_cast<int>(side)) % kSides);
}

bool IsInJoinWindow(Vec2 offset, Vec2 pieceSize, PieceDirection screenSide) {
  // A piece with no size on the screen has no window.
  if (!(pieceSize.x > 0 && pieceSize.y > 0)) return false;
  const BoardCell step = CellBeside({}, screenSide);
  // Rows grow downwards but y grows upwards, hence the minus.
  const Vec2 axis(step.col, -step.row);
  const Vec2 pieces = offset / pieceSize;
  const float along = glm::dot(pieces, axis);
  const float across = glm::dot(pieces, Vec2(axis.y, axis.x));
  // For pieces of 100 by 100 and the upper side, offset (20, 120) gives 1.2 along and 0.2 across
  // and joins; (20, 160) gives 1.6 along and does not.
  return std::abs(across) <= 0.5f && along >= 0 && along <= 1.5f;
}

std::map<int, std::vector<BoardCell>> LockedRings(int side, const std::vector<BoardCell>& start, int rings,
                                                  const std::function<bool(BoardCell)>& isLocked) {
  BoardGrid<int> unreached = Distances(side, start, rings);
  std::map<int, std::vector<BoardCell>> table;
  std::vector<BoardCell> queue = start;
  // Walks by index because the loop appends to the queue, which would invalidate iterators.
  for (size_t next = 0; next < queue.size(); ++next) {
    for (int direction = 0; direction < kSides; ++direction) {
      const BoardCell cell = CellBeside(queue[next], static_cast<PieceDirection>(direction));
      // Skips start cells (0), cells out of range (-1) and cells already listed, which the next
      // line sets to 0.
      if (unreached.Get(cell) <= 0 || !isLocked(cell)) continue;
      // The key is the distance from the nearest start, not the length of the chain, so a cell
      // reached by a detour keeps its ring.
      table[std::exchange(unreached[cell], 0)].push_back(cell);
      queue.push_back(cell);
    }
  }
  return table;
}

}  // namespace devava
