/*
 * Keeps joined pieces in their solved layout under one object and moves, turns and drops them as a
 * unit. Additions wait in Move_pieces until ReSetPos lays them out against the first entry of
 * NoMove_pieces, then moves the pivot and finds the rim. A drop has the members resolve
 * themselves, and one that locks calls back into OutGroup, so the member list can shrink in the
 * middle of a call. The manager must be set before anything that asks for the board.
 */
#include "board/pieces/one_piece_group.h"

#include "board/devava_puzzle_controller.h"
#include "board/pieces/boundary.h"
#include "board/pieces/devava_grid.h"
#include "board/pieces/piece_group_manger.h"
#include "board/tray/list_manger.h"
#include "services/audio_manger.h"

namespace devava {

DevavaPuzzleController& OnePieceGroup::Board() const { return *pieceGroupManger->GetDevavaPuzzleController(); }

bool OnePieceGroup::IsCarried() const { return object->Parent() == Board().GetTmpMovePanel(); }

bool OnePieceGroup::HaveEdge() const {
  return std::ranges::any_of(NoMove_pieces, [](auto& piece) { return FragmentsExtension::IsEdge(piece->fragments); });
}

// The direction is set first, since ReSetPos hands it to both pieces: the one that stays keeps its
// turn and the moved one takes it over.
void OnePieceGroup::FirstInGroup(Handle<Piece> pieceA_move, Handle<Piece> pieceB_nomove) {
  SetRoutationAndDirection(pieceB_nomove->pieceDirection);
  NoMove_pieces = {pieceB_nomove};
  Move_pieces = {pieceA_move};
  ReSetPos();
}

void OnePieceGroup::InGroup(const PieceList& pieces) {
  std::ranges::copy_if(pieces, std::back_inserter(Move_pieces), [this](auto& piece) { return !IsMember(piece); });
  ReSetPos();
}

void OnePieceGroup::InGroup(Handle<Piece> piece, bool pieceIsMove) {
  if (pieceIsMove) return InGroup(PieceList{piece});
  if (IsMember(piece)) return;
  // The newcomer becomes the sole entry and so the anchor, while the former members wait to be
  // laid out around it.
  Move_pieces = std::exchange(NoMove_pieces, {piece});
  ReSetPos();
}

void OnePieceGroup::OutGroup(Handle<Piece> piece) {
  piece->onePieceGroup = nullptr;
  piece->groupIndex = -1;
  std::erase(NoMove_pieces, piece);
  if (NoMove_pieces.empty()) pieceGroupManger->PieceGroupInFactory(this);
}

void OnePieceGroup::Clear() {
  // The tween and the routine go first, as either could otherwise finish later on a group that is
  // back in use.
  turn.Kill();
  StopAllRoutines();
  groupIndex = -1;
  NoMove_pieces.clear();
  Move_pieces.clear();
  rim.clear();
  SetRoutationAndDirection(PieceDirection::TOP);
}

/// Makes the waiting pieces members, placed from the anchor as they lie in the picture.
void OnePieceGroup::ReSetPos() {
  if (NoMove_pieces.empty()) return;
  // Members are adopted again too, because the group's index or direction may have changed since
  // they were listed, as SetData does on restoring.
  for (const Handle<Piece>& piece : NoMove_pieces) Adopt(piece);

  const Handle<Piece> anchor = NoMove_pieces.front();
  const Vec2 anchorAt = anchor->GetMoveRectTransform()->AnchoredPosition();
  const Vec2 cellSize = anchor->GetMoveRectTransform()->Size() * anchor->gameScale;
  for (; !Move_pieces.empty(); Move_pieces.pop_back()) {
    const Handle<Piece> piece = Move_pieces.back();
    Adopt(piece);
    // Columns grow to the right but rows grow downwards, so the row difference is reversed: with
    // the anchor at row 2, column 3, a piece of row 1, column 5 gives (2, 1), two cells right and
    // one up.
    const Vec2 cellsAway(piece->currentCol - anchor->currentCol, anchor->currentRow - piece->currentRow);
    piece->SetParentPos(anchorAt + cellSize * cellsAway);
    NoMove_pieces.push_back(piece);
  }
  SetCenter();
  FindRim();
}

void OnePieceGroup::Adopt(Handle<Piece> piece) {
  // Stopped first, since ending a turn writes the piece's own angle, which must then give way to
  // 0: the group's object carries the turn.
  piece->StopMoving();
  piece->GetMoveRectTransform()->SetParent(object);
  piece->GetMoveRectTransform()->SetAngle(0);
  piece->SetOrginScale();
  piece->pieceDirection = groupDirection;
  piece->onePieceGroup = this;
  piece->groupIndex = groupIndex;
}

/// Moves the pivot to the members' centre, and no member.
void OnePieceGroup::SetCenter() {
  Vec2 centre(0);
  for (const Handle<Piece>& piece : NoMove_pieces) centre += piece->GetMoveRectTransform()->AnchoredPosition();
  centre /= static_cast<float>(NoMove_pieces.size());
  // ToWorld needs the object's old placement. Members at x 0 and 100 have their centre at 50; the
  // object moves there and they become -50 and 50.
  object->SetPosition(object->ToWorld(centre));
  for (const Handle<Piece>& piece : NoMove_pieces) {
    piece->SetParentPos(piece->GetMoveRectTransform()->AnchoredPosition() - centre);
  }
}

void OnePieceGroup::FindRim() {
  const PieceGrid& board = Board().GetPieces();
  // Neighbours are looked up by home cell, not by place on the screen. A full 3 by 3 block leaves
  // only its middle piece out of the rim.
  const auto isOpen = [&](int row, int col) {
    const Handle<Piece> neighbour = board.Get({row, col});
    return !neighbour || !IsMember(neighbour);
  };
  rim.clear();
  for (const Handle<Piece>& piece : NoMove_pieces) {
    const auto [row, col] = piece->GetRightRowCol();
    if (isOpen(row - 1, col) || isOpen(row + 1, col) || isOpen(row, col - 1) || isOpen(row, col + 1)) {
      rim.push_back(piece);
    }
  }
}

void OnePieceGroup::DropInList(Handle<Piece> piece) {
  if (!NoMove_pieces.empty()) return Move_pieces.push_back(piece);
  NoMove_pieces.push_back(piece);
  SetRoutationAndDirection(piece->pieceDirection);
}

void OnePieceGroup::SetData(int index, PieceDirection direction, Vec2 anchoredPosition) {
  groupIndex = index;
  object->SetName(std::to_string(index));
  loadMapAchorsPos = anchoredPosition;
  SetRoutationAndDirection(direction);
}

void OnePieceGroup::LoadMapResetPos() {
  ReSetPos();
  // Only now, as the layout has just moved the object to the members' centre.
  object->SetAnchoredPosition(loadMapAchorsPos);
  Group_InOutArea();
}

void OnePieceGroup::Group_Press(const PointerEvent& event) {
  object->SetAsLastSibling();
  needRoutation = true;
  moveOffset = object->Position() - event.position;
}

void OnePieceGroup::Group_Move(const PointerEvent& event) {
  needRoutation = false;
  object->SetParent(Board().GetTmpMovePanel());
  object->SetPosition(event.position + moveOffset);
}

void OnePieceGroup::Group_EndDrag() {
  if (NoMove_pieces.empty()) return;
  if (turn.IsPlaying()) EndTurn();
  object->SetParent(Board().GetNoParentPanel());
  object->SetScale(1);
  // Played while the list is whole: once members lock and leave, the rest could not tell whether
  // all were home.
  PlayDropSound();

  // A member that locks leaves the list, and a join reorders or empties it.
  const size_t count = NoMove_pieces.size();
  // Runs from the back, so a member erased at index 2 leaves 0 and 1 in place; the size test skips
  // indexes that a join has taken away.
  for (size_t i = count; i-- > 0;) {
    if (i < NoMove_pieces.size()) NoMove_pieces[i]->One_OnEndDrag(true);
  }
  // Those left behind need a new centre: a saved group is restored around it.
  if (NoMove_pieces.size() < count) ReSetPos();
}

void OnePieceGroup::PlayDropSound() {
  if (!std::ranges::all_of(NoMove_pieces, [](auto& piece) { return piece->CanGridAttach(); })) return;
  const bool allHome = std::ranges::all_of(NoMove_pieces, [](auto& piece) { return piece->IsCanLockMap() != nullptr; });
  if (allHome) ShowAnimation_SureGrid();
  AudioManger::Play(allHome ? AudioManger::SurePos_Audio_Effect : AudioManger::PutPos_Audio_Effect);
}

void OnePieceGroup::Group_InOutArea() {
  Rect extent{object->Position(), object->Position()};
  for (const Handle<Piece>& piece : NoMove_pieces) {
    const Rect cell = piece->GetMoveRectTransform()->WorldBounds();
    extent = {glm::min(extent.min, cell.min), glm::max(extent.max, cell.max)};
  }
  Boundary::Instance()->KeepInside(object, extent, Board().GetDownListManger()->GetUpEdge());
}

void OnePieceGroup::Group_RoutationOnce() {
  using namespace PieceDirectionExtension;
  if (!needRoutation) return;
  // The direction is final at once and the tween only brings the angle after it, so EndTurn can
  // cut the turn short at any moment.
  groupDirection = Next(groupDirection);
  for (const Handle<Piece>& piece : NoMove_pieces) piece->One_RoutationOnce(true);
  Board().SetNotCanHandRoutation(false, kTurnGateSeconds);
  turn = tween::Rotate(object, GetPieceRoutationZ(groupDirection), kTurnSeconds).OnComplete(this, [this] {
    EndTurn();
    StartRoutine(FinishRoutation());
  });
}

void OnePieceGroup::EndTurn() {
  turn.Kill();
  SetRoutationAndDirection(groupDirection);
  for (const Handle<Piece>& piece : NoMove_pieces) piece->IsRoutationIng = false;
}

Routine OnePieceGroup::FinishRoutation() {
  co_await NextFrame();
  // A group that was picked up as it turned is resolved when it is let go.
  if (IsCarried()) co_return;
  // Fetched before the drop, which may lock the last member and hand this group to the pool.
  DevavaPuzzleController& board = Board();
  Group_EndDrag();
  // What the turn made, a lock or a join, lasts as a drop's does; a won board is stored as won instead.
  board.Savemap("EndRoutation group");
}

void OnePieceGroup::SetRoutationAndDirection(PieceDirection direction) {
  groupDirection = direction;
  object->SetAngle(PieceDirectionExtension::GetPieceRoutationZ(direction));
}

void OnePieceGroup::ForceLockToMap() {
  // Each pass takes the piece out of the list, through BecomeLocked and OutGroup, so the back is
  // read afresh instead of iterating.
  while (!NoMove_pieces.empty()) {
    const Handle<Piece> piece = NoMove_pieces.back();
    piece->ForceLockToMap_DoMove(Board().GetOneDevavaGrid(piece->currentRow, piece->currentCol), true);
  }
}

void OnePieceGroup::ShowAnimation_SurePiece() {
  for (const Handle<Piece>& piece : NoMove_pieces) piece->ShowAnimation_OneSurePiece();
}

void OnePieceGroup::ShowAnimation_SureGrid() {
  ShowAnimation_SurePiece();
  BlinkRings(Board().GetCrossNeighbours_Lock(NoMove_pieces));
}

void OnePieceGroup::Draw(Painter& painter) {
  const bool lifted = !rim.empty() && IsCarried();
  for (const Handle<Piece>& piece : rim) piece->DrawShadow(painter, lifted);
}

}  // namespace devava
