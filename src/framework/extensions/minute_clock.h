#pragma once

#include "engine/scene/component.h"

namespace devava::zorvan {

/// Ticks every 60 seconds of scaled time, on an object of its own that outlives scenes.
class MinuteClock : public UniqueComponent<MinuteClock> {
 public:
  /// Called once, before the first scene.
  static void Install();

  Event<> EveryMinuteEvent;

 protected:
  void OnWake() override;

 private:
  Routine Tick();
};

}  // namespace devava::zorvan
