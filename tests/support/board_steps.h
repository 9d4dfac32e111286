#pragma once

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "board/devava_puzzle_controller.h"
#include "board/pieces/piece.h"
#include "tests/support/direct_start.h"
#include "tests/support/home_steps.h"

// The steps of a story on the board. Pieces are moved by real input alone.

namespace devava {

/// The side of a cell of the 6 by 6 board, on which the board's stories play.
constexpr float kCell = 1024.0f / 6;
/// The top of the tray on the screen.
constexpr float kTrayTop = 390;

/// A point on the screen or the board, to a tenth.
MATCHER_P(IsAt, expected, fmt::format("is at {}, {}", expected.x, expected.y)) {
  *result_listener << "at " << arg.x << ", " << arg.y;
  return glm::distance(arg, expected) < 0.1f;
}

// Each boots if need be, goes straight to the play scene, and returns when play has begun.

void StartPuzzle(TestGame& game, const PuzzleSetup& setup = {});
/// On a board as a player could have left it: `StartArrangedPuzzle(game, {}, {Locked(IsTopRow)})`.
void StartArrangedPuzzle(TestGame& game, const PuzzleSetup& setup, const std::vector<Arrangement>& arrangements);
/// The game that was saved last.
void ContinuePuzzle(TestGame& game);

/// For a play scene that the story has opened itself. It closes a start interstitial.
void WaitForPlay(TestGame& game);

/// Null outside the play scenes.
Handle<DevavaPuzzleController> Board();
Handle<Piece> PieceAt(BoardCell home);
/// The centre of a piece, and of a cell, on the screen.
Vec2 PositionOf(Handle<Piece> piece);
Vec2 PositionOf(BoardCell cell);
/// The leftmost piece of the tray; null when it shows none.
Handle<Piece> FirstInTray();

/// Drags a piece, with its group, until its centre is at that point, and lets it settle. One in the tray is scrolled
/// into view and pulled out first.
void DragPiece(TestGame& game, Handle<Piece> piece, Vec2 to);
/// Drags it onto its cell and taps it upright.
void PlacePiece(TestGame& game, Handle<Piece> piece);
/// Places that many pieces from the left of the tray.
void PlaceFromTray(TestGame& game, int count);
/// Places every piece. It returns at the win, before the completion sequence.
void SolvePuzzle(TestGame& game);

}  // namespace devava
