#pragma once

#include "board/pieces/piece_direction.h"
#include "engine/input/box_collider.h"

namespace devava {

class NewPiece;

/// One side of a tutorial piece: a trigger box on layer 11 that notes the neighbour whose facing side it touches.
class NewPieceSocket : public Component {
 public:
  /// Switches the box off; for ever, it never opens again.
  void CloseSocket(bool forever);
  void OpenSocket();

  /// Its piece, which sets it.
  Handle<NewPiece> piece;
  bool foreverClose = false;
  /// The neighbour whose matching side this one touches, or null.
  Handle<NewPiece> canJointPiece;
  /// The side, from the object's name: "Up_Socket", "Down_Socket", "Left_Socket" or "Right_Socket".
  PieceDirection mypieceDirection = PieceDirection::TOP;

 protected:
  void OnWake() override;

 private:
  void OnTriggerEnter(Handle<BoxCollider> other);
  void OnTriggerExit(Handle<BoxCollider> other);

  Handle<BoxCollider> box;
};

}  // namespace devava
