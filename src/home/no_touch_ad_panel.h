#pragma once

#include "engine/scene/component.h"

namespace devava {

/// A touch blocker that deactivates its object after `maxTime` scaled seconds; with 0, after one frame.
class NoTouchADPanel : public Component {
 public:
  void SetMaxTime(float seconds) { maxTime = seconds; }
  void Describe(Properties& properties) override { properties.Add("maxTime", maxTime); }

  float maxTime = 0;

 protected:
  void OnUpdate() override;
};

}  // namespace devava
