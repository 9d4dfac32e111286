/*
 * Moves slots between the strip and a parking container, and a slot's parent is what tells whether
 * its piece is on offer. ResetListPieces sorts all the slots by the board's current step, while
 * the other methods move single ones. Changing a parent does not arrange the strip, so these moves
 * end in a reflow.
 */
#include "board/tray/list_manger_bloke.h"

#include "app/debug_my.h"
#include "board/devava_puzzle_controller_bloke.h"

namespace devava {

void ListManger_BLOKE::OnWake() {
  ListManger::OnWake();
  UnUseList = Child("UnUseList");
}

void ListManger_BLOKE::ResetListPieces() {
  Guarded(this, [&] {
    const auto board = devavaPuzzleController.As<DevavaPuzzleController_BLOKE>();
    const PieceList& block = board->GetBlokeStepData().CurrentPieces();
    const auto inBlock = [&](const Handle<Piece>& piece) { return std::ranges::find(block, piece) != block.end(); };
    // Counts down because each move shifts the slots behind it. Passing through UnUseList makes a
    // slot re-enter at the end: A B C, all in the block, becomes A C B and then C B A.
    for (int i = content->ChildCount() - 1; i >= 0; --i) {
      const Handle<Piece> piece = content->ChildAt(i)->Child<ListGrid>(".")->GetPiece();
      if (!piece) continue;
      MoveSlot(piece, UnUseList);
      if (inBlock(piece)) MoveSlot(piece, content);
    }
    // Slots parked by the loop above are met again here, fail the test and stay.
    for (int i = UnUseList->ChildCount() - 1; i >= 0; --i) {
      const Handle<Piece> piece = UnUseList->ChildAt(i)->Child<ListGrid>(".")->GetPiece();
      if (piece && inBlock(piece)) MoveSlot(piece, content);
    }
  });
  Reflow();
}

void ListManger_BLOKE::In_UnUseList(Handle<Piece> piece) {
  if (!piece) return DeBug_My::LogError("In_UnUseList _piece==null");
  if (!piece->listGrid) return DeBug_My::LogError("In_UnUseList _piece.ListGrid==null");
  MoveSlot(piece, UnUseList);
  Reflow();
}

void ListManger_BLOKE::Out_UnUseList(Handle<Piece> piece) {
  if (!piece) return DeBug_My::LogError("Out_UnUseList _piece==null");
  if (!piece->listGrid) return DeBug_My::LogError("Out_UnUseList _piece.ListGrid==null");
  MoveSlot(piece, content);
  Reflow();
}

void ListManger_BLOKE::NextStepChange(const std::vector<Handle<Piece>>& pieces) {
  for (const Handle<Piece>& piece : pieces) Out_UnUseList(piece);
}

// Pieces of other blocks stay parked, and those on the current block's border count as edges when the board says so.
bool ListManger_BLOKE::PassesEdgeFilter(Handle<Piece> piece) const {
  // Without the isUnUse test, switching the filter off would pull parked slots into the strip
  // through Out_EdgeList.
  return ListManger::PassesEdgeFilter(piece) || devavaPuzzleController->isUnUse(piece) ||
         devavaPuzzleController->isBlokeEdge(piece);
}

}  // namespace devava
