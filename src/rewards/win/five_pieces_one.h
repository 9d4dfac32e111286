#pragma once

#include "engine/scene/component.h"

namespace devava {

/// A fragment that comes loose from a random side of the won picture and flies into the gift box.
class FivePieces_One : public Component {
 public:
  /// Fragments wait for their turn by `index`. It has hidden itself when `arrived` runs.
  void Fly(int index, Vec2 giftBox, Action arrived);
};

}  // namespace devava
