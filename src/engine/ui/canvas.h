#pragma once

#include <vector>

#include "engine/render/screen.h"
#include "engine/scene/component.h"

namespace devava::ui {

/// How a reference, by default the 1080 by 1920 design, fits a screen, as every canvas fits it. Every ratio of a screen
/// to the design comes from here, so that what is measured agrees with what is drawn. The fit follows the screen's
/// shape alone: two screens of one shape show the same layout, whatever their pixels.
struct ScreenFit {
  Vec2 reference = Screen::kDesignSize;
  /// Screen pixels to one unit, `Canvas::WholeScale`.
  float scale = 1;
  /// The screen in the reference's units.
  Vec2 size = Screen::kDesignSize;
  /// The screen is relatively wider than the reference, up to a tablet's 3:4, and its height sets the scale, so it
  /// shows more than the reference's width. A shorter screen is not: it shows less height instead.
  bool heightBased = false;

  static ScreenFit Of(Vec2 screen, Vec2 reference = Screen::kDesignSize);
  /// The fit of the screen as it is now.
  static ScreenFit Current() { return Of(Screen::Size()); }

  /// On each axis, the screen's share of the reference: 1 where the fit matches it, more where more of it shows and
  /// less where less does. Something of the reference's size scaled by it covers the screen.
  Vec2 Share() const { return size / glm::max(reference, 1.0f); }
  /// The screen's shape against the reference's, width over height: above 1 relatively wider, below 1 taller.
  float Shape() const { return Share().x / Share().y; }
};

/// Only what lies inside a canvas is drawn and hit. A canvas with none above it covers the screen and fits its object
/// to the reference resolution by `WholeScale`, at once when it wakes, so that what is measured before the next layout
/// sees its size already. A nested one is drawn and hit as a whole at its own place in the sort order.
class Canvas : public Component {
 public:
  /// The running canvases, the lowest first; those of equal sort order in tree order.
  static std::vector<Canvas*> InDrawOrder();

  /// Screen pixels to one unit of this canvas.
  float ScaleFactor() const;

  /// Screen pixels to one unit of a canvas: on a screen relatively wider than the reference, up to 3:4 where the
  /// reference is 9:16 (a tablet), the height fits the reference and more of its width shows beside it. On any other
  /// screen the width fits it: a tall one shows more of its height, and a shorter one than the tablet shows less,
  /// rather than shrink everything. It depends on the screen's shape alone, so it grows with the screen's pixels.
  static float WholeScale(Vec2 screen, Vec2 reference);

  void Describe(Properties& properties) override;

  int sortOrder = 0;
  Vec2 referenceResolution{1080, 1920};

 protected:
  void OnWake() override;
  void OnLayout() override { Fit(); }

 private:
  void Fit();
};

}  // namespace devava::ui
