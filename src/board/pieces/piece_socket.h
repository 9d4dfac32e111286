#pragma once

#include "board/pieces/piece.h"
#include "engine/input/box_collider.h"

namespace devava {

/// A trigger box on one side of a piece, named "Up_Socket", "Down_Socket", "Left_Socket" or "Right_Socket". The board
/// joins pieces by distance and needs none.
class PieceSocket : public Component {
 public:
  /// Whether its side of that type is no border.
  bool CanOpen(Fragments fragments) const;
  void OpenSocket(Fragments fragments);
  void ForceOpenSocket() { collider->SetEnabled(true); }
  void CloseSocket(bool isForever);
  /// The other piece's rows and columns from this one's if they are neighbours in the picture, else (0, 0).
  BoardCell isRightPiece(const Piece& otherPiece) const;
  /// Whether the two sides face each other.
  bool isRightDirection(PieceDirection otherPieceDirection) const;

  Handle<Piece> piece;
  /// Forgotten when its facing socket leaves.
  Handle<Piece> canJointPiece;

 protected:
  void OnWake() override;

 private:
  Handle<BoxCollider> collider;
  PieceDirection mySocketDirection = PieceDirection::TOP;
  FragmentDirection side = FragmentDirection::TOP;
  bool foreverClose = false;
};

}  // namespace devava
