#pragma once

#include <string>

#include "engine/input/input.h"
#include "engine/scene/layout.h"
#include "tests/support/engine_test.h"

namespace devava {

/// The bare engine with a canvas to fill and a finger to touch it with. Each move of the finger runs one frame.
class TouchTest : public EngineTest {
 protected:
  static inline const Vec2 kCentre{540, 960};

  void Build(const std::string& objects) {
    canvas = InstantiateXml("<Object name='Canvas'><Canvas/>" + objects + "</Object>");
    Step();
  }

  void Down(Vec2 at) {
    Input::Instance().FeedDown(0, at);
    Step();
  }
  void Move(Vec2 to) {
    Input::Instance().FeedMove(0, to);
    Step();
  }
  /// Also runs the frame without touches that follows.
  void Up() {
    Input::Instance().FeedUp(0, Input::PointerPosition());
    Step(2);
  }
  void Tap(Vec2 at) {
    Down(at);
    Up();
  }

  Handle<Object> canvas;
};

}  // namespace devava
