#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "board/board_grid.h"
#include "board/pieces/fragments.h"
#include "board/pieces/piece_direction.h"
#include "engine/core/math.h"

// The arithmetic of the tutorial's miniature board: which neighbours blink, which sides meet, how a dropped piece or
// group is kept on the play area and how the win wave spreads. Nothing here knows an object.
namespace devava::tutorial {

/// The tutorial picture, and the side of its board.
inline constexpr char kPictureId[] = "0024";
inline constexpr int kBoardSide = 6;
inline constexpr int kPieceCount = 3;

/// The home cell of each movable piece, by index.
inline constexpr std::array<BoardCell, kPieceCount> kPieceCells = {{{0, 0}, {1, 0}, {1, 1}}};

/// A ring number (1 near, 2 far) to what blinks in it.
template <class T>
using Rings = std::map<int, std::vector<T>>;

/// The locked pieces around a piece, by ring; pieces that are not locked are never listed.
Rings<int> LockedNeighbours(int piece, const std::array<bool, kPieceCount>& locked);
/// The silhouettes around a piece, by ring, named as their images are.
Rings<std::string> SilhouetteNeighbours(int piece, const std::array<bool, kPieceCount>& locked);

/// Merges the maps of several pieces: every entry once, in the smallest ring it occurs in.
template <class T>
Rings<T> MergeRings(const std::vector<Rings<T>>& maps);

/// The tutorial board's piece types: borders all round, and a tab facing a blank across every seam, the same every
/// time.
BoardGrid<Fragments> TutorialTypes();

/// The side of `from` that faces `to` when they are orthogonal neighbours; none otherwise.
std::optional<PieceDirection> FacingSide(BoardCell from, BoardCell to);
PieceDirection Opposite(PieceDirection side);

/// The shift that brings a box back onto the play area: x from 0 to `width`, y from `bottom` to `top`. `half` is what
/// the rule measures from the position to either side; a side that is out on both ends keeps the lower end.
Vec2 ClampShift(Vec2 position, Vec2 half, float width, float bottom, float top);
/// The play area's margins: the tray below, the bar above.
inline constexpr float kPlayBottom = 350;
inline constexpr float kPlayTopMargin = 300;

/// One element's part of the win wave, which starts from the centre and reaches the board's corners last.
struct WaveStep {
  float delay = 0;
  /// The push, in units of the element's own size, and how strongly it grows.
  Vec2 push{0, 0};
  float grow = 0;
};
inline constexpr float kWaveSeconds = 1.4f;
/// `diagonal` is the board's; `size` the element's size on the screen.
WaveStep WaveFor(Vec2 point, Vec2 centre, float diagonal, Vec2 size);

/// The tray's scrollbar value after a sideways drag of `distance`, from `start`; `start` itself with fewer than two
/// slots, or slots of no width.
float TrayScroll(float start, float distance, float slotWidth, int slotCount);

}  // namespace devava::tutorial
