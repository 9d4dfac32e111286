// What pieces, groups and the tray ask of the board while they move.
#include "analytics/analytic.h"
#include "board/devava_puzzle_controller.h"
#include "board/pieces/piece.h"
#include "board/pieces/piece_group_manger.h"
#include "board/rules/neighbours.h"
#include "board/tray/list_manger.h"
#include "config/player_configuration.h"
#include "game_screen/game_button_panel.h"

namespace devava {
namespace {

/// Whether the piece lies in that layer, alone or inside its group.
bool LiesIn(const Piece& piece, Handle<Object> layer) {
  // A lone piece hangs directly in the layer and a grouped one in its group's object, so both the
  // parent and the grandparent are compared.
  const Handle<Object> parent = piece.GetMoveRectTransform()->Parent();
  return parent && (parent == layer || parent->Parent() == layer);
}

}  // namespace

void DevavaPuzzleController::NotFirstAction() {
  isFirstAction = false;
  Analytic::GameFirstAction();
}

// The win reads both later: the wave spreads from this position, and the pieces are layered by
// their distance from this piece.
void DevavaPuzzleController::SetLastPos(Vec2 position, Handle<Piece> piece) {
  LastPos = position;
  LastPiece = piece;
}

void DevavaPuzzleController::InListContent_Piece(Handle<Piece> piece) { downListManger->WillInList(piece); }

void DevavaPuzzleController::InListContent_ListGrid(Handle<Piece> piece, Handle<ListGrid> slot) {
  downListManger->WillInList(piece, slot);
}

void DevavaPuzzleController::OutListContent(Handle<Piece> piece) {
  piece->GetMoveRectTransform()->SetParent(TmpMovePanel);
  downListManger->WillOutList(piece);
}

void DevavaPuzzleController::ShowNoRotationNotice() { mButtonPanel->ShowNotices(GameButtonPanel::kShowNoRoutation); }

void DevavaPuzzleController::ShowFirstRotationNotice(Handle<Piece> piece) {
  OneWayFlag& due = PlayerConfiguration::Instance().ShowFirstRoutation;
  // Both tests come before the flag is cleared, so a game without rotation leaves it at 1 and the
  // notice is still due in a later game that has it.
  if (due.Get() != 1 || !isRotation) return;
  due.Set(0);
  mButtonPanel->ShowFirstRoutation(piece);
}

// Looks at the four cells beside the piece's home, not at what lies near it on the screen, and
// keeps the neighbours that are loose, at rest, outside its own group and close enough for
// PieceCanJoint.
PieceList DevavaPuzzleController::GetJointPiece(Handle<Piece> piece) const {
  using enum PieceDirection;
  PieceList joinable;
  for (const PieceDirection side : {LEFT, TOP, DOWN, RIGHT}) {
    const Handle<Piece> other = DevavaPuzzle.Get(CellBeside(piece->GetRightRowCol(), side));
    if (!other || !other->object->IsActive() || other->inList || other->inLock_Map || other->IsRoutationIng) continue;
    // Two pieces without a group both hold null, and the first test keeps them from being taken
    // for members of one group.
    if (piece->onePieceGroup && piece->onePieceGroup == other->onePieceGroup) continue;
    if (LiesIn(*other, NoParentPanel) && PieceCanJoint(piece, other, side)) joinable.push_back(other);
  }
  return joinable;
}

// Pieces join only when turned alike. The offset from `a` to `b` is judged against the size of `a`
// times its own scale and the panel's, so the window follows the zoom. ScreenSide gets the
// rotation because a turned piece has its neighbour on another side of the screen.
bool DevavaPuzzleController::PieceCanJoint(Handle<Piece> a, Handle<Piece> b, PieceDirection side) const {
  if (a->pieceDirection != b->pieceDirection) return false;
  const Handle<Object> from = a->GetMoveRectTransform();
  return IsInJoinWindow(b->GetMoveRectTransform()->Position() - from->Position(),
                        from->Size() * from->Scale() * mScalePanel->WorldScale(), ScreenSide(a->pieceDirection, side));
}

void DevavaPuzzleController::MoveInGroup(Handle<Piece> piece, Handle<Piece> other) {
  pieceGroupManger->PiecesInGroup(piece, other);
  // The exchange clears the flag as it reads it, so later joins send no event.
  if (std::exchange(isfirstGroup, false)) Analytic::Game_Group1(mapSid, MinutesPlayed());
}

RingTable DevavaPuzzleController::GetCrossNeighbour_Lock(Handle<Piece> piece, int rings) const {
  return LockedAround({piece}, rings);
}

RingTable DevavaPuzzleController::GetCrossNeighbours_Lock(const PieceList& group) const {
  constexpr int kGroupRings = 2;
  return LockedAround(group, kGroupRings);
}

// Gathers the home cells of the pieces, asks LockedRings about the cells around them and turns
// each answer into its piece, under the same ring number.
RingTable DevavaPuzzleController::LockedAround(const PieceList& pieces, int rings) const {
  std::vector<BoardCell> homes;
  for (const Handle<Piece>& piece : pieces) {
    if (piece) homes.push_back(piece->GetRightRowCol());
  }
  // A cell may hold no piece, so that is tested before the flag is read.
  const auto isLocked = [this](BoardCell cell) { return DevavaPuzzle[cell] && DevavaPuzzle[cell]->inLock_Map; };
  RingTable table;
  for (const auto& [ring, cells] : LockedRings(max_row, homes, rings, isLocked)) {
    for (const BoardCell cell : cells) table[ring].push_back(DevavaPuzzle[cell]);
  }
  return table;
}

PieceList DevavaPuzzleController::LockedPieces() const {
  PieceList locked;
  std::ranges::copy_if(DevavaPuzzle, std::back_inserter(locked),
                       [](const Piece* piece) { return piece && piece->inLock_Map; });
  return locked;
}

// The result is a list of its own, so a caller such as DealTip can lock pieces while it walks it.
// An entry does not drop out when its piece locks.
PieceList DevavaPuzzleController::UnlockedPieces() const {
  PieceList unlocked;
  std::ranges::copy_if(DevavaPuzzle, std::back_inserter(unlocked),
                       [this](const Handle<Piece>& piece) { return piece && !piece->inLock_Map && !isUnUse(piece); });
  return unlocked;
}

int DevavaPuzzleController::GetFinishPiecesCount() const {
  return std::ranges::count_if(DevavaPuzzle, [](const Piece* piece) { return piece && piece->inLock_Map; });
}

void DevavaPuzzleController::AllLockMapPieceStartMove() {
  for (const Handle<Piece>& piece : LockedPieces()) piece->ShowAnimation_ToFade();
}

void DevavaPuzzleController::AllLockMapPieceEndMove() {
  for (const Handle<Piece>& piece : LockedPieces()) piece->ShowAnimation_ToNoFade();
}

void DevavaPuzzleController::AllLockMapPieceToBlink() {
  for (const Handle<Piece>& piece : LockedPieces()) piece->ShowAnimation_ToBlink(0, Piece::kBlinkSeconds);
}

void DevavaPuzzleController::ShowLastPiece() {
  constexpr int kFewPieces = 4;
  constexpr float kSlowBlinkSeconds = 0.5f;
  // Of 100 pieces, 95 locked leave 5 and nothing blinks; 96 leave 4, and those outside the tray
  // do.
  if (PieceTotal() - GetFinishPiecesCount() > kFewPieces) return;
  for (const Handle<Piece>& piece : UnlockedPieces()) {
    if (!piece->inList) piece->ShowAnimation_ToBlink(0, kSlowBlinkSeconds);
  }
}

}  // namespace devava
