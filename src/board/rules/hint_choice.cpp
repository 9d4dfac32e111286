#include "board/rules/hint_choice.h"

#include "engine/core/random.h"

namespace devava {

std::optional<BoardCell> ChooseHint(const BoardGrid<HintCandidate>& pieces, bool edgesOnly) {
  using Place = HintCandidate::Place;
  std::vector<BoardCell> cells = pieces.Cells();
  Random::Shuffle(cells);

  std::optional<BoardCell> choice;
  Place best = Place::None;
  for (const BoardCell cell : cells) {
    const HintCandidate& piece = pieces[cell];
    const bool counts = edgesOnly ? piece.isEdge : !piece.groupHasEdge;
    if (!counts || piece.place >= best) continue;
    best = piece.place;
    choice = cell;
  }
  return choice;
}

}  // namespace devava
