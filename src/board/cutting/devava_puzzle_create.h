#pragma once

#include "board/save/saved_board.h"

/// Cuts new boards.
namespace devava::DevavaPuzzleCreate {

/// A random type for every cell, with borders all round and a tab facing a blank across every seam.
BoardGrid<Fragments> GetInitPuzzle(int side);

/// Draws a tab variant for every seam, which both of its pieces carry. Border sides get `EdgeShape`.
void GetInitPuzzleEdgeShape(BoardGrid<OnePieceInfo>& pieces);

/// A board with every piece in the tray, turned at random if `turned`.
OneMapInfo NewBoard(int side, bool turned);

}  // namespace devava::DevavaPuzzleCreate
