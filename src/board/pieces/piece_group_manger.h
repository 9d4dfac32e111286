#pragma once

#include <vector>

#include "board/pieces/one_piece_group.h"
#include "ui_kit/idle_pool.h"

namespace devava {

/// Makes, numbers, merges and pools the groups of one board. The controller adds it to its own object.
class PieceGroupManger : public Component {
 public:
  void SetData(Handle<DevavaPuzzleController> controller) { devavaPuzzleController = controller; }
  Handle<DevavaPuzzleController> GetDevavaPuzzleController() const { return devavaPuzzleController; }
  const std::vector<Handle<OnePieceGroup>>& GetUseGroup() const { return UseGroup; }

  /// An empty group among the free pieces, numbered above every other.
  Handle<OnePieceGroup> PieceGroupOutFactory();
  void PieceGroupInFactory(Handle<OnePieceGroup> group);
  /// Joins a dropped piece, with its group, to a piece that stays where it is.
  void PiecesInGroup(Handle<Piece> pieceA_move, Handle<Piece> pieceB_nomove);

 private:
  Handle<DevavaPuzzleController> devavaPuzzleController;
  int index = 0;
  std::vector<Handle<OnePieceGroup>> UseGroup;
  IdlePool<OnePieceGroup> Groups;
};

}  // namespace devava
