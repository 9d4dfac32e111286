#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"

namespace devava {

/// Keeps a theme's art round the board. The scene's background carries it in two bands of its picture, `topBand` and
/// `bottomBand` (rows from the picture's top, in its own units), which lie just above and below the board on a screen
/// of the design's shape. Where they are not in sight there, as on a short screen that shows the board smaller, or
/// where the tray rises over the room's foot, the theme's upright art stands beside the board instead, in the children
/// "Left" and "Right", the right one turned over. A theme without such art ("Side" beside its background picture) has
/// no bands to keep.
class ThemeFrame : public Component {
 public:
  void Describe(Properties& properties) override;

  /// Takes the art that belongs with the background picture at that resource path.
  void SetTheme(std::string_view backgroundPath);
  /// Where the theme's art is shown on the screen, in world units: the two bands, or the two sides. None for a theme
  /// that has no art beyond its colours.
  std::vector<Rect> ArtAreas() const;
  /// The board that the art frames, on the screen.
  Rect BoardArea() const { return board ? board->WorldBounds() : Rect{}; }

 protected:
  void OnWake() override;
  void OnLayout() override;

 private:
  /// The background's band between those rows, on the screen.
  Rect BandOnScreen(Vec2 rows) const;

  Handle<ui::RawImage> background;
  /// The board's room between the bars, the board in it, and the tray, which may come up over the room's foot.
  Handle<Object> room, board, tray;
  Vec2 topBand{100, 176};
  Vec2 bottomBand{688, 765};
  /// Clear of the board and of the screen's sides.
  float gap = 18;
  /// Less room than this beside the board, in canvas units, takes no art.
  float minSide = 120;

  Handle<ui::Image> left, right;
  Sprite side;
  bool besideBoard = false;
};

}  // namespace devava
