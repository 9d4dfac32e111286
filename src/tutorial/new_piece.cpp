/*
 * Carries a tray piece from the first touch to its final cell. The component sits on a child,
 * while `moveRectTransform`, its parent, is what moves. A press stores offsets, and a drag uses
 * them to scroll the tray, pull the piece out or move it; grouped pieces pass their touches to the
 * group and locked ones to the controller. A drop tries its outcomes in a fixed order, and
 * `inList`, `inLock_Map` and `onePieceGroup` decide which of them are open.
 */
#include "tutorial/new_piece.h"

#include "engine/input/box_collider.h"
#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "engine/ui/raw_image.h"
#include "services/audio_manger.h"
#include "tutorial/new_devava_grid.h"
#include "tutorial/new_list_manger.h"
#include "tutorial/new_one_piece_group.h"
#include "tutorial/new_piece_socket.h"
#include "tutorial/new_player_control.h"
#include "ui_kit/layers.h"

namespace devava {
namespace {

constexpr float kSnapSeconds = 0.2f;
constexpr float kBlinkSeconds = 0.2f;
/// Above this zoom a drag on a locked piece pans instead of fading the locked pieces.
constexpr float kZoomedAbove = 1.001f;

std::vector<Handle<NewListManger>> TraysAt(Vec2 point) {
  std::vector<Handle<NewListManger>> trays;
  for (const Handle<BoxCollider>& box : CollidersAt(point, layers::kTrayPanel)) {
    if (const auto tray = box->Get<NewListManger>()) trays.push_back(tray);
  }
  return trays;
}

}  // namespace

void NewPiece::OnWake() { FindParts(); }

void NewPiece::FindParts() {
  // Both `OnWake` and `setData` come through here, in either order. Without this check a second
  // run would add the sockets to `list_Socket` twice.
  if (moveRectTransform) return;
  moveRectTransform = object->Parent();
  image = Child<ui::RawImage>("");
  Specular = moveRectTransform->Child<ui::Graphic>("Specular");
  AnimationImage = moveRectTransform->Child<ui::Graphic>("AnimationImage");
  const Handle<Object> sockets = moveRectTransform->Child("Socket");
  for (auto [name, socket] : {std::pair{"Up_Socket", &up_Socket}, std::pair{"Down_Socket", &down_Socket},
                              std::pair{"Left_Socket", &left_Socket}, std::pair{"Right_Socket", &right_Socket}}) {
    *socket = sockets->Child<NewPieceSocket>(name);
    (*socket)->piece = this;
    list_Socket.push_back(*socket);
  }
}

void NewPiece::setData(Handle<NewPlayerControl> controller, int col, int row, float scaleX, float scaleY,
                       Handle<Object> slot) {
  FindParts();
  devavaPuzzleController = controller;
  currentCol = col;
  currentRow = row;
  gameScale = {scaleX, scaleY};
  listGrid = slot;
}

Vec2 NewPiece::ProbePoint() const {
  // The size is in local units, so the world scale converts it: at x 100, 200 wide and at scale
  // 0.5, the point lies at 150.
  return moveRectTransform->Position() + moveRectTransform->Size() * 0.5f * moveRectTransform->WorldScale();
}

Handle<NewPieceSocket> NewPiece::SocketOn(PieceDirection side) const {
  switch (side) {
    case PieceDirection::TOP: return up_Socket;
    case PieceDirection::DOWN: return down_Socket;
    case PieceDirection::LEFT: return left_Socket;
    case PieceDirection::RIGHT: return right_Socket;
    default: return nullptr;
  }
}

// Touches

void NewPiece::OnPointerDown(const PointerEvent& event) {
  // A second finger does not start a new press, so the stored offsets stay as they were.
  if (Input::TouchCount() >= 2) return;
  canvas = InScene("Canvas");
  if (onePieceGroup) return onePieceGroup->Group_Press(event);
  moveRectTransform->SetAsLastSibling();
  needRoutation = true;
  tmpOffset_RectTransform = moveRectTransform->Position() - event.position;
  tmpOffset_Mouse = event.position;
  if (inList) {
    // The tray notes where its scroll stands, as `SetSliderValue` works from the start of the
    // press.
    for (const auto& tray : TraysAt(moveRectTransform->Position())) tray->SetSliderStartValue();
  }
}

void NewPiece::OnDrag(const PointerEvent& event) {
  canvas = InScene("Canvas");
  if (onePieceGroup) return onePieceGroup->Group_Move(event);
  if (inLock_Map) {
    if (devavaPuzzleController->GetScalePanel()->Scale().y <= kZoomedAbove) {
      devavaPuzzleController->AllLockMapPieceStartMove();
    }
    return;
  }
  if (inList) {
    // While the piece rests in its slot this is the finger's vertical travel since the press, in
    // either direction. With the piece at y 200, pressed at 180, the offset is 20; a finger at 290
    // gives |20 - (200 - 290)| = 110, which passes `listLimit` and takes the piece out.
    const float travel = std::abs(tmpOffset_RectTransform.y - (moveRectTransform->Position().y - event.position.y));
    if (travel < listLimit) {
      for (const auto& tray : TraysAt(moveRectTransform->Position())) {
        // Measured from the press, not from the last event: a finger 60 to the left of its start
        // gives +60.
        tray->SetSliderValue(tmpOffset_Mouse.x - event.position.x);
      }
      return;
    }
    // This event only takes the piece out; it starts to follow the finger with the next one.
    inList = false;
    devavaPuzzleController->OutListContent(this);
    return;
  }
  // A snap or slide still running would fight the finger over the position.
  glide.Kill();
  devavaPuzzleController->OutListContent(this);
  needRoutation = false;
  moveRectTransform->SetPosition(event.position + tmpOffset_RectTransform);
}

void NewPiece::OnPointerUp(const PointerEvent&) {
  // The drop works from the piece's position and needs neither offset.
  tmpOffset_RectTransform = {0, 0};
  tmpOffset_Mouse = {0, 0};
}

void NewPiece::OnEndDrag(const PointerEvent&) {
  tmpOffset_RectTransform = {0, 0};
  tmpOffset_Mouse = {0, 0};
  if (inLock_Map) return devavaPuzzleController->AllLockMapPieceEndMove();
  if (!onePieceGroup) return One_OnEndDrag(false);
  // Members that lock or merge change their `onePieceGroup` during the drop, so the group is held
  // in a local handle.
  const Handle<NewOnePieceGroup> group = onePieceGroup;
  group->Group_InOutArea();
  group->Group_EndDrag();
}

// Dropping

void NewPiece::One_OnEndDrag(bool isFromGroup) {
  if (!inList && !onePieceGroup) moveRectTransform->SetParent(devavaPuzzleController->GetNoParentPanel());
  // The first step that applies ends the drop. Locking comes first, so a piece over its own cell
  // is not joined or snapped instead. For a grouped piece the tray and snap steps return false,
  // which leaves locking, joining or the clamp. For a piece still in the tray each step returns
  // false, so a drag that only scrolled changes nothing here.
  if (IsLockMap(isFromGroup) || IsLockPiece() || ListAttach() || InListAttach() || GridAttach(isFromGroup)) return;
  if (onePieceGroup) {
    onePieceGroup->Group_InOutArea();
    return;
  }
  One_InOutArea();
}

Handle<NewDevavaGrid> NewPiece::IsCanLockMap() {
  for (const Handle<BoxCollider>& box : CollidersAt(ProbePoint(), layers::kBoardCell)) {
    const auto cell = box->Get<NewDevavaGrid>();
    if (cell && cell->currentRow == currentRow && cell->currentCol == currentCol) {
      // A match also marks the cell, so this is more than a query, even when `Group_EndDrag` calls
      // it as a test.
      cell->lockMap = true;
      return cell;
    }
  }
  return nullptr;
}

bool NewPiece::IsLockMap(bool isFromGroup) {
  // Only an upright piece can lock; a turned one over its own cell goes on to the later steps.
  if (inLock_Map || pieceDirection != PieceDirection::TOP || inList) return false;
  const Handle<NewDevavaGrid> cell = IsCanLockMap();
  if (!cell) return false;
  glide.Kill();
  moveRectTransform->SetPosition(cell->object->Position());
  // The piece has to move under the cell before `OutGroup` below, which may send the group's
  // container to the pool.
  moveRectTransform->SetParent(cell->object);
  CloseAllSocket(true);
  // A group has already played its shared blink and sound.
  if (!isFromGroup) {
    BlinkAround();
    AudioManger::Play(AudioManger::SurePos_Audio_Effect);
  }
  inLock_Map = true;
  if (onePieceGroup) onePieceGroup->OutGroup(this);
  // Comes last, once the piece is marked as locked and out of its group.
  devavaPuzzleController->IsWin();
  return true;
}

void NewPiece::BlinkAround() {
  ShowAnimation_ToBlink(0);
  for (const auto& [ring, pieces] : devavaPuzzleController->GetNeighbour_Lock(this)) {
    for (const Handle<NewPiece>& piece : pieces) piece->ShowAnimation_ToBlink(ring / 10.0f);
  }
  for (const auto& [ring, names] : devavaPuzzleController->GetNeighbour_NoPiece_Lock(this)) {
    for (const std::string& name : names) devavaPuzzleController->DoBlink_NoPiece(ring / 10.0f, name);
  }
}

// Goes through all four sockets without stopping at the first match, so one drop can close a gap
// and join neighbours on several sides. After the first join this piece has a group, and the later
// ones merge into it or with it.
bool NewPiece::IsLockPiece() {
  if (inLock_Map || inList) return false;
  bool joined = false;
  for (const Handle<NewPieceSocket>& socket : list_Socket) {
    const Handle<NewPiece> other = socket->canJointPiece;
    // A contact outlives nothing: a neighbour that has since locked or gone back to the tray is no partner.
    if (!other || other->pieceDirection != pieceDirection || other->inLock_Map || other->inList) continue;
    // Both sides blink before the merge, so each blinks with the members it had until now.
    ShowAnimation_GroupSurePiece();
    other->ShowAnimation_GroupSurePiece();
    devavaPuzzleController->GetPieceGroupManger().PiecesInGroup(this, other);
    // Closes this side only; the neighbour's socket is closed by the group as an inner seam.
    socket->CloseSocket(true);
    joined = true;
  }
  return joined;
}

bool NewPiece::ListAttach() {
  if (inList || inLock_Map || onePieceGroup) return false;
  for (const Handle<BoxCollider>& box : CollidersAt(moveRectTransform->Position(), layers::kTraySlot)) {
    const auto slot = box->Get<NewListGrid>();
    if (!slot) continue;
    // Tried before `InListAttach`, since a hit on a slot also tells where in the row the piece
    // goes.
    devavaPuzzleController->InListContent_ListGrid(this, slot);
    inList = true;
    return true;
  }
  return false;
}

bool NewPiece::InListAttach() {
  if (inList || inLock_Map || onePieceGroup) return false;
  if (TraysAt(moveRectTransform->Position()).empty()) return false;
  // Over the tray but not on a slot, so there is no slot to name.
  devavaPuzzleController->InListContent_ListGrid(this, nullptr);
  inList = true;
  return true;
}

bool NewPiece::GridAttach(bool isFromGroup) {
  if (inList || inLock_Map || onePieceGroup) return false;
  for (const Handle<BoxCollider>& box : CollidersAt(ProbePoint(), layers::kBoardCell)) {
    if (!box->Get<NewDevavaGrid>()) continue;
    // Any cell will do here, even a wrong one. The piece is not locked by it and can be dragged
    // on.
    glide = tween::Move(moveRectTransform, box->object->Position(), kSnapSeconds).BoundTo(this);
    if (!isFromGroup) AudioManger::Play(AudioManger::PutPos_Audio_Effect);
    return true;
  }
  return false;
}

bool NewPiece::One_InOutArea() {
  if (inList) return false;
  const Vec2 half = moveRectTransform->Size() * 0.5f * moveRectTransform->WorldScale();
  const Vec2 position = moveRectTransform->Position();
  // The margins are the design's units; the positions the screen's.
  const Handle<Object> panel = devavaPuzzleController->GetNoParentPanel();
  const float scale = panel->WorldScale().y;
  const Vec2 shift =
      tutorial::ClampShift(position, half, panel->Width() * panel->WorldScale().x, tutorial::kPlayBottom * scale,
                           Screen::Height() - tutorial::kPlayTopMargin * scale);
  // No shift means the piece lies inside, and no tween is started.
  if (shift == Vec2{0, 0}) return false;
  glide = tween::Move(moveRectTransform, position + shift, kSnapSeconds).BoundTo(this);
  return true;
}

void NewPiece::CloseAllSocket(bool forever) {
  for (const Handle<NewPieceSocket>& socket : list_Socket) socket->CloseSocket(forever);
}

void NewPiece::OpenAllSocket() {
  for (const Handle<NewPieceSocket>& socket : list_Socket) socket->OpenSocket();
}

// Looks

void NewPiece::ShowAnimation_ToBlink(float delay) {
  // Fades the overlay up to 0.8 and back to 0, 0.2 seconds each; with a delay of 0.3 it ends after
  // 0.7.
  tween::Sequence(this)
      .Wait(delay)
      .Append(tween::Fade(AnimationImage, 0.8f, kBlinkSeconds))
      .Append(tween::Fade(AnimationImage, 0, kBlinkSeconds));
}

void NewPiece::FadeLooks(float alpha) {
  tween::Fade(image, alpha, kBlinkSeconds).BoundTo(this);
  tween::Fade(Specular, alpha, kBlinkSeconds).BoundTo(this);
}

void NewPiece::ShowAnimation_ToWhite() { FadeLooks(0.5f); }

// Despite its name this brings the piece back to full opacity.
void NewPiece::ShowAnimation_ToFade() { FadeLooks(1); }

void NewPiece::ShowAnimation_GroupSurePiece() {
  if (!onePieceGroup) return ShowAnimation_ToBlink(0);
  onePieceGroup->ShowAnimation_SurePiece();
}

}  // namespace devava
