#pragma once

#include "engine/scene/component.h"

namespace devava {

/// Puts the markers "GridLT" and "GridRB", its siblings, on the corners of the board.
class GridPanel : public Component {
 protected:
  void OnStart() override {
    const Rect board = object->WorldBounds();
    Child("../GridLT")->SetPosition({board.min.x, board.max.y});
    Child("../GridRB")->SetPosition({board.max.x, board.min.y});
  }
};

}  // namespace devava
