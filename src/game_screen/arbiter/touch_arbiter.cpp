/*
 * Turns the touches of each frame into one JigaseInputMode, which Recognise sets and ChooseGesture
 * reads to create the pan or the pinch. OnUpdate keeps a fixed order: clear when no finger is
 * down, stop if suspended, recognise, restore the rest place, then run the gesture. Pans and
 * pinches are created only in the OVERALL game mode.
 */
#include "game_screen/arbiter/touch_arbiter.h"

#include "board/devava_puzzle_controller.h"
#include "board/pieces/piece.h"
#include "engine/input/hit_test.h"
#include "engine/input/input.h"
#include "game_screen/pause_panel.h"
#include "model/game_configuration.h"
#include "ui_kit/layers.h"

namespace devava {
namespace {

/// What lies under all the fingers.
struct Touched {
  /// The topmost unlocked piece under the first finger that is on one.
  Handle<Piece> piece;
  /// A finger that landed before that one is on the tray or a control.
  bool control = false;
  // Summed over all fingers: two that each hit the board's touch area once give the 2 that a pinch
  // needs.
  int boardHits = 0;
};

Touched FindTouched() {
  Touched touched;
  for (const Touch& touch : Input::Touches()) {
    bool onControl = false;
    for (const Hit& hit : HitTest(touch.position)) {
      const Handle<Piece> piece = hit.object->Get<Piece>();
      if (!touched.piece && piece && !piece->inLock_Map) touched.piece = piece;
      onControl |= hit.layer == layers::kTrayPanel || hit.layer == layers::kProtectedArea;
      touched.boardHits += hit.layer == layers::kBoardTouchArea;
    }
    // Judged after all hits of this finger, so an unlocked piece lying on the tray counts as a
    // piece and can be picked up.
    touched.control |= onControl && !touched.piece;
  }
  return touched;
}

}  // namespace

void TouchArbiter::Bind(Handle<Object> board) {
  devavaPuzzleController = InScene<DevavaPuzzleController>("DevavaController");
  target = {board, object};
  orginVector2 = object->AnchoredPosition();
  restPivot = object->Pivot();
}

void TouchArbiter::OnUpdate() {
  if (!devavaPuzzleController) return;
  // Done before the suspension check, so that fingers lifted during a pause or after the win do
  // not leave an old mode behind.
  if (Input::TouchCount() == 0) ClearState();
  if (IsSuspended()) return;

  Recognise();
  // The rest is a place of the rectangle, which a new pivot must not move: the block mode turns the board about
  // the block that it zooms on.
  if (object->Scale().x <= 1) {
    // With a width of 1000 and the pivot moved from 0.5 to 0.2, the position shifts by (0.2 - 0.5)
    // * 1000 = -300, and the rectangle stays where it was.
    object->SetAnchoredPosition(orginVector2 + (object->Pivot() - restPivot) * object->SizeDelta());
  }
  if (GameConfiguration::Instance().gameMode == GameMode::OVERALL) ChooseGesture();
  if (pan) pan->Update();
  if (pinch) {
    pinch->Update();
    OnPinched();
  }
}

bool TouchArbiter::IsSuspended() const {
  const Handle<Pause_Panel> pause = devavaPuzzleController->GetPause_Panel();
  return devavaPuzzleController->GetIsAlreadyWin() || (pause && pause->object->IsActive());
}

bool TouchArbiter::RecognisesPinch() const { return GameConfiguration::Instance().piecesCount >= PiecesCount::P_10X10; }

void TouchArbiter::Recognise() {
  using enum JigaseInputMode;
  const int fingers = Input::TouchCount();
  const bool undecided = jigaseInputMode == NONE;
  // Only a pan may still turn into a pinch. A second finger therefore cannot take a held piece out
  // of SELECT or end UNDO.
  const bool mayPinch = fingers >= 2 && (undecided || jigaseInputMode == MOVEPANEL) && RecognisesPinch();
  if (fingers == 0 || !(undecided || mayPinch)) return;

  const Touched touched = FindTouched();
  if (undecided && touched.control && RespectsControls()) {
    jigaseInputMode = UNDO;
  } else if (mayPinch && touched.boardHits >= 2) {
    jigaseInputMode = SCALEPANEL;
  } else if (fingers == 1 && touched.piece) {
    jigaseInputMode = SELECT;
    SelectPiece = touched.piece;
    OnPieceSelected();
  } else if (fingers == 1 && touched.boardHits > 0) {
    jigaseInputMode = MOVEPANEL;
  }
}

void TouchArbiter::ClearState() {
  jigaseInputMode = JigaseInputMode::NONE;
  pan.reset();
  pinch.reset();
}

void TouchArbiter::ChooseGesture() {
  const std::vector<Touch>& touches = Input::Touches();
  if (touches.size() == 1 && object->Scale().x > kZoomedAbove) {
    // MOVEPANEL can be set on an unzoomed board, but no pan starts there. A new pan takes its
    // offset from the finger's present place, so the board does not jump.
    if (jigaseInputMode == JigaseInputMode::MOVEPANEL && !pan) pan.emplace(target, touches[0].position);
    // The mode stays SCALEPANEL, so the remaining finger does not pan; if a second one returns, a
    // new pinch starts from the current scale and distance.
    pinch.reset();
  } else if (touches.size() == 2) {
    if (jigaseInputMode == JigaseInputMode::SCALEPANEL && !pinch) {
      pinch.emplace(target, GetMaxScale(GameConfiguration::Instance().piecesCount),
                    glm::distance(touches[0].position, touches[1].position));
    }
    pan.reset();
  }
}

}  // namespace devava
