#pragma once

#include "engine/scene/component.h"

namespace devava::zorvan {

/// The framework's object, "Zorvan Runtime", which outlives scenes. It fills the container as it wakes, and runs the
/// work that outside services bring to the main thread.
class RuntimeHost : public UniqueComponent<RuntimeHost> {
 public:
  /// Called once, before the first scene.
  static void Install();

 protected:
  void OnWake() override;
  void OnUpdate() override;
};

}  // namespace devava::zorvan
