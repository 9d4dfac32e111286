#pragma once

#include "config/pieces_count.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace devava {

/// One card of the size carousel. It grows and takes colour as it nears the middle, and leans towards it from afar.
class SelectDiffItem : public Component {
 public:
  void SetInitData(PiecesCount size);
  /// Takes the look of a card that lies `offset` to the right of the middle.
  void ShowAt(float offset);
  /// Whether such a card is near enough to be the one that a flick ends on.
  static bool IsInTheMiddle(float offset);

  void Describe(Properties& properties) override;

 protected:
  void OnWake() override;

 private:
  Handle<Object> SelectImage;
  Handle<ui::Image> SelectSideImage;
  Handle<ui::Image> BgImage;
  Handle<ui::Text> SelectPieces;
  /// The word under the total, which the middle card alone shows.
  Handle<ui::Text> Pieces;

  /// A neighbour of the middle card leans in by `posdiffOut`; each further half screen adds `posdiffIn`.
  float posdiffIn = 140;
  float posdiffOut = 42;
  float MaxScale = 1;
  float MinScale = 0.54f;
  /// The colours of the side image and of the total, in the middle and away from it, and that of the label.
  Color sideNear{0, 0.459f, 1, 1};
  Color sideFar{0.6f, 0.6f, 0.6f, 1};
  Color totalNear = kBlack;
  Color totalFar{0.35f, 0.35f, 0.35f, 1};
  Color label{0.6f, 0.6f, 0.6f, 1};
};

}  // namespace devava
