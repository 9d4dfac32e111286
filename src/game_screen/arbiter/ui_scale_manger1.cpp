/*
 * Makes this object its own gesture target, fits the touch area between the tray and the top bar,
 * and reports the player's first zoom.
 */
#include "game_screen/arbiter/ui_scale_manger1.h"

#include "analytics/analytic.h"
#include "board/pieces/boundary.h"
#include "config/player_configuration.h"
#include "model/game_configuration.h"

namespace devava {
namespace {

constexpr float kTrayHeight = 390;
constexpr float kReportedZoom = 1.01f;

}  // namespace

void UIScaleManger1::OnStart() {
  Bind(object);
  const Handle<Object> touchArea = InScene("MutilLayer");
  const float left = touchArea->OffsetMin().x;
  touchArea->SetOffsetMin({left, kTrayHeight});
  // Up to the top bar, which keeps its height on every screen, as the board's room does.
  touchArea->SetOffsetMax({left, -InScene("ButtonPanel")->Height()});
  Boundary::Instance()->ResetPosLTRB();
}

bool UIScaleManger1::RecognisesPinch() const {
  // Pinches are carried out only in OVERALL. Without this test, two fingers in another mode would
  // set SCALEPANEL and block piece dragging with nothing being zoomed.
  return TouchArbiter::RecognisesPinch() && GameConfiguration::Instance().gameMode == GameMode::OVERALL;
}

void UIScaleManger1::OnPinched() {
  auto& alreadyScale = PlayerConfiguration::Instance().AlreadyScale;
  // This runs on every frame of a pinch, so the stored flag limits the report to one. A scale of
  // 1.005 is still too small to count.
  if (object->Scale().x <= kReportedZoom || alreadyScale.Get() != 0) return;
  Analytic::Property_AlreadyScale();
  alreadyScale.Set(1);
}

}  // namespace devava
