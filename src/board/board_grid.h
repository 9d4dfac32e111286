#pragma once

#include <cstdlib>
#include <vector>

namespace devava {

/// A cell of the board. Row 0 is the top of the picture, column 0 its left.
struct BoardCell {
  int row = 0;
  int col = 0;

  bool operator==(const BoardCell&) const = default;
};

/// Rows apart plus columns apart.
inline int RingDistance(BoardCell a, BoardCell b) { return std::abs(a.row - b.row) + std::abs(a.col - b.col); }

/// One value for each cell of a square board. It is walked in grid order: column by column, each from the top down.
template <class T>
class BoardGrid {
 public:
  BoardGrid() = default;
  explicit BoardGrid(int side, const T& fill = {}) : side(side), values(side * side, fill) {}

  int Side() const { return side; }
  int Count() const { return side * side; }
  bool IsEmpty() const { return values.empty(); }
  bool Contains(BoardCell cell) const { return cell.row >= 0 && cell.row < side && cell.col >= 0 && cell.col < side; }

  /// The cell must lie on the board.
  T& operator[](BoardCell cell) { return values[cell.col * side + cell.row]; }
  const T& operator[](BoardCell cell) const { return values[cell.col * side + cell.row]; }
  /// `outside` for a cell off the board.
  T Get(BoardCell cell, const T& outside = {}) const { return Contains(cell) ? (*this)[cell] : outside; }

  std::vector<BoardCell> Cells() const {
    std::vector<BoardCell> cells;
    for (int index = 0; index < Count(); ++index) cells.push_back({index % side, index / side});
    return cells;
  }
  auto begin() const { return values.begin(); }
  auto end() const { return values.end(); }

 private:
  int side = 0;
  std::vector<T> values;
};

}  // namespace devava
