#pragma once

#include "engine/scene/component.h"

namespace devava::zorvan {

/// The framework's object, "Zorvan Runtime", which outlives scenes. It fills the container as it wakes.
class RuntimeHost : public UniqueComponent<RuntimeHost> {
 public:
  /// Called once, before the first scene.
  static void Install();

 protected:
  void OnWake() override;
};

}  // namespace devava::zorvan
