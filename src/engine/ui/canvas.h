#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace devava::ui {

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
