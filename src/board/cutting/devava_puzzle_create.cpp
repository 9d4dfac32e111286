/*
 * Cuts a random board in two passes: first whether each side is a border, tab or blank, then which
 * tab variant each seam carries. NewBoard runs both and adds each piece's home cell and turn.
 * Either pass draws only the right and bottom sides of a cell and derives the top and left from
 * neighbours already visited, so both depend on BoardGrid::Cells going column by column, top down.
 */
#include "board/cutting/devava_puzzle_create.h"

#include "engine/core/random.h"

namespace devava {
namespace {

using FragmentsExtension::IsAOTO;
using FragmentsExtension::TypeWith;

/// What a side must be to meet that side of a neighbour. `MAX` stands for the outside of the board.
FragmentAOTU Facing(Fragments neighbour, FragmentDirection side) {
  if (neighbour == Fragments::MAX) return FragmentAOTU::Edge;
  // Between two cells the shared side is never Edge, so a neighbour's side that is not a tab is a
  // blank.
  return IsAOTO(neighbour, side) == FragmentAOTU::TUChuLai ? FragmentAOTU::AOJinQu : FragmentAOTU::TUChuLai;
}

FragmentAOTU BorderOrAny(bool border) {
  if (border) return FragmentAOTU::Edge;
  return Random::Int(0, 2) == 0 ? FragmentAOTU::AOJinQu : FragmentAOTU::TUChuLai;
}

PieceEdgeShape BorderOrAnyVariant(bool border) {
  if (border) return PieceEdgeShape::EdgeShape;
  return static_cast<PieceEdgeShape>(
      Random::Int(static_cast<int>(PieceEdgeShape::Shape1), static_cast<int>(PieceEdgeShape::MAX)));
}

}  // namespace

BoardGrid<Fragments> DevavaPuzzleCreate::GetInitPuzzle(int side) {
  BoardGrid<Fragments> types(side, Fragments::MAX);
  for (const auto [row, col] : types.Cells()) {
    const FragmentAOTU right = BorderOrAny(col == side - 1);
    const FragmentAOTU down = BorderOrAny(row == side - 1);
    // At (0, 0) both lookups leave the board and give MAX, so top and left become Edge.
    types[{row, col}] = TypeWith(Facing(types.Get({row - 1, col}, Fragments::MAX), FragmentDirection::DOWN), right,
                                 down, Facing(types.Get({row, col - 1}, Fragments::MAX), FragmentDirection::RIGHT));
  }
  return types;
}

void DevavaPuzzleCreate::GetInitPuzzleEdgeShape(BoardGrid<OnePieceInfo>& pieces) {
  const int last = pieces.Side() - 1;
  for (const auto [row, col] : pieces.Cells()) {
    OnePieceInfo& piece = pieces[{row, col}];
    piece.edgeShape_Top = row == 0 ? PieceEdgeShape::EdgeShape : pieces[{row - 1, col}].edgeShape_Down;
    piece.edgeShape_Left = col == 0 ? PieceEdgeShape::EdgeShape : pieces[{row, col - 1}].edgeShape_Right;
    piece.edgeShape_Down = BorderOrAnyVariant(row == last);
    piece.edgeShape_Right = BorderOrAnyVariant(col == last);
  }
}

OneMapInfo DevavaPuzzleCreate::NewBoard(int side, bool turned) {
  const BoardGrid<Fragments> types = GetInitPuzzle(side);
  BoardGrid<OnePieceInfo> pieces(side);
  for (const BoardCell cell : types.Cells()) {
    const int direction = turned ? Random::Int(0, static_cast<int>(PieceDirection::MAX)) : 0;
    pieces[cell] = {.currentCol = cell.col,
                    .currentRow = cell.row,
                    .fragments = types[cell],
                    .pieceDirection = static_cast<PieceDirection>(direction)};
  }
  // Must follow the loop, whose assignments replace whole entries and would wipe the shapes.
  GetInitPuzzleEdgeShape(pieces);
  return {.onePieceInfos = {pieces.begin(), pieces.end()}};
}

}  // namespace devava
