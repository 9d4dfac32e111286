/*
 * Takes a test through the first-time tutorial in the running game: it boots with a newcomer's
 * preferences, waits for the tutorial to come up by itself and drags its pieces with the finger.
 * The helpers keep no state and look the tutorial up in the scene on each call, so it has to be
 * open before its pieces or step are asked for.
 */
#include "tests/support/tutorial_steps.h"

#include "config/coin_data.h"
#include "engine/scene/layout.h"
#include "home/home_panel_controler.h"
#include "model/game_configuration.h"
#include "tests/support/home_steps.h"
#include "tutorial/step_contrl.h"

namespace devava {

void BootAsNewPlayer(TestGame& game) {
  // emplace keeps a value that the test has already stored under the key.
  game.preferences.emplace("confirm_privacy", 1);
  game.preferences.emplace("KEY_ShowFirstRoutation", 0);
  game.Restart();
  game.WaitUntil([] { return FindInScene("Panel") && !GameConfiguration::Instance().styleDatas.empty(); });
  MarkTodaysPopupsShown();
  WaitForHome(game);
}

Handle<NewPlayerControl> OpenFirstTutorial(TestGame& game) {
  // On arriving home, the popup queue opens the tutorial for a new player.
  game.WaitUntil([] {
    const auto tutorial = Tutorial();
    return tutorial && tutorial->Get<StepContrl>()->nowStep == 1;
  });
  return Tutorial();
}

Handle<NewPlayerControl> Tutorial() { return FindInScene<NewPlayerControl>("NewPlayerPanel"); }

Handle<NewPiece> TutorialPiece(int index) { return Tutorial()->GetAllPieces().at(index); }

Vec2 CentreOf(Handle<NewPiece> piece) { return piece->ProbePoint(); }

Vec2 CellCentre(int index) {
  // Cells are named from 1, so index 0 is OneDevavaGrid1.
  const Handle<Object> cell = InScene("OneDevavaGrid" + std::to_string(index + 1));
  return cell->Position() + cell->Size() * 0.5f * cell->WorldScale();
}

void DragTutorialPiece(TestGame& game, Handle<NewPiece> piece, Vec2 to, TestGame::Duration settle) {
  const Handle<Object> element = piece->GetMoveRectTransform();
  const Vec2 grip = CentreOf(piece);
  // The piece keeps the finger where it was held on its corner; out of the tray it takes its board size.
  const Vec2 hold = element->Position() - grip;
  const Vec2 half = element->Size() * 0.5f * piece->gameScale;
  // On release the element's corner is at release + hold = to - half, so its centre falls on `to`.
  // With `to` at (540, 960), a 200 square and a gameScale of 1.5, half is 150 and the corner ends
  // at (390, 810).
  const Vec2 release = to - half - hold;
  game.Press(grip);
  // A piece already on the board needs no pull out of the tray.
  if (piece->inList) game.MoveTo(grip + Vec2{0, 160}, 0.15s);
  game.MoveTo(release, 0.3s);
  game.Wait(0.3s);
  game.Release();
  game.Wait(settle);
}

int TutorialStep() { return Tutorial()->Get<StepContrl>()->nowStep; }

void PassOpeningHint(TestGame& game) {
  game.WaitUntil([] { return TutorialStep() == 2; });
  game.Step();
}

}  // namespace devava
