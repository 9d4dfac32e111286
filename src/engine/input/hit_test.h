#pragma once

#include <vector>

#include "engine/scene/object.h"

namespace devava {

struct Hit {
  Handle<Object> object;
  int layer = 0;
};

/// Every object with a running graphic that takes hits at that screen point, the topmost first. Alpha plays no part;
/// clips, masks and canvas groups do.
std::vector<Hit> HitTest(Vec2 point);

/// The first of those, or null.
Handle<Object> TopmostHit(Vec2 point);

}  // namespace devava
