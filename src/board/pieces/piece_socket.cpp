/*
 * Watches one side of a piece with a trigger box and forgets the joinable piece when its facing
 * socket leaves. The object's name picks the side at wake-up, and the piece type decides whether
 * the side may open.
 */
#include "board/pieces/piece_socket.h"

#include "ui_kit/layers.h"

namespace devava {
namespace {

struct SocketSide {
  std::string_view name;
  PieceDirection direction;
  FragmentDirection side;
};

constexpr SocketSide kSides[] = {
    {"Up_Socket", PieceDirection::TOP, FragmentDirection::TOP},
    {"Down_Socket", PieceDirection::DOWN, FragmentDirection::DOWN},
    {"Left_Socket", PieceDirection::LEFT, FragmentDirection::LEFT},
    {"Right_Socket", PieceDirection::RIGHT, FragmentDirection::RIGHT},
};

}  // namespace

void PieceSocket::OnWake() {
  for (const SocketSide& named : kSides) {
    // An object with another name keeps the TOP defaults.
    if (named.name != object->Name()) continue;
    mySocketDirection = named.direction;
    side = named.side;
  }
  collider = Child<BoxCollider>(".");
  collider->onTriggerExit.Add(this, [this](Handle<BoxCollider> box) {
    if (!box || box->object->layer != layers::kPieceSocket) return;
    const Handle<PieceSocket> other = box->Get<PieceSocket>();
    // Another socket of the same piece may leave without effect; only the one facing this side
    // counts.
    if (other && other->piece == canJointPiece && isRightDirection(other->mySocketDirection)) canJointPiece = nullptr;
  });
}

bool PieceSocket::CanOpen(Fragments fragments) const { return !FragmentsExtension::IsEdge(fragments, side); }

void PieceSocket::OpenSocket(Fragments fragments) {
  // A permanent close blocks this path, but not ForceOpenSocket.
  if (!foreverClose && CanOpen(fragments)) ForceOpenSocket();
}

void PieceSocket::CloseSocket(bool isForever) {
  collider->SetEnabled(false);
  foreverClose |= isForever;
}

BoardCell PieceSocket::isRightPiece(const Piece& otherPiece) const {
  // From (2, 3) to a neighbour at (2, 4) the result is (0, 1). Neighbours never yield (0, 0), so
  // it can stand for a refusal.
  if (RingDistance(piece->GetRightRowCol(), otherPiece.GetRightRowCol()) != 1) return {};
  return {otherPiece.currentRow - piece->currentRow, otherPiece.currentCol - piece->currentCol};
}

bool PieceSocket::isRightDirection(PieceDirection otherPieceDirection) const {
  using PieceDirectionExtension::Next;
  // Two steps round the four sides give the opposite one, in whichever direction Next goes.
  return otherPieceDirection == Next(Next(mySocketDirection));
}

}  // namespace devava
