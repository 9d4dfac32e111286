#pragma once

#include "tests/support/scenario.h"
#include "tutorial/new_piece.h"
#include "tutorial/new_player_control.h"

// The steps of a story in the first-time tutorial. Pieces are moved by real input alone.
namespace devava {

/// Starts a first-time player who has given consent, and waits for the home screen.
void BootAsNewPlayer(TestGame& game);
/// Opens the tutorial over the home screen as the popup queue does for a first-time player: its finish action clears
/// the stored first-player flag and removes the tutorial. Returns once the first step shows.
Handle<NewPlayerControl> OpenFirstTutorial(TestGame& game);
/// The running tutorial, or null.
Handle<NewPlayerControl> Tutorial();
/// Piece 0, 1 or 2 of the running tutorial.
Handle<NewPiece> TutorialPiece(int index);
/// The centre of a tutorial piece, and of its cell, on the screen.
Vec2 CentreOf(Handle<NewPiece> piece);
Vec2 CellCentre(int index);
/// Drags a piece by real input until its centre is at that point, pulling it out of the tray on the way, and lets it
/// settle for `settle` after letting go.
void DragTutorialPiece(TestGame& game, Handle<NewPiece> piece, Vec2 to, TestGame::Duration settle = 0.4s);
/// The step that the running tutorial shows.
int TutorialStep();
/// Waits out the opening hint.
void PassOpeningHint(TestGame& game);

}  // namespace devava
