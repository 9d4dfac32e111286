#pragma once

#include <vector>

#include "board/pieces/piece.h"

namespace devava {

class PieceGroupManger;

/// Joined pieces, which move, turn and drop as one. Its object is the parent of their moving rectangles, which stand
/// upright in it in their solved layout, and its pivot is their centre. A member leaves only by locking.
class OnePieceGroup : public Component {
 public:
  void SetPieceGroupManger(Handle<PieceGroupManger> manager) { pieceGroupManger = manager; }
  Handle<Object> GetMoveRectTransform() const { return object; }
  const std::vector<Handle<Piece>>& GetAllPieces() const { return NoMove_pieces; }
  /// Whether any member has a border side.
  bool HaveEdge() const;

  // Membership. What was moved is laid out against what stayed.

  void FirstInGroup(Handle<Piece> pieceA_move, Handle<Piece> pieceB_nomove);
  void InGroup(const std::vector<Handle<Piece>>& pieces);
  /// Unless `pieceIsMove`, the piece stays and the group comes to it.
  void InGroup(Handle<Piece> piece, bool pieceIsMove);
  /// The last member to leave returns the group to the pool.
  void OutGroup(Handle<Piece> piece);
  /// Forgets everything, for the pool.
  void Clear();

  // Restoring, in this order. Without `SetData` it lies in the middle, turned as its first piece is.

  void DropInList(Handle<Piece> piece);
  void SetData(int index, PieceDirection direction, Vec2 anchoredPosition);
  void LoadMapResetPos();

  // What its members pass on

  void Group_Press(const PointerEvent& event);
  void Group_Move(const PointerEvent& event);
  /// Resolves the drop of every member.
  void Group_EndDrag();
  /// Brings its centre back within the board's bounds and above the tray.
  void Group_InOutArea();
  /// A quarter turn if the press was a tap, after which it is dropped again where it lies.
  void Group_RoutationOnce();
  /// Turns it at once.
  void SetRoutationAndDirection(PieceDirection direction);
  /// A hint's lock of every member.
  void ForceLockToMap();

  /// Blinks the members; the second also the locked pieces around them.
  void ShowAnimation_SurePiece();
  void ShowAnimation_SureGrid();
  void Draw(Painter& painter) override;

  /// Unique among the groups in use; -1 in the pool.
  int groupIndex = -1;
  /// Every member's direction too.
  PieceDirection groupDirection = PieceDirection::TOP;

 private:
  DevavaPuzzleController& Board() const;
  bool IsMember(Handle<Piece> piece) const { return piece->onePieceGroup == this; }
  bool IsCarried() const;
  void ReSetPos();
  void Adopt(Handle<Piece> piece);
  void SetCenter();
  void FindRim();
  void PlayDropSound();
  void EndTurn();
  Routine FinishRoutation();

  Handle<PieceGroupManger> pieceGroupManger;
  /// The members. The first is the anchor of a layout.
  std::vector<Handle<Piece>> NoMove_pieces;
  /// The pieces that the next layout adds.
  std::vector<Handle<Piece>> Move_pieces;
  /// The members that are not surrounded by others: only their shadows can be seen.
  std::vector<Handle<Piece>> rim;
  Vec2 loadMapAchorsPos{0, 0};
  /// From the finger to the group, since the press.
  Vec2 moveOffset{0, 0};
  bool needRoutation = false;
  Tween turn;
};

}  // namespace devava
