/*
 * Builds a bare piece and its sockets by hand, then checks what a socket decides: whether a
 * fragment type leaves its side open, whether another piece is the grid neighbour, and which side
 * faces its own. The socket gets its piece through a field, so MakePiece runs before MakeSocket.
 * The collider on the same object shows the result of opening and closing.
 */
#include "board/pieces/long_point.h"
#include "board/pieces/piece.h"
#include "board/pieces/piece_socket.h"
#include "engine/input/box_collider.h"
#include "engine/ui/raw_image.h"
#include "tests/support/engine_test.h"
#include "ui_kit/layers.h"

namespace devava {
namespace {

using Sockets = EngineTest;
using enum PieceDirection;

Handle<Piece> MakePiece(BoardCell home) {
  const Handle<Object> root = Object::Create("Piece");
  const Handle<Object> image = Object::Create("Image");
  image->SetParent(root);
  image->Add<ui::RawImage>();
  image->Add<LongPoint>();
  const Handle<Piece> piece = image->Add<Piece>();
  piece->currentRow = home.row;
  piece->currentCol = home.col;
  return piece;
}

// The side can come only from `name`, since nothing else set here differs between the four sides;
// a misspelt name would test another case.
Handle<PieceSocket> MakeSocket(const std::string& name, Handle<Piece> piece) {
  const Handle<Object> object = Object::Create(name);
  object->layer = layers::kPieceSocket;
  object->Add<BoxCollider>();
  const Handle<PieceSocket> socket = object->Add<PieceSocket>();
  socket->piece = piece;
  return socket;
}

TEST_F(Sockets, ASideIsOpenUnlessItsTypeHasABorderThere) {
  const Handle<Piece> piece = MakePiece({2, 2});
  // Each row pairs a side with a type that has a border there and one that has not: Up_Socket must
  // refuse T_0_0_0 and accept B_0_0_0.
  const struct {
    const char* name;
    Fragments border, inner;
  } sides[] = {
      {"Up_Socket", Fragments::T_0_0_0, Fragments::B_0_0_0},
      {"Right_Socket", Fragments::R_B_0_0, Fragments::L_T_0_0},
      {"Down_Socket", Fragments::L_B_1_1, Fragments::R_T_1_1},
      {"Left_Socket", Fragments::L_1_1_1, Fragments::R_1_1_1},
  };
  for (const auto& [name, border, inner] : sides) {
    const Handle<PieceSocket> socket = MakeSocket(name, piece);
    EXPECT_FALSE(socket->CanOpen(border)) << name;
    EXPECT_TRUE(socket->CanOpen(inner)) << name;
    EXPECT_TRUE(socket->CanOpen(Fragments::C_0_1_1_0)) << name;

    const Handle<BoxCollider> box = socket->Get<BoxCollider>();
    // Closing with false lets the socket open again, so in the next check it is the border alone
    // that keeps the box disabled.
    socket->CloseSocket(false);
    socket->OpenSocket(border);
    EXPECT_FALSE(box->IsEnabled()) << name;
    socket->OpenSocket(inner);
    EXPECT_TRUE(box->IsEnabled()) << name;
    // Closing with true outlasts even a fitting fragment; ForceOpenSocket overrides it.
    socket->CloseSocket(true);
    socket->OpenSocket(inner);
    EXPECT_FALSE(box->IsEnabled()) << "closed for good";
    socket->ForceOpenSocket();
    EXPECT_TRUE(box->IsEnabled());
  }
}

TEST_F(Sockets, OnlyTheFourNeighboursInThePictureAndFacingSidesMatch) {
  const Handle<PieceSocket> socket = MakeSocket("Right_Socket", MakePiece({2, 2}));
  // The offset is the other cell minus the socket's own: {1, 2} against {2, 2} gives {-1, 0}. {0,
  // 0} means no match, and covers a diagonal cell, one two steps away and the piece's own cell.
  const struct {
    BoardCell other, offset;
  } cases[] = {
      {{2, 3}, {0, 1}}, {{1, 2}, {-1, 0}}, {{3, 2}, {1, 0}}, {{2, 1}, {0, -1}},
      {{3, 3}, {0, 0}}, {{2, 4}, {0, 0}},  {{2, 2}, {0, 0}},
  };
  for (const auto& [other, offset] : cases) {
    EXPECT_EQ(socket->isRightPiece(*MakePiece(other)), offset) << other.row << "_" << other.col;
  }
  for (const PieceDirection side : {TOP, LEFT, DOWN, RIGHT}) {
    EXPECT_EQ(socket->isRightDirection(side), side == LEFT) << int(side);
  }
  EXPECT_TRUE(MakeSocket("Up_Socket", MakePiece({0, 0}))->isRightDirection(DOWN));
}

}  // namespace
}  // namespace devava
