#include "board/pieces/boundary.h"

#include "engine/render/screen.h"
#include "model/game_configuration.h"

namespace devava {
namespace {

/// Where the area is inside out, its right and bottom edges win.
Vec2 Confine(Vec2 point, const Rect& area) {
  return {std::min(std::max(point.x, area.min.x), area.max.x), std::max(std::min(point.y, area.max.y), area.min.y)};
}

}  // namespace

void Boundary::OnWake() {
  RegisterInstance();
  ScaleLT = InScene("ScaleLT");
  ScaleRB = InScene("ScaleRB");
  NoScaleRT = InScene("NoScaleRT");
  NoScaleLB = InScene("NoScaleLB");
}

Rect Boundary::GetMoveBoundary() const {
  const Vec2 leftTop = ScaleLT->Position();
  const Vec2 rightBottom = ScaleRB->Position();
  return {{leftTop.x, rightBottom.y}, {rightBottom.x, leftTop.y}};
}

void Boundary::ResetPosLTRB() {
  const Rect fixed = GetNoMoveBoundary();
  ScaleLT->SetPosition({fixed.min.x, fixed.max.y});
  ScaleRB->SetPosition({fixed.max.x, fixed.min.y});
}

void Boundary::KeepInside(Handle<Object> loose, const Rect& extent, std::optional<float> floor) const {
  Rect board = GetMoveBoundary();
  if (floor) board.min.y = std::max(board.min.y, *floor);
  if (GameConfiguration::Instance().gameMode == GameMode::BLOKE) {
    const Rect view = GetNoMoveBoundary();
    board = board.Intersection({{0, view.min.y}, {Screen::Width(), view.max.y}});
  }
  // The whole of it stays within the sides and above the tray, where a part of it would be lost: its position keeps
  // as far from those edges as the extent reaches from it. At the top only its centre is held, below the bar.
  const Vec2 at = loose->Position();
  const Vec2 reachLow = at - extent.min;
  const Vec2 reachHigh(extent.max.x - at.x, 0);
  const Vec2 kept = Confine(at, {board.min + reachLow, board.max - reachHigh});
  if (kept != at) loose->SetPosition(kept);
}

}  // namespace devava
