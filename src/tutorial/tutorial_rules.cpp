/*
 * Holds the rules of the tutorial board as free functions that work on indices, cells and numbers
 * and keep no state. Pieces 0, 1 and 2 form a chain with 1 in the middle, and neighbours are
 * grouped into rings by their distance along it. The results for several pieces go through
 * MergeRings, which also removes repeats. The rest gives each cell its seams and works out sides,
 * shifts, the win wave and the tray's scrolling.
 */
#include "tutorial/tutorial_rules.h"

#include <algorithm>
#include <cmath>

namespace devava::tutorial {
namespace {

using FragmentsExtension::IsAOTO;
using FragmentsExtension::TypeWith;

// Takes a seam, never an outer edge: everything but TUChuLai yields TUChuLai. TutorialTypes keeps
// to this by asking only for the side of a cell that has a neighbour there.
FragmentAOTU Against(FragmentAOTU side) {
  return side == FragmentAOTU::TUChuLai ? FragmentAOTU::AOJinQu : FragmentAOTU::TUChuLai;
}

/// The seams alternate, so that every piece shows tabs and blanks alike.
FragmentAOTU RightSide(int row, int col, int side) {
  if (col == side - 1) return FragmentAOTU::Edge;
  return (row + col) % 2 == 0 ? FragmentAOTU::TUChuLai : FragmentAOTU::AOJinQu;
}

FragmentAOTU DownSide(int row, int col, int side) {
  if (row == side - 1) return FragmentAOTU::Edge;
  // The parity is the reverse of RightSide, so a cell's right and lower seams differ wherever
  // neither is an edge.
  return (row + col) % 2 == 0 ? FragmentAOTU::AOJinQu : FragmentAOTU::TUChuLai;
}

}  // namespace

Rings<int> LockedNeighbours(int piece, const std::array<bool, kPieceCount>& locked) {
  Rings<int> rings;
  auto add = [&](int ring, int other) {
    if (locked[other]) rings[ring].push_back(other);
  };
  switch (piece) {
    case 0:
    case 2:
      // The end pieces meet only through piece 1; while it is unlocked, even a locked piece at the
      // far end is no neighbour.
      if (!locked[1]) break;
      add(1, 1);
      // The other end of the chain: 0 gives 2, and 2 gives 0.
      add(2, 2 - piece);
      break;
    case 1:
      // Creates ring 1 even when neither neighbour is locked; MergeRings later drops a ring
      // without entries.
      rings[1];
      add(1, 0);
      add(1, 2);
      break;
    default: break;
  }
  return rings;
}

Rings<std::string> SilhouetteNeighbours(int piece, const std::array<bool, kPieceCount>& locked) {
  switch (piece) {
    case 0: return {{1, {"2_1", "2_2"}}, {2, {"3_1", "3_2", "3_3"}}};
    case 2: return {{1, {"2_2", "2_3"}}, {2, {"3_2", "3_3", "3_4"}}};
    case 1: {
      Rings<std::string> rings{{1, {}}};
      // Piece 1 reaches silhouettes only through its locked neighbours. With both locked, "2_2" is
      // listed twice, and MergeRings reduces it to one.
      if (locked[0]) rings[2].insert(rings[2].end(), {"2_1", "2_2"});
      if (locked[2]) rings[2].insert(rings[2].end(), {"2_2", "2_3"});
      return rings;
    }
    default: return {};
  }
}

// Puts each entry once into the nearest ring that any map gives it, in order of first appearance.
// With all pieces locked, piece 0 gives {1: 1, 2: 2} and piece 1 gives {1: 0, 2 in ring 1}, so the
// result is ring 1 with 1, 2, 0.
template <class T>
Rings<T> MergeRings(const std::vector<Rings<T>>& maps) {
  std::map<T, int> nearest;
  std::vector<T> order;
  for (const Rings<T>& map : maps) {
    for (const auto& [ring, entries] : map) {
      for (const T& entry : entries) {
        const auto [at, added] = nearest.try_emplace(entry, ring);
        if (added) {
          order.push_back(entry);
        } else {
          at->second = std::min(at->second, ring);
        }
      }
    }
  }
  Rings<T> merged;
  for (const T& entry : order) merged[nearest[entry]].push_back(entry);
  return merged;
}

// The template's body lives in this file, so each entry type used elsewhere needs its own line
// here.
template Rings<int> MergeRings(const std::vector<Rings<int>>&);
template Rings<std::string> MergeRings(const std::vector<Rings<std::string>>&);

BoardGrid<Fragments> TutorialTypes() {
  BoardGrid<Fragments> types(kBoardSide, Fragments::MAX);
  for (const auto [row, col] : types.Cells()) {
    // Top and left are derived from the neighbour's lower and right seam, so two adjoining cells
    // always fit. An inner cell (1, 1) gets AOJinQu at top and bottom and TUChuLai at left and
    // right.
    const FragmentAOTU top = row == 0 ? FragmentAOTU::Edge : Against(DownSide(row - 1, col, kBoardSide));
    const FragmentAOTU left = col == 0 ? FragmentAOTU::Edge : Against(RightSide(row, col - 1, kBoardSide));
    types[{row, col}] = TypeWith(top, RightSide(row, col, kBoardSide), DownSide(row, col, kBoardSide), left);
  }
  return types;
}

// Names the side of the first cell that touches the second; the same cell, diagonals and cells
// further off give none. From (1, 1) to (0, 1) the row difference is -1, hence TOP.
std::optional<PieceDirection> FacingSide(BoardCell from, BoardCell to) {
  const int rows = to.row - from.row;
  const int cols = to.col - from.col;
  if (rows == -1 && cols == 0) return PieceDirection::TOP;
  if (rows == 1 && cols == 0) return PieceDirection::DOWN;
  if (rows == 0 && cols == -1) return PieceDirection::LEFT;
  if (rows == 0 && cols == 1) return PieceDirection::RIGHT;
  return std::nullopt;
}

PieceDirection Opposite(PieceDirection side) {
  switch (side) {
    case PieceDirection::TOP: return PieceDirection::DOWN;
    case PieceDirection::DOWN: return PieceDirection::TOP;
    case PieceDirection::LEFT: return PieceDirection::RIGHT;
    case PieceDirection::RIGHT: return PieceDirection::LEFT;
    default: return PieceDirection::MAX;
  }
}

// Returns the correction to add, not the new position. With half width 50 and width 1000, x = 30
// gives +20 and x = 980 gives -30. A box too large for the space is aligned to the left or bottom,
// because that test comes first.
Vec2 ClampShift(Vec2 position, Vec2 half, float width, float bottom, float top) {
  Vec2 shift{0, 0};
  if (position.x - half.x <= 0) {
    shift.x = half.x - position.x;
  } else if (position.x + half.x >= width) {
    shift.x = width - half.x - position.x;
  }
  if (position.y - half.y <= bottom) {
    shift.y = half.y - position.y + bottom;
  } else if (position.y + half.y >= top) {
    shift.y = top - half.y - position.y;
  }
  return shift;
}

WaveStep WaveFor(Vec2 point, Vec2 centre, float diagonal, Vec2 size) {
  const Vec2 away = point - centre;
  const float distance = std::hypot(away.x, away.y);
  // A board with no extent starts every element at once.
  const float delay = diagonal > 0 ? kWaveSeconds * distance / diagonal : 0;
  // Falls from 1 at the centre to 0 at a distance of one diagonal. Halfway it is 0.5, so an
  // element 100 wide is pushed 100 * 0.5 * 0.175 = 8.75 sideways and grows by 0.1.
  const float strength = (kWaveSeconds - delay) / kWaveSeconds;
  // An element right at the centre has no direction: it grows but is not pushed, and the division
  // by zero is avoided.
  const Vec2 unit = distance > 0 ? away / distance : Vec2{0, 0};
  return {.delay = delay, .push = unit * size * strength * 0.35f * 0.5f, .grow = strength * 0.2f};
}

float TrayScroll(float start, float distance, float slotWidth, int slotCount) {
  // With a single slot or no width the divisor would not be positive, so the scroll stays put.
  // Otherwise a drag of 100 over three slots of 200 adds 100 / 400 = 0.25; the result is not
  // limited here.
  if (slotCount < 2 || slotWidth <= 0) return start;
  return start + distance / (slotWidth * static_cast<float>(slotCount - 1));
}

}  // namespace devava::tutorial
