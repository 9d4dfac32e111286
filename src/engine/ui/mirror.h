#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace devava::ui {

/// Lays its object's children out mirrored, left for right, while the game reads from right to left: their rectangles
/// swap sides in the object, and the texts in them align to the other side. `turnsOver` also turns the object itself
/// over, as an arrow that points the way the reading goes. It acts once, when it wakes.
class Mirror final : public Component {
 public:
  /// Set by the game once it knows its language, before it builds its screens.
  static void SetRightToLeft(bool on);
  static bool RightToLeft();

  void Describe(Properties& properties) override;

  bool turnsOver = false;
  /// Children that stay where they are, such as a dialog's close button.
  std::vector<Handle<Object>> keep;

 protected:
  void OnWake() override;
};

}  // namespace devava::ui
