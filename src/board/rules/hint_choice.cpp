#include "board/rules/hint_choice.h"

#include <numeric>

#include "engine/core/random.h"

namespace devava {
namespace {

std::vector<int> ShuffledIndices(int count) {
  std::vector<int> indices(count);
  std::iota(indices.begin(), indices.end(), 0);
  Random::Shuffle(indices);
  return indices;
}

}  // namespace

std::optional<BoardCell> ChooseHint(const BoardGrid<HintCandidate>& pieces, bool edgesOnly) {
  using Place = HintCandidate::Place;
  // The rows in one random order, and within each row the columns in another; of each place the last piece met counts.
  const std::vector<int> rows = ShuffledIndices(pieces.Side());
  const std::vector<int> cols = ShuffledIndices(pieces.Side());
  std::optional<BoardCell> lastOf[static_cast<int>(Place::None)];
  for (const int row : rows) {
    for (const int col : cols) {
      const HintCandidate& piece = pieces[{row, col}];
      if (piece.place == Place::None || !(edgesOnly ? piece.isEdge : !piece.groupHasEdge)) continue;
      lastOf[static_cast<int>(piece.place)] = BoardCell{row, col};
    }
  }
  for (const std::optional<BoardCell>& choice : lastOf) {
    if (choice) return choice;
  }
  return std::nullopt;
}

}  // namespace devava
