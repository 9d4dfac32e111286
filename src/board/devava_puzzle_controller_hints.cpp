// Hints and the edge filter.
#include "analytics/analytic.h"
#include "board/devava_puzzle_controller.h"
#include "board/pieces/one_piece_group.h"
#include "board/pieces/piece.h"
#include "board/rules/hint_choice.h"
#include "board/tray/list_manger.h"
#include "game_screen/game_button_panel.h"

namespace devava {

// Collects each unlocked piece as a candidate under its home cell, with its place, whether it
// counts as an edge and whether its group holds one, then leaves the choice to ChooseHint. When
// that answers with no cell, the rest is placed at once. TipCount rises with each call on a built
// board, also when nothing is left to place.
void DevavaPuzzleController::DealTip() {
  using Place = HintCandidate::Place;
  if (!isBuilt) return;
  ++TipCount;
  const PieceList unlocked = UnlockedPieces();
  BoardGrid<HintCandidate> candidates(max_row);
  for (const Handle<Piece>& piece : unlocked) {
    const Handle<OnePieceGroup> group = piece->onePieceGroup;
    const Place loosePlace = piece->inList ? Place::Tray : Place::Free;
    candidates[piece->GetRightRowCol()] = {group ? Place::Group : loosePlace, CountsAsEdge(piece),
                                           group && group->HaveEdge()};
  }

  const bool edgesOnly = mButtonPanel->IsEdge();
  if (const std::optional<BoardCell> choice = ChooseHint(candidates, edgesOnly)) {
    LockByHint(DevavaPuzzle[*choice], edgesOnly, candidates[*choice].place == Place::Tray);
    return;
  }
  // Only groups that hold an edge piece are left, and the hint places them all.
  for (const Handle<Piece>& piece : unlocked) {
    // The list was taken before the loop, and a piece may have been locked since along with an
    // earlier member of its group, so the flag is read again here.
    if (!piece->inLock_Map) LockByHint(piece, false, false);
  }
}

void DevavaPuzzleController::LockByHint(Handle<Piece> piece, bool edge, bool fromTray) {
  const Handle<OnePieceGroup> group = piece->onePieceGroup;
  if (group) {
    // While this is set Savemap returns at once, so a group is stored once after its locks. It
    // must be cleared before the save below.
    holdSaves = true;
    Guarded(this, [&] { group->ForceLockToMap(); });
    holdSaves = false;
    Savemap("ForceLockToMap_DoMove");
  } else {
    piece->ForceLockToMap_DoMove(devavaGrids[piece->GetRightRowCol()], false);
  }
  if (edge) AutoChangeEdge();
  Analytic::Game_Hint(edge, fromTray ? "list" : "canvas", group ? "group" : "piece");
}

Routine DevavaPuzzleController::AutoTip() {
  const auto inPlay = std::ranges::count_if(DevavaPuzzle, [this](Piece* piece) { return piece && !isUnUse(piece); });
  // The count includes pieces already locked. With 10 in play at most 8 hints run, and with two or
  // fewer none.
  for (int hint = 0; hint < inPlay - 2; ++hint) {
    DealTip();
    co_await NextFrame();
  }
}

bool DevavaPuzzleController::CountsAsEdge(Handle<Piece> piece) const {
  return FragmentsExtension::IsEdge(piece->fragments) || isBlokeEdge(piece);
}

bool DevavaPuzzleController::HaveEdgeNoLock() const {
  return std::ranges::any_of(UnlockedPieces(),
                             [](const Piece* piece) { return FragmentsExtension::IsEdge(piece->fragments); });
}

void DevavaPuzzleController::Showedge(bool edgesOnly) { downListManger->Show_EdgeList(edgesOnly, DevavaPuzzle); }

void DevavaPuzzleController::AutoChangeEdge() {
  if (!mButtonPanel->IsEdge() || isAlreadyWin) return;
  // The filter stays on while a single unlocked piece still counts as an edge.
  if (std::ranges::any_of(UnlockedPieces(), [this](Piece* piece) { return CountsAsEdge(piece); })) return;
  mButtonPanel->SetIsEdge(false);
  Analytic::Game_Edge(false);
}

}  // namespace devava
