#pragma once

#include <optional>

#include "board/board_grid.h"

namespace devava {

/// What the choice of a hint knows of a piece.
struct HintCandidate {
  /// In the order in which hints prefer them. `None` is a piece that is locked or out of play.
  enum class Place { Free, Tray, Group, None };

  Place place = Place::None;
  bool isEdge = false;
  bool groupHasEdge = false;
};

/// The home of a random piece of the most preferred place. With the edge filter on only edge pieces count; with it off,
/// all but the groups that hold an edge piece. Nothing when no piece counts.
std::optional<BoardCell> ChooseHint(const BoardGrid<HintCandidate>& pieces, bool edgesOnly);

}  // namespace devava
