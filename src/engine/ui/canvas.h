#pragma once

#include <vector>

#include "engine/render/screen.h"
#include "engine/scene/component.h"

namespace devava::ui {

/// How a reference, by default the 1080 by 1920 design, fits a screen when the whole of it is to show, as the canvases
/// that `Canvas::FitWhole` fits it. Every ratio of a screen to the design comes from here, so that what is measured
/// agrees with what is drawn.
struct ScreenFit {
  Vec2 reference = Screen::kDesignSize;
  /// Screen pixels to one unit, `Canvas::WholeScale`.
  float scale = 1;
  /// The screen in the reference's units.
  Vec2 size = Screen::kDesignSize;
  /// The screen is relatively wider than the reference, and its height sets the scale, so it shows more than the
  /// reference's width. A short screen at least as wide as the reference is not: it shows less height instead.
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

/// Only what lies inside a canvas is drawn and hit. A canvas with none above it covers the screen and scales its object
/// to the reference resolution. A nested one is drawn and hit as a whole at its own place in the sort order.
class Canvas : public Component {
 public:
  /// The running canvases, the lowest first; those of equal sort order in tree order.
  static std::vector<Canvas*> InDrawOrder();

  /// Screen pixels to one unit of this canvas.
  float ScaleFactor() const;

  /// Screen pixels to one unit when the whole reference is to show: the screen's height fits it on a screen relatively
  /// wider than the reference, and its width on any other. A screen at least as wide as the reference never draws it
  /// smaller than one pixel a unit, though: a short, wide screen shows less of the reference's height instead of
  /// shrinking everything.
  static float WholeScale(Vec2 screen, Vec2 reference);
  /// From now on the canvas shows its whole reference by `WholeScale`, whatever `match` says; it is fitted at once, so
  /// what is measured before the next layout sees its size already.
  void FitWhole();

  void Describe(Properties& properties) override;

  int sortOrder = 0;
  Vec2 referenceResolution{1080, 1920};
  /// 0 fits the reference width to the screen's, 1 the height.
  float match = 0;
  /// Set by `FitWhole`.
  bool fitsWhole = false;

 protected:
  void OnWake() override;
  void OnLayout() override { Fit(); }

 private:
  void Fit();
};

}  // namespace devava::ui
