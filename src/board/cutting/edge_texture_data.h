#pragma once

#include <map>

#include "board/board_grid.h"
#include "engine/render/sprite.h"

namespace devava {

enum class Fragments;

/// The masks of one board's pieces. The four sides of each piece type are composed into one mask, bevel included, and
/// all masks share one texture, so a whole board is one draw call. The five tab variants look alike.
class EdgeTextureData {
 public:
  /// How far a mask reaches beyond its cell on every side, in cells. It covers the whole of a piece's image.
  static constexpr float kMargin = 0.3f;

  /// Makes the masks of the types on a board, as fine as its pieces are large.
  void Compose(const BoardGrid<Fragments>& types);
  /// The `mask` of a piece's material; none for a type that is not on the board.
  Sprite GetTextureData(Fragments type) const;
  void ClearTextureData() { masks.clear(); }

 private:
  std::map<Fragments, Sprite> masks;
};

}  // namespace devava
