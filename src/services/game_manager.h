#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "engine/ui/canvas.h"

namespace devava {

/// Keeps its object, which carries the app-wide services, across scenes, and knows the screen fit (`ui::ScreenFit`).
/// `TimeManager` must wake before it.
class GameManager : public UniqueComponent<GameManager> {
 public:
  /// The fit is worked out when it is first asked for, and then kept.
  bool GetInitWithHeightBase() { return Fit().heightBased; }
  float adapt_Width() { return Fit().size.x; }
  float adapt_Height() { return Fit().size.y; }

 protected:
  void OnWake() override;

 private:
  const ui::ScreenFit& Fit();

  std::optional<ui::ScreenFit> fit;
};

}  // namespace devava
