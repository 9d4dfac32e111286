/*
 * Resolves where a released piece ends up and carries out its locking. One_OnEndDrag tries its own
 * cell first, then neighbours, and for a lone piece the tray and the cell under it; a piece that
 * joined or found nothing is kept within bounds. Every lock passes through BecomeLocked, which
 * sets the flags and takes the piece out of its group and the tray. The piece gets another parent
 * before that call, because losing its last member sends the group back to the pool.
 */
#include "board/devava_puzzle_controller.h"
#include "board/pieces/boundary.h"
#include "board/pieces/devava_grid.h"
#include "board/pieces/one_piece_group.h"
#include "board/pieces/piece.h"
#include "board/tray/list_manger.h"
#include "config/player_configuration.h"
#include "services/audio_manger.h"
#include "ui_kit/layers.h"

namespace devava {
namespace {

constexpr float kGlideSeconds = 0.1f;
constexpr float kFlightSeconds = 0.15f;

}  // namespace

void Piece::One_OnEndDrag(bool isFromGroup) {
  if (inLock_Map || inList) return;
  // A member stays under its group's object, which Group_EndDrag places for all of them.
  if (!onePieceGroup) {
    StopMoving();
    moveRectTransform->SetParent(devavaPuzzleController->GetNoParentPanel());
    SetOrginScale();
  }
  LockIfHome(isFromGroup);
  if (inLock_Map) return;
  // A group member goes neither into the tray nor onto a cell by itself, as that would pull it out
  // of the layout.
  if (!JoinNeighbours() && !onePieceGroup) {
    if (ReturnToTray() || SnapToCell(isFromGroup)) return;
    IsFirstRoutation();
  }
  InOutArea();
}

// Worked out and not searched for, as a dropped group asks once for each of its members.
Handle<DevavaGrid> Piece::CellUnder() const {
  const Handle<Object> panel = devavaPuzzleController->GetGridPanel();
  const PieceGrid& board = devavaPuzzleController->GetPieces();
  const Vec2 at = moveRectTransform->Position();
  const Rect area = panel->LocalRect();
  if (area.Size().x <= 0 || area.Size().y <= 0) return nullptr;
  // Scales the point to cells counted from the bottom-left corner. On a board of side 10 whose
  // area runs from -500 to 500, the point (120, 430) becomes (6.2, 9.3) and then (6, 9). Rows
  // count from the top, so that is column 6, row 10 - 1 - 9 = 0.
  const Vec2 cells = glm::floor((panel->ToLocal(at) - area.min) / area.Size() * static_cast<float>(board.Side()));
  // Compared as floats first: a point far off, or none at all, has no cell.
  const auto onBoard = [&](float index) { return index >= 0 && index < static_cast<float>(board.Side()); };
  if (!onBoard(cells.x) || !onBoard(cells.y)) return nullptr;
  const BoardCell under{board.Side() - 1 - static_cast<int>(cells.y), static_cast<int>(cells.x)};
  const Handle<DevavaGrid> cell = devavaPuzzleController->GetOneDevavaGrid(under.row, under.col);
  return cell->TakesPieces() ? cell : Handle<DevavaGrid>();
}

Handle<DevavaGrid> Piece::IsCanLockMap() const {
  const Handle<DevavaGrid> cell = CellUnder();
  return cell && cell->IsSureGrid(currentRow, currentCol) ? cell : Handle<DevavaGrid>();
}

bool Piece::CanGridAttach() const { return inLock_Map || (!inList && CellUnder()); }

void Piece::LockIfHome(bool isFromGroup) {
  const Handle<DevavaGrid> cell = IsCanLockMap();
  if (!cell || !GetIsRoutation()) return;
  SitIn(cell);
  if (!isFromGroup) {
    BlinkWithNeighbours();
    AudioManger::Play(AudioManger::SurePos_Audio_Effect);
  }
  BecomeLocked();
  devavaPuzzleController->AutoChangeEdge();
  devavaPuzzleController->IsWin();
}

bool Piece::JoinNeighbours() {
  const PieceList neighbours = devavaPuzzleController->GetJointPiece(this);
  for (const Handle<Piece>& other : neighbours) {
    // Both sides blink before the merge, so the effect runs on the groups as they were.
    ShowAnimation_GroupSurePiece();
    other->ShowAnimation_GroupSurePiece();
    devavaPuzzleController->MoveInGroup(this, other);
  }
  return !neighbours.empty();
}

bool Piece::ReturnToTray() {
  const Vec2 at = moveRectTransform->Position();
  const auto slots = CollidersAt(at, layers::kTraySlot);
  if (slots.empty() && CollidersAt(at, layers::kTrayPanel).empty()) return false;
  inList = true;
  // Over the panel but no slot, a null slot is passed on.
  devavaPuzzleController->InListContent_ListGrid(this, slots.empty() ? Handle<ListGrid>() : slots[0]->Get<ListGrid>());
  return true;
}

bool Piece::SnapToCell(bool isFromGroup) {
  const Handle<DevavaGrid> cell = CellUnder();
  if (!cell || PlayerConfiguration::Instance().Game_AutoAttach_Test.Get() == "B") return false;
  // The cell's position is converted to the parent's space, in which GlideTo moves. The rotation
  // notice waits for the slide to end.
  GlideTo(moveRectTransform->Parent()->ToLocal(cell->object->Position())).OnComplete(this, [this] {
    IsFirstRoutation();
  });
  if (!isFromGroup) AudioManger::Play(AudioManger::PutPos_Audio_Effect);
  return true;
}

void Piece::IsFirstRoutation() {
  if (IsFree()) devavaPuzzleController->ShowFirstRotationNotice(this);
}

void Piece::InOutArea() {
  if (onePieceGroup) {
    onePieceGroup->Group_InOutArea();
  } else if (IsFree()) {
    Boundary::Instance()->KeepInside(moveRectTransform, moveRectTransform->WorldBounds());
  }
}

Tween Piece::GlideTo(Vec2 localPosition) {
  glide.Kill();
  return glide = tween::MoveLocal(moveRectTransform, localPosition, kGlideSeconds);
}

void Piece::StopMoving() {
  glide.Kill();
  if (!turn.IsPlaying()) return;
  turn.Kill();
  // pieceDirection already holds the goal of the turn, so the angle jumps there instead of
  // stopping halfway.
  One_SetRoutationOnce(pieceDirection);
  IsRoutationIng = false;
}

void Piece::SitIn(Handle<DevavaGrid> grid) {
  moveRectTransform->SetParentKeepingPlacement(grid->object);
  moveRectTransform->SetAnchoredPosition({0, 0});
  SetOrginScale();
}

void Piece::BecomeLocked() {
  // Comes first, as ending a turn writes the direction the piece had, which the upright setting in
  // the last step must override.
  StopMoving();
  inLock_Map = true;
  inList = false;
  IsRoutationIng = false;
  if (!mIsBG) devavaPuzzleController->OnePieceLockMap(this);
  if (onePieceGroup) onePieceGroup->OutGroup(this);
  if (listGrid) devavaPuzzleController->GetDownListManger()->WillOutList(this);
  One_SetRoutationOnce(PieceDirection::TOP);
}

void Piece::ForceLockToMap(Handle<DevavaGrid> grid) {
  moveRectTransform->SetParent(grid->object);
  BecomeLocked();
  SitIn(grid);
}

void Piece::ForceLockToMap_DoMove(Handle<DevavaGrid> grid, bool isFromGroup) {
  moveRectTransform->SetParent(devavaPuzzleController->GetTmpMovePanel());
  moveRectTransform->SetActive(true);
  BecomeLocked();
  // Saved after BecomeLocked, so the board is stored with the piece locked, without waiting for
  // the flight.
  devavaPuzzleController->Savemap("ForceLockToMap_DoMove");
  AudioManger::Play(AudioManger::SurePos_Audio_Effect);

  // The cell is asked at every step, as the board may be zooming.
  const auto fly = [this, grid, from = moveRectTransform->Position()](float t) {
    moveRectTransform->SetPosition(Lerp(from, grid->object->Position(), t));
  };
  // Started after BecomeLocked, whose StopMoving would kill the flight. The piece is seated and
  // the win checked only on landing.
  glide = tween::Value(this, 0.0f, 1.0f, kFlightSeconds, fly).OnComplete(this, [this, grid, isFromGroup] {
    SitIn(grid);
    devavaPuzzleController->SetLastPos(moveRectTransform->Position(), this);
    if (!isFromGroup) BlinkWithNeighbours();
    devavaPuzzleController->IsWin();
  });
}

}  // namespace devava
