#pragma once

#include <string>

#include "engine/scene/component.h"

/// Behaviours with which a developer tries something out. No scene of the game carries one; Prefabs/Prototypes/ has
/// their layouts.
namespace devava {

/// Plays the clip "animation" of a child at three times its speed, and again at each press of the child "Button".
class test : public Component {
 protected:
  void OnStart() override;
};

/// Logs its object's position every frame.
class testpos : public Component {
 protected:
  void OnUpdate() override;
};

/// At the key A, its image pops up, pulses twice and fades.
class testshake : public Component {
 protected:
  void OnUpdate() override;
};

/// At the key A, its text is set from right to left.
class teststring : public Component {
 protected:
  void OnUpdate() override;
};

/// Shows in its text what the native plug-in says of the status bar, read anew every frame. A read that fails is
/// logged and leaves the value read before.
class TestAndriod : public Component {
 protected:
  void OnUpdate() override;

 private:
  int NotificationBarPercent_1 = 10;
  int NotificationBarPercent_2 = 20;
  int hight1 = 10;
  int hight2 = 20;
  std::string success_1;
  std::string success_2;
};

namespace QV_Framework {

/// An on-screen log console that switches itself off as it starts, and so never draws or records anything.
class Debugger : public Component {
 public:
  bool AllowDebugging = true;

 protected:
  void OnStart() override { AllowDebugging = false; }
};

}  // namespace QV_Framework
}  // namespace devava
