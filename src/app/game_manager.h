#pragma once

#include <optional>

#include "engine/scene/component.h"

namespace devava {

/// How the 1080 by 1920 design fits a screen: as the game's canvases fit it, by `ui::Canvas::WholeScale`.
struct ScreenFit {
  /// The screen is relatively wider than the design, and its height sets the scale, so it shows more than the
  /// design's width.
  bool heightBased = false;
  /// The screen's size in the design's units.
  Vec2 size;

  static ScreenFit Of(Vec2 screen);
};

/// Keeps its object, which carries the app-wide services, across scenes, and knows the screen fit. `TimeManager` must
/// wake before it.
class GameManager : public UniqueComponent<GameManager> {
 public:
  /// The fit is worked out when it is first asked for, and then kept.
  bool GetInitWithHeightBase() { return Fit().heightBased; }
  float adapt_Width() { return Fit().size.x; }
  float adapt_Height() { return Fit().size.y; }

 protected:
  void OnWake() override;

 private:
  const ScreenFit& Fit();

  std::optional<ScreenFit> fit;
};

}  // namespace devava
