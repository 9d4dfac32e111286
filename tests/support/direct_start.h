#pragma once

#include <functional>
#include <string>

#include "app/game_kinds.h"
#include "board/save/saved_board.h"
#include "config/pieces_count.h"

// Ways into a play scene that pass by the home screen's dialogs, for tests and benchmarks. The game must have booted.

namespace devava {

struct PuzzleSetup {
  PiecesCount size = PiecesCount::P_3X3;
  bool rotation = false;
  /// Empty for the first picture of the home feed.
  std::string sid;
  GameMode mode = GameMode::OVERALL;
  GameReferrer referrer = GameReferrer::NORMAL;

  std::string Sid() const;
};

/// Changes a freshly cut board, on which every piece is in the tray.
using Arrangement = std::function<void(OneMapInfo&)>;

/// Locks the pieces of those cells.
Arrangement Locked(std::function<bool(BoardCell)> cells);
/// Lays the piece of that cell loose on the board, `at` from the middle of "NoParentPanel" and turned so.
Arrangement Loose(BoardCell home, Vec2 at, PieceDirection direction = PieceDirection::TOP);
/// Joins the pieces of those cells into a group with its centre `at` from the middle of "NoParentPanel".
Arrangement Grouped(std::function<bool(BoardCell)> cells, int groupIndex, Vec2 at);

/// Stores a game in progress with that board text, or with an arranged board.
void StoreGame(const PuzzleSetup& setup, const std::string& boardText);
void StoreGame(const PuzzleSetup& setup, const std::vector<Arrangement>& arrangements);
/// Stores a win of that picture, and deletes its saved game.
void StoreWin(const PuzzleSetup& setup);

void JumpToNewGame(const PuzzleSetup& setup);
/// To the game that was saved last.
void JumpToSavedGame();

}  // namespace devava
