#include "game_screen/arbiter/board_gestures.h"

#include "board/pieces/boundary.h"
#include "engine/input/input.h"
#include "engine/render/screen.h"

namespace devava {
namespace {

enum class ClampForm { Pan, Pinch };

/// Gives the view the board's place, then moves it so that no edge of the board area comes into sight.
void KeepOnScreen(const GestureTarget& target, ClampForm form) {
  const Rect board = Boundary::Instance()->GetMoveBoundary();
  const Rect window = Boundary::Instance()->GetNoMoveBoundary();
  const Vec2 size = board.Size();
  // The panel reaches up behind the top bar, where the board area does not: as far on the screen as the board's fit
  // and its zoom make it.
  const float behindTopBar = target.board->WorldBounds().max.y - board.max.y;

  Vec2 at = target.board->Position();
  if (board.min.x > 0) at.x = size.x / 2;
  if (board.max.x < Screen::Width()) at.x = Screen::Width() - size.x / 2;
  if (board.max.y < window.max.y) at.y = window.max.y - (size.y - (form == ClampForm::Pinch ? behindTopBar : 0)) / 2;
  if (board.min.y > window.min.y) at.y = window.min.y + (size.y + behindTopBar) / 2;
  target.view->SetPosition(at);
}

}  // namespace

float GetMaxScale(PiecesCount size) {
  switch (size) {
    case PiecesCount::P_10X10: return 1.8f;
    case PiecesCount::P_12X12: return 2.2f;
    case PiecesCount::P_16X16: return 2.5f;
    case PiecesCount::P_20X20: return 3.5f;
    default: return 1;
  }
}

MovePanel::MovePanel(const GestureTarget& target, Vec2 finger)
    : target(target), offset(target.view->Position() - finger) {}

void MovePanel::Update() {
  if (Input::TouchCount() == 1) target.board->SetPosition(Input::Touches()[0].position + offset);
  KeepOnScreen(target, ClampForm::Pan);
}

ScalePanel::ScalePanel(const GestureTarget& target, float maxScale, float fingerDistance)
    : target(target), MaxScale(maxScale), touchScale(target.view->Scale().x), touchLength(fingerDistance) {}

void ScalePanel::Update() {
  const std::vector<Touch>& touches = Input::Touches();
  if (touches.size() == 2) {
    Follow(touches[0].position, touches[1].position);
  } else {
    priorMidpoint.reset();
  }
  target.view->SetScale(target.board->Scale());
  KeepOnScreen(target, ClampForm::Pinch);
}

void ScalePanel::Follow(Vec2 first, Vec2 second) {
  const Handle<Object> board = target.board;
  const float distance = glm::distance(first, second);
  // Fingers that landed on one point are measured from when they part.
  if (touchLength <= 0) touchLength = distance;
  if (const auto scale = PinchedScale(touchScale, touchLength, distance, MinScale, MaxScale)) board->SetScale(*scale);

  const Vec2 midpoint = board->Parent()->ToLocal((first + second) / 2.0f);
  if (priorMidpoint) board->SetAnchoredPosition(board->AnchoredPosition() + midpoint - *priorMidpoint);
  priorMidpoint = midpoint;
}

}  // namespace devava
