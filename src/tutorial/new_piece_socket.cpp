/*
 * Watches one side of a piece for a matching neighbour. Trigger contacts set and clear
 * `canJointPiece`, which the piece reads when it is dropped; nothing is joined here. Closing a
 * socket disables its collider, and a permanent close outlasts later calls to open it.
 */
#include "tutorial/new_piece_socket.h"

#include "tutorial/new_piece.h"
#include "tutorial/tutorial_rules.h"
#include "ui_kit/layers.h"

namespace devava {
namespace {

struct SideName {
  const char* name;
  PieceDirection side;
};

constexpr SideName kSides[] = {{"Up_Socket", PieceDirection::TOP},
                               {"Down_Socket", PieceDirection::DOWN},
                               {"Left_Socket", PieceDirection::LEFT},
                               {"Right_Socket", PieceDirection::RIGHT}};

Handle<NewPieceSocket> SocketOf(const Handle<BoxCollider>& box) {
  if (!box || box->object->layer != layers::kPieceSocket) return nullptr;
  return box->Get<NewPieceSocket>();
}

}  // namespace

void NewPieceSocket::OnWake() {
  for (const SideName& side : kSides) {
    // The side comes from the object's name, so renaming a socket in the prefab breaks the match.
    if (object->Name() == side.name) mypieceDirection = side.side;
  }
  box = Child<BoxCollider>("");
  box->onTriggerEnter.Add(this, [this](Handle<BoxCollider> other) { OnTriggerEnter(other); });
  box->onTriggerExit.Add(this, [this](Handle<BoxCollider> other) { OnTriggerExit(other); });
}

void NewPieceSocket::OnTriggerEnter(Handle<BoxCollider> other) {
  const Handle<NewPieceSocket> touching = SocketOf(other);
  if (!touching || !piece || !touching->piece) return;
  const Handle<NewPiece> neighbour = touching->piece;
  const auto towards = tutorial::FacingSide(piece->GetRightRowCol(), neighbour->GetRightRowCol());
  if (!towards) return;
  const Handle<NewPieceSocket> facing = neighbour->SocketOn(tutorial::Opposite(*towards));
  // Being close is not enough: the two sockets must face each other on the sides where the pieces'
  // cells meet. For a neighbour one column to the right, that is RIGHT here and LEFT there.
  if (tutorial::Opposite(mypieceDirection) == touching->mypieceDirection && !neighbour->inList && facing == touching) {
    canJointPiece = neighbour;
  }
}

void NewPieceSocket::OnTriggerExit(Handle<BoxCollider> other) {
  const Handle<NewPieceSocket> leaving = SocketOf(other);
  // Another piece leaving does not clear the partner that is still in contact.
  if (leaving && leaving->piece && leaving->piece == canJointPiece) canJointPiece = nullptr;
}

void NewPieceSocket::CloseSocket(bool forever) {
  if (forever) foreverClose = true;
  box->SetEnabled(false);
}

void NewPieceSocket::OpenSocket() {
  if (!foreverClose) box->SetEnabled(true);
}

}  // namespace devava
