#pragma once

#include "engine/render/sprite.h"

namespace devava {

enum class Fragments;

/// The masks of one board's pieces. The four sides of each of the 64 piece types are composed into one mask, bevel
/// included, and all masks share one texture, so a whole board is one draw call. The five tab variants look alike.
class EdgeTextureData {
 public:
  /// How far a mask reaches beyond its cell on every side, in cells. It covers the whole of a piece's image.
  static constexpr float kMargin = 0.3f;

  /// The `mask` of a piece's material; none for a value that is no type.
  Sprite GetTextureData(Fragments type);
  void ClearTextureData() { atlas = nullptr; }

 private:
  Texture atlas;
};

}  // namespace devava
