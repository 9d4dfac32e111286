#pragma once

#include "engine/scene/component.h"
#include "ui_kit/slider_scene.h"

namespace devava {

class TestPanel;

/// The About page: the version and the two policies. It slides in whenever it is activated. Fifteen presses within one
/// of its two-second windows open the developer mode's pass-phrase panel.
class AboutPanel : public Component {
 protected:
  void OnWake() override;
  void OnEnable() override { sliderScene.In_Scene(nullptr); }
  void OnUpdate() override;

 private:
  static constexpr float kWindowSeconds = 2;
  static constexpr int kSecretPresses = 15;

  void BackHome();

  SliderScene sliderScene;
  Handle<TestPanel> mTestPanel;
  /// What is left of the current window, and the presses in it.
  float testTimer = kWindowSeconds;
  int inputCount = 0;
};

}  // namespace devava
