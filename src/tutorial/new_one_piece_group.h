#pragma once

#include <vector>

#include "board/pieces/piece_direction.h"
#include "engine/anim/tween.h"
#include "engine/input/pointer_event.h"
#include "engine/scene/component.h"
#include "ui_kit/idle_pool.h"

namespace devava {

class NewPiece;
class NewPieceGroupManger;

/// Pieces of the tutorial board that have joined, on a container that is their parent. The first still member is the
/// anchor that the others line up against.
class NewOnePieceGroup : public Component {
 public:
  /// The moving piece lines up against the still one.
  void FirstInGroup(Handle<NewPiece> moving, Handle<NewPiece> still);
  /// Takes in every member of another group, which line up against this group's anchor.
  void InGroup(const std::vector<Handle<NewPiece>>& pieces);
  /// A moving piece lines up against the anchor; a still one becomes the anchor, and the members line up against it.
  void InGroup(Handle<NewPiece> piece, bool isMoving);
  /// A member that locked into its cell leaves; the last one returns the group to the pool.
  void OutGroup(Handle<NewPiece> piece);

  void Group_Press(const PointerEvent& event);
  void Group_Move(const PointerEvent& event);
  /// Drops every member, the last first.
  void Group_EndDrag();
  /// Slides the group back onto the play area; true when a side was out.
  bool Group_InOutArea();

  void ShowAnimation_SureGrid();
  void ShowAnimation_SurePiece();
  void SetAsLastSibling() { object->SetAsLastSibling(); }
  /// Back to the pool's state.
  void Clear();

  const std::vector<Handle<NewPiece>>& Members() const { return NoMove_pieces; }

  int groupIndex = -1;
  PieceDirection groupDirection = PieceDirection::TOP;
  Handle<NewPieceGroupManger> pieceGroupManger;

 private:
  void ReSetPos();
  void SetCenter();
  void CloseInnerSeams();

  bool needRoutation = false;
  Vec2 moveOffset{0, 0};
  std::vector<Handle<NewPiece>> Move_pieces;
  std::vector<Handle<NewPiece>> NoMove_pieces;
  /// The slide of the last clamp; a merge or the pool ends it.
  Tween clamp;
};

class NewPlayerControl;

/// Hands out the tutorial's groups and takes them back into a pool.
class NewPieceGroupManger : public Tracked {
 public:
  explicit NewPieceGroupManger(Handle<NewPlayerControl> controller);

  /// Joins a moving piece to a still one, or their groups.
  void PiecesInGroup(Handle<NewPiece> moving, Handle<NewPiece> still);
  Handle<NewOnePieceGroup> PieceGroupOutFactory();
  void PieceGroupInFactory(Handle<Object> container);

  Handle<NewPlayerControl> devavaPuzzleController;
  /// Groups handed out so far; the next one gets one more.
  int index = 0;
  std::vector<Handle<NewOnePieceGroup>> UseGroup;
  IdlePool<Object> Groups;
};

}  // namespace devava
