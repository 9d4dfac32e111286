#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "board/board_grid.h"
#include "board/pieces/fragments.h"
#include "board/pieces/piece_direction.h"
#include "engine/core/math.h"

namespace devava {

/// One piece of a board. As it stands it is a new piece in the tray.
struct OnePieceInfo {
  static constexpr int kNoGroup = -1;

  BoardCell Home() const { return {currentRow, currentCol}; }

  /// In its parent. It matters only for a piece that lies free and alone.
  Vec2 anchorsPos{0, 0};
  Vec2 gameScale{1, 1};
  int groupIndex = kNoGroup;
  int currentCol = -1;
  int currentRow = -1;
  bool inLock_Map = false;
  bool inList = true;
  PieceEdgeShape edgeShape_Top = PieceEdgeShape::Shape1;
  PieceEdgeShape edgeShape_Down = PieceEdgeShape::Shape1;
  PieceEdgeShape edgeShape_Left = PieceEdgeShape::Shape1;
  PieceEdgeShape edgeShape_Right = PieceEdgeShape::Shape1;
  Fragments fragments = Fragments::MAX;
  PieceDirection pieceDirection = PieceDirection::MAX;
};

struct OneGroupInfo {
  int groupIndex = OnePieceInfo::kNoGroup;
  Vec2 anchorsPos{0, 0};
  PieceDirection groupDirection = PieceDirection::MAX;
};

/// A whole board as plain data, freshly cut or saved.
struct OneMapInfo {
  /// The picture's id.
  std::string mapid;
  /// One for every cell, in grid order.
  std::vector<OnePieceInfo> onePieceInfos;
  std::vector<OneGroupInfo> oneGroupInfos;
};

/// The text begins with the stage that failed: "oneMapInforead", "pieceinfos" or "groupinfos".
class UnreadableBoard : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// The stored text: a JSON object whose two lists are JSON texts of their own.
std::string WriteBoard(const OneMapInfo& board);

/// Reads a board of that side and checks that it can be played to its end: every cell has exactly one sound piece.
/// Every group of the result has a record. Throws `UnreadableBoard`.
OneMapInfo ReadBoard(std::string_view text, int side);

}  // namespace devava
