#pragma once

#include "engine/scene/component.h"

namespace devava::ui {

/// Fades, disables or lets taps through an object and everything below it.
class CanvasGroup final : public Component {
 public:
  void Describe(Properties& properties) override;

  float alpha = 1;
  bool interactable = true;
  /// When false, nothing in the group is hit.
  bool takesHits = true;
};

}  // namespace devava::ui
