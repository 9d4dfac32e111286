/*
 * Joins pieces into groups that move as one, and pools the containers that hold them.
 * `PiecesInGroup` picks a join by which of the two pieces already has a group; newcomers go into
 * `Move_pieces`, and `ReSetPos` lays them out beside the anchor and folds them into
 * `NoMove_pieces`. A touch moves only the container, which carries its pieces as children. On a
 * drop each member resolves its own place, and the last one to lock sends the container back to
 * the pool.
 */
#include "tutorial/new_one_piece_group.h"

#include <algorithm>

#include "app/debug_my.h"
#include "engine/render/screen.h"
#include "engine/scene/layout.h"
#include "services/audio_manger.h"
#include "tutorial/new_piece.h"
#include "tutorial/new_piece_socket.h"
#include "tutorial/new_player_control.h"

namespace devava {
namespace {

constexpr char kGroupTemplate[] = "Prefabs/NewPlayer/NewOnePieceGroup";
constexpr float kClampSeconds = 0.2f;
// Visible positions start at 0, so an idle container is parked off the screen.
constexpr Vec2 kPooledAt{-1000, -1000};

bool Contains(const std::vector<Handle<NewPiece>>& pieces, const Handle<NewPiece>& piece) {
  return std::ranges::find(pieces, piece) != pieces.end();
}

}  // namespace

// Joining

void NewOnePieceGroup::FirstInGroup(Handle<NewPiece> moving, Handle<NewPiece> still) {
  clamp.Kill();
  // The group takes the still piece's direction, and `ReSetPos` later reads it to turn board
  // offsets into screen offsets, so it has to be set first.
  groupDirection = still->pieceDirection;
  object->SetAngle(PieceDirectionExtension::GetPieceRoutationZ(groupDirection));
  Move_pieces = {moving};
  NoMove_pieces = {still};
  ReSetPos();
}

void NewOnePieceGroup::InGroup(const std::vector<Handle<NewPiece>>& pieces) {
  clamp.Kill();
  for (const Handle<NewPiece>& piece : pieces) {
    // Pieces already in either list are skipped, since a duplicate would be laid out and dropped
    // twice.
    if (!Contains(NoMove_pieces, piece) && !Contains(Move_pieces, piece)) Move_pieces.push_back(piece);
  }
  ReSetPos();
}

void NewOnePieceGroup::InGroup(Handle<NewPiece> piece, bool isMoving) {
  clamp.Kill();
  if (isMoving) {
    Move_pieces = {piece};
  } else {
    // The roles swap: the old members become the ones to move and the newcomer becomes the front
    // of `NoMove_pieces`, which is the anchor. The still piece therefore keeps its place and the
    // dragged group lines up with it.
    Move_pieces = NoMove_pieces;
    NoMove_pieces = {piece};
  }
  ReSetPos();
}

// Runs after each change of membership. The still pieces are parented and centred first, then the
// moving ones are placed by their row and column distance from the anchor. Members are only
// appended, so the anchor stays at the front.
void NewOnePieceGroup::ReSetPos() {
  // A piece still sliding from its last drop would leave its place beside the others.
  for (const Handle<NewPiece>& piece : NoMove_pieces) piece->StopSliding();
  for (const Handle<NewPiece>& piece : Move_pieces) piece->StopSliding();
  for (const Handle<NewPiece>& piece : NoMove_pieces) {
    piece->GetMoveRectTransform()->SetParent(object);
    piece->onePieceGroup = this;
  }
  SetCenter();
  if (!Move_pieces.empty() && !NoMove_pieces.empty()) {
    const Handle<Object> first = Move_pieces.front()->GetMoveRectTransform();
    // One board step on the screen, read before the moving pieces change parent.
    const Vec2 step = first->Size() * first->WorldScale();
    const Handle<NewPiece> anchor = NoMove_pieces.front();
    const Vec2 anchorAt = anchor->GetMoveRectTransform()->Position();
    for (const Handle<NewPiece>& piece : Move_pieces) {
      piece->GetMoveRectTransform()->SetParent(object);
      piece->onePieceGroup = this;
    }
    for (auto piece = Move_pieces.rbegin(); piece != Move_pieces.rend(); ++piece) {
      const int dc = (*piece)->currentCol - anchor->currentCol;
      const int dr = (*piece)->currentRow - anchor->currentRow;
      Vec2 along{static_cast<float>(dc), static_cast<float>(dr)};
      // Turns a board offset into the group's rotated axes. A piece one column to the right of the
      // anchor has dc = 1 and dr = 0: TOP keeps {1, 0} and places it to the right, LEFT gives {0,
      // -1} and places it above, RIGHT gives {0, 1} and places it below, DOWN gives {-1, 0} and
      // places it to the left.
      switch (groupDirection) {
        case PieceDirection::LEFT: along = {static_cast<float>(dr), static_cast<float>(-dc)}; break;
        case PieceDirection::RIGHT: along = {static_cast<float>(-dr), static_cast<float>(dc)}; break;
        case PieceDirection::DOWN: along = {static_cast<float>(-dc), static_cast<float>(-dr)}; break;
        default: break;
      }
      (*piece)->GetMoveRectTransform()->SetPosition(anchorAt + Vec2{along.x * step.x, -along.y * step.y});
      NoMove_pieces.push_back(*piece);
    }
    Move_pieces.clear();
    // The new members have shifted the middle, so the container is centred again.
    SetCenter();
  }
  for (const Handle<NewPiece>& piece : NoMove_pieces) {
    piece->onePieceGroup = this;
    piece->groupIndex = groupIndex;
  }
  CloseInnerSeams();
}

// Moves the container to the mean of its children without moving them on the screen. With children
// at x 100 and 300 it goes to 200.
void NewOnePieceGroup::SetCenter() {
  const std::vector<Handle<Object>> children = object->Children();
  // An empty container has no centre.
  if (children.empty()) return;
  Vec2 sum{0, 0};
  std::vector<Vec2> placed;
  for (const Handle<Object>& child : children) {
    placed.push_back(child->Position());
    sum += placed.back();
  }
  object->SetPosition(sum / static_cast<float>(children.size()));
  // Moving the parent carries the children along, so each is put back where it was.
  for (size_t i = 0; i < children.size(); ++i) children[i]->SetPosition(placed[i]);
}

// Switches off the sockets between members for good, so that they no longer look for partners. It
// compares the members by board cell, so seams between pieces that were never directly joined are
// closed too.
void NewOnePieceGroup::CloseInnerSeams() {
  for (const Handle<NewPiece>& a : NoMove_pieces) {
    for (const Handle<NewPiece>& b : NoMove_pieces) {
      const BoardCell from = a->GetRightRowCol();
      const BoardCell to = b->GetRightRowCol();
      // Each pair once: from the upper piece down, and from the left piece right.
      const bool below = to.row == from.row + 1 && to.col == from.col;
      // From cell (2, 3), the cell (2, 4) counts as right and closes RIGHT on the first piece and
      // LEFT on the second; (3, 3) counts as below and closes DOWN and TOP.
      const bool right = to.row == from.row && to.col == from.col + 1;
      if (!below && !right) continue;
      const auto [mine, theirs] = below ? std::pair{PieceDirection::DOWN, PieceDirection::TOP}
                                        : std::pair{PieceDirection::RIGHT, PieceDirection::LEFT};
      if (const auto socket = a->SocketOn(mine)) socket->CloseSocket(true);
      if (const auto socket = b->SocketOn(theirs)) socket->CloseSocket(true);
    }
  }
}

// The piece has to be under another parent by now, as in `IsLockMap`, because the last one out
// sends the container to the pool.
void NewOnePieceGroup::OutGroup(Handle<NewPiece> piece) {
  piece->onePieceGroup = nullptr;
  piece->groupIndex = -1;
  std::erase(NoMove_pieces, piece);
  if (NoMove_pieces.empty() && pieceGroupManger) pieceGroupManger->PieceGroupInFactory(object);
}

// Touches

void NewOnePieceGroup::Group_Press(const PointerEvent& event) {
  SetAsLastSibling();
  needRoutation = true;
  // Keeps the distance between container and finger, so the group does not jump to the finger.
  // Pressed at x 450 with the container at 500, the offset is 50, and a finger at 470 puts it at
  // 520.
  moveOffset = object->Position() - event.position;
}

void NewOnePieceGroup::Group_Move(const PointerEvent& event) {
  needRoutation = false;
  // A clamp still running would pull the group away from the finger.
  clamp.Kill();
  // The group hangs on the temporary panel during the drag; `Group_EndDrag` moves it back.
  object->SetParent(pieceGroupManger->devavaPuzzleController->GetTmpMovePanel());
  object->SetPosition(event.position + moveOffset);
}

bool NewOnePieceGroup::Group_InOutArea() {
  if (NoMove_pieces.empty()) return false;
  const Handle<Object> first = NoMove_pieces.front()->GetMoveRectTransform();
  int minRow = NoMove_pieces.front()->currentRow, maxRow = minRow;
  int minCol = NoMove_pieces.front()->currentCol, maxCol = minCol;
  for (const Handle<NewPiece>& piece : NoMove_pieces) {
    minRow = std::min(minRow, piece->currentRow);
    maxRow = std::max(maxRow, piece->currentRow);
    minCol = std::min(minCol, piece->currentCol);
    maxCol = std::max(maxCol, piece->currentCol);
  }
  // Counts steps between the outermost members, not pieces: columns 2 to 4 give a span of 2, a
  // single row gives 0.
  Vec2 spans{static_cast<float>(maxCol - minCol), static_cast<float>(maxRow - minRow)};
  // In a group turned sideways the columns run vertically on the screen, so the spans trade
  // places.
  if (groupDirection == PieceDirection::LEFT || groupDirection == PieceDirection::RIGHT) spans = {spans.y, spans.x};
  const Vec2 reach = first->Size() * first->WorldScale() * spans;
  const Vec2 position = object->Position();
  Vec2 shift{0, 0};
  // The margins are the design's units; the positions the screen's.
  const Handle<Object> panel = pieceGroupManger->devavaPuzzleController->GetNoParentPanel();
  const float width = panel->Width() * panel->WorldScale().x;
  const float bottom = tutorial::kPlayBottom * panel->WorldScale().y;
  const float top = Screen::Height() - tutorial::kPlayTopMargin * panel->WorldScale().y;
  if (position.x <= 0) {
    shift.x = reach.x - position.x;
  } else if (position.x + reach.x >= width) {
    // With a width of 1000, a reach of 200 and the container at 900, the shift is -100 and it ends
    // at 800. Exactly on the limit the shift is 0, and the group does not count as out.
    shift.x = width - reach.x - position.x;
  }
  if (position.y - reach.y <= bottom) {
    shift.y = reach.y - position.y + bottom;
  } else if (position.y + reach.y >= top) {
    shift.y = top - reach.y - position.y;
  }
  clamp.Kill();
  clamp = tween::Move(object, position + shift, kClampSeconds).BoundTo(this);
  return shift != Vec2{0, 0};
}

void NewOnePieceGroup::Group_EndDrag() {
  object->SetParent(pieceGroupManger->devavaPuzzleController->GetNoParentPanel());
  // Members leave as they lock, so the drop walks the members as they were.
  const std::vector<Handle<NewPiece>> members = NoMove_pieces;
  // `all_of` stops at the first member that is not over its own cell.
  const bool allHome = std::all_of(members.rbegin(), members.rend(),
                                   [](const Handle<NewPiece>& piece) { return piece->IsCanLockMap() != nullptr; });
  if (allHome) {
    // One blink and one sound stand for the whole group, because members dropped with
    // `isFromGroup` set leave out their own. This has to come before the loop, as locking takes
    // members out of the list the blink reads.
    ShowAnimation_SureGrid();
    AudioManger::Play(AudioManger::SurePos_Audio_Effect);
  }
  for (int i = static_cast<int>(members.size()) - 1; i >= 0; --i) {
    // One piece that fails is counted, and the others still end their drag.
    Guarded(this, [&] {
      if (members[i]) members[i]->One_OnEndDrag(true);
    });
  }
  AudioManger::Play(AudioManger::PutPos_Audio_Effect);
}

// Looks

void NewOnePieceGroup::ShowAnimation_SureGrid() {
  for (const Handle<NewPiece>& piece : NoMove_pieces) piece->ShowAnimation_ToBlink(0);
  const Handle<NewPlayerControl> controller = pieceGroupManger->devavaPuzzleController;
  for (const auto& [ring, pieces] : controller->GetNeighbour_Lock(NoMove_pieces)) {
    // The wave spreads outwards by ring: ring 3 waits 0.3 seconds.
    for (const Handle<NewPiece>& piece : pieces) piece->ShowAnimation_ToBlink(ring / 10.0f);
  }
  for (const auto& [ring, names] : controller->GetNeighbour_NoPiece_Lock(NoMove_pieces)) {
    for (const std::string& name : names) controller->DoBlink_NoPiece(ring / 10.0f, name);
  }
}

void NewOnePieceGroup::ShowAnimation_SurePiece() {
  for (const Handle<NewPiece>& piece : NoMove_pieces) piece->ShowAnimation_ToBlink(0);
}

// Leaves the pieces' own `onePieceGroup` and `groupIndex` alone, so by then they must have left or
// be about to join another group.
void NewOnePieceGroup::Clear() {
  clamp.Kill();
  groupIndex = -1;
  Move_pieces.clear();
  NoMove_pieces.clear();
  groupDirection = PieceDirection::TOP;
  object->SetAngle(0);
}

// The registry

NewPieceGroupManger::NewPieceGroupManger(Handle<NewPlayerControl> controller) : devavaPuzzleController(controller) {}

void NewPieceGroupManger::PiecesInGroup(Handle<NewPiece> moving, Handle<NewPiece> still) {
  const Handle<NewOnePieceGroup> movingGroup = moving->onePieceGroup;
  const Handle<NewOnePieceGroup> stillGroup = still->onePieceGroup;
  if (!movingGroup && !stillGroup) {
    PieceGroupOutFactory()->FirstInGroup(moving, still);
  } else if (movingGroup && stillGroup) {
    // A drop can touch the same group through several sockets; the pieces are then already joined.
    if (movingGroup == stillGroup) return;
    // A copy, because `Members` returns a reference to the list that `Clear` empties.
    const std::vector<Handle<NewPiece>> members = movingGroup->Members();
    movingGroup->Clear();
    stillGroup->InGroup(members);
    // Only now have the pieces moved to the other container, so this one goes to the pool without
    // them.
    PieceGroupInFactory(movingGroup->object);
  } else if (movingGroup) {
    movingGroup->InGroup(still, false);
  } else {
    stillGroup->InGroup(moving, true);
  }
}

Handle<NewOnePieceGroup> NewPieceGroupManger::PieceGroupOutFactory() {
  // Counts before use, so the first group gets 1; -1 stands for no group.
  ++index;
  const Handle<Object> parent = devavaPuzzleController->GetNoParentPanel();
  const Handle<Object> container = Groups.Take([&] { return Instantiate(kGroupTemplate, parent); });
  const auto group = container->Child<NewOnePieceGroup>("");
  group->groupIndex = index;
  container->SetName(std::to_string(index));
  // A container from the pool has no parent, as `PieceGroupInFactory` detached it, so it is
  // attached again here.
  container->SetParent(parent);
  group->pieceGroupManger = this;
  if (std::ranges::find(UseGroup, group) == UseGroup.end()) UseGroup.push_back(group);
  return group;
}

void NewPieceGroupManger::PieceGroupInFactory(Handle<Object> container) {
  // When the pool refuses the container, nothing else is touched.
  if (!Groups.GiveBack(container)) return;
  container->SetParent(nullptr);
  container->SetPosition(kPooledAt);
  const auto group = container->Child<NewOnePieceGroup>("");
  group->Clear();
  std::erase(UseGroup, group);
}

}  // namespace devava
