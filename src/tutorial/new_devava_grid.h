#pragma once

#include "engine/input/pointer_event.h"
#include "engine/scene/component.h"

namespace devava {

/// A target cell of the tutorial board, with a hit box on layer 9 that covers its square.
class NewDevavaGrid : public Component {
 public:
  /// The box takes the grid panel's size divided by the rows and columns.
  void SetData(int row, int col, int rows, int cols);

  /// The box's size.
  Vec2 sizeScale{1, 1};
  int currentRow = 0;
  int currentCol = 0;
  /// Set whenever a piece of this cell is found over it.
  bool lockMap = false;
};

/// A slot of the tutorial tray, with a hit box on layer 10.
class NewListGrid : public Component {};

/// Hides the parent of its parent when it is pressed.
class ClickClose : public Component, public IPointerDown {
 public:
  void OnPointerDown(const PointerEvent& event) override;
};

}  // namespace devava
