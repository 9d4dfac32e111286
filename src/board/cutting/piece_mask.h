#pragma once

#include <array>

#include "engine/render/bitmap.h"

namespace devava {

enum class Fragments;

/// Paints square piece masks as the piece materials read them: cover in alpha, the bevel's light in red.
///
/// No tab or blank crosses a diagonal of the square, so each of the four triangles between the diagonals depends on one
/// side alone. Every mask is therefore copied together from three: all borders, all blanks and all tabs.
class PieceMaskPainter {
 public:
  /// `bevelWidth` is in cells.
  PieceMaskPainter(int pixels, float bevelWidth);

  /// Paints the mask of a type with its bottom-left at `corner`.
  void Paint(Fragments type, Bitmap& target, glm::ivec2 corner) const;

 private:
  int pixels;
  /// By `FragmentAOTU`.
  std::array<Bitmap, 3> uniform;
};

}  // namespace devava
