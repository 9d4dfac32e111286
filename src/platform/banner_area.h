#pragma once

#include "engine/core/singleton.h"
#include "engine/scene/object.h"

namespace devava::platform {

/// Where the banner ad stands on the screen, so that a dialog can keep above it.
class BannerArea : public Singleton<BannerArea> {
 public:
  /// In world units; empty while no banner shows.
  Rect Area() const { return strip && strip->IsActive() ? strip->WorldBounds() : Rect{}; }

  /// The ads' implementation names the object that draws its banner.
  Handle<Object> strip;
};

}  // namespace devava::platform
