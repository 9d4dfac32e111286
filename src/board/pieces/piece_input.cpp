/*
 * Turns pointer events on a piece into tray scrolling, dragging and turning. A press stores the
 * grab offset, drags go to the group, the tray or the free piece, and the end of a drag settles
 * the piece, checks for a win and saves. The release then tries a turn, which Moved and
 * needRoutation suppress after a drag. A finished turn is settled through the same method as a
 * drop.
 */
#include "app/debug_my.h"
#include "board/devava_puzzle_controller.h"
#include "board/pieces/long_point.h"
#include "board/pieces/one_piece_group.h"
#include "board/pieces/piece.h"
#include "board/tray/list_manger.h"
#include "engine/core/enum_names.h"
#include "engine/input/input.h"
#include "game_screen/arbiter/ui_scale_manger1.h"
#include "model/game_configuration.h"

namespace devava {
namespace {

constexpr int kTapsPerNoRotationNotice = 2;

}  // namespace

void Piece::OnPointerDown(const PointerEvent& event) {
  if (mIsBG || Input::TouchCount() >= 2) return;
  if (onePieceGroup) return onePieceGroup->Group_Press(event);
  moveRectTransform->SetAsLastSibling();
  needRoutation = true;
  // Keeps the grabbed point under the pointer. A piece at (100, 50) pressed at (90, 40) stores
  // (10, 10), and a drag to (200, 200) puts it at (210, 210).
  tmpOffset_RectTransform = moveRectTransform->Position() - event.position;
  if (inList) devavaPuzzleController->GetDownListManger()->SetSliderStartValue();
}

void Piece::OnBeginDrag(const PointerEvent& event) {
  if (mIsBG || !devavaPuzzleController->CanMovePiece()) return;
  if (inList) devavaPuzzleController->GetDownListManger()->SetBeginSliderValue(event);
}

void Piece::OnDrag(const PointerEvent& event) {
  if (mIsBG || !devavaPuzzleController->CanMovePiece()) return;
  // Comes before the move check, so that dragging a locked piece can start the board's reaction
  // even when IsCanMove refuses.
  PointDownAction();
  if (!IsCanMove()) return;
  if (devavaPuzzleController->IsFirstAction()) devavaPuzzleController->NotFirstAction();
  longPoint->SetNotCanDo();
  // Stops the release of this drag from counting as a tap. OnPointerUp clears it again.
  Moved = true;
  if (onePieceGroup) {
    onePieceGroup->Group_Move(event);
  } else if (inList) {
    DragInTray(event);
  } else if (!inLock_Map) {
    DragFree(event);
  }
}

bool Piece::IsCanMove() const {
  if (!arbiter || arbiter->SelectPiece != this || arbiter->IsPanningOrPinching()) return false;
  DeBug_My::Log("IsCanMove mode:{}  selected:True  isThis:True  touches:{}", EnumName(arbiter->jigaseInputMode),
                Input::TouchCount());
  return true;
}

void Piece::DragInTray(const PointerEvent& event) {
  const Handle<ListManger> tray = devavaPuzzleController->GetDownListManger();
  const Vec2 wanted = event.position + tmpOffset_RectTransform;
  // Until the piece would rise by listLimit, the drag only scrolls the tray. With a limit of 40, a
  // rise of 39 scrolls and a rise of 40 takes the piece out.
  if (wanted.y - moveRectTransform->Position().y < listLimit) return tray->SetSliderValue(event);
  // Later events of the same drag now go straight to DragFree, which also handles the present one
  // below.
  inList = false;
  devavaPuzzleController->OutListContent(this);
  tray->SetEndSliderValue(event);
  DragFree(event);
}

void Piece::DragFree(const PointerEvent& event) {
  glide.Kill();
  needRoutation = false;
  moveRectTransform->SetParent(devavaPuzzleController->GetTmpMovePanel());
  moveRectTransform->SetPosition(event.position + tmpOffset_RectTransform);
  DeBug_My::Log("InList:False  isRect:True");
}

void Piece::OnEndDrag(const PointerEvent& event) {
  const Handle<DevavaPuzzleController> board = devavaPuzzleController;
  if (mIsBG || !board->CanMovePiece()) return;
  // Recorded before the piece is settled, so the board gets the position of the drop itself.
  board->SetLastPos(moveRectTransform->Position(), this);
  if (inList) board->GetDownListManger()->SetEndSliderValue(event);
  // A locked piece has nothing to settle, so it leaves before the win check and the save.
  if (inLock_Map) return board->AllLockMapPieceEndMove();
  if (!IsCanMove()) return;

  if (onePieceGroup) {
    onePieceGroup->Group_InOutArea();
    onePieceGroup->Group_EndDrag();
  } else {
    One_OnEndDrag(false);
  }
  // The win check must come before the save, which is skipped here once the board is won.
  board->IsWin();
  if (!board->GetIsAlreadyWin()) {
    board->Savemap(fmt::format("EndMove {}   {}  {}", currentRow, currentCol, EnumName(fragments)));
  }
}

void Piece::OnPointerUp(const PointerEvent&) {
  if (mIsBG) return;
  // The turn must be tried before Moved is cleared, or each drag of a free piece would end as a
  // tap.
  RoutationOnce();
  Moved = false;
}

void Piece::PointDownAction() {
  if (!inLock_Map || devavaPuzzleController->GetIsAlreadyWin()) return;
  const bool zoomedIn = devavaPuzzleController->GetScalePanel()->Scale().y > kZoomedAbove;
  // Zoomed in, a locked piece starts nothing, except in BLOKE mode, where the zoom does not
  // matter.
  if (!zoomedIn || GameConfiguration::Instance().gameMode == GameMode::BLOKE) {
    devavaPuzzleController->AllLockMapPieceStartMove();
  }
}

// Whatever the zoom is by now: a pinch may have begun since the pieces faded.
void Piece::PointUpAction() {
  if (inLock_Map) devavaPuzzleController->AllLockMapPieceEndMove();
}

void Piece::RoutationOnce() {
  if (inLock_Map || inList || Moved) return;
  const bool gateOpen = devavaPuzzleController->canHandRoutation;
  DeBug_My::Log("devavaPuzzleController.GetCanHandRoutation():{}", gateOpen ? "True" : "False");
  if (!gateOpen) return;

  if (!GameConfiguration::Instance().isRotation) {
    // With rotation off, the first tap raises the count to 1 and returns; the second reaches 2,
    // shows the notice and starts over. A release with another touch count is not counted, because
    // the test stops before the increment.
    if (Input::TouchCount() != 1 || ++pointRoutationCount < kTapsPerNoRotationNotice) return;
    pointRoutationCount = 0;
    devavaPuzzleController->ShowNoRotationNotice();
  } else if (onePieceGroup) {
    onePieceGroup->Group_RoutationOnce();
  } else if (needRoutation && Input::TouchCount() != 2) {
    One_RoutationOnce(false);
  }
}

void Piece::One_RoutationOnce(bool isGroupRoutation) {
  using namespace PieceDirectionExtension;
  IsRoutationIng = true;
  pieceDirection = Next(pieceDirection);
  // In a group turn the piece only advances its own direction; it starts no tween and settles
  // nothing.
  if (isGroupRoutation) return;

  devavaPuzzleController->SetNotCanHandRoutation(false, kTurnGateSeconds);
  // The new tween aims at the angle of the direction already advanced above, so replacing an
  // unfinished turn still ends on a proper angle.
  turn.Kill();
  turn = tween::Rotate(moveRectTransform, GetPieceRoutationZ(pieceDirection), kTurnSeconds).OnComplete(this, [this] {
    One_SetRoutationOnce(pieceDirection);
    IsRoutationIng = false;
    StartRoutine(FinishRoutation());
  });
}

Routine Piece::FinishRoutation() {
  co_await NextFrame();
  // A piece that was picked up as it turned is resolved when it is let go.
  if (IsCarried()) co_return;
  One_OnEndDrag(false);
  // What the turn made, a lock or a join, lasts as a drop's does; a won board is stored as won instead.
  devavaPuzzleController->Savemap(fmt::format("EndRoutation {}   {}  {}", currentRow, currentCol, EnumName(fragments)));
}

}  // namespace devava
