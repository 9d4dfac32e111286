#pragma once

// What kind of game is played. The store keeps these values by name, and a saved board by number.

namespace devava {

/// Block by block, or the whole picture at once.
enum class GameMode { BLOKE, OVERALL };

/// Where a game was started from.
enum class GameReferrer { EVERYDAY, NORMAL, MYSTERY, ACTIVITY, MAX };

/// The outline of the pieces: with tabs and blanks, or plain.
enum class PiecesShape { RABET, SQUARE };

}  // namespace devava
