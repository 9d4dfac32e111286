#pragma once

#include "engine/anim/tween.h"
#include "ui_kit/animation_scene.h"

namespace devava {

/// Slides one element in from the right of the screen to its resting place, and out to the right.
class SliderScene : public AnimationScene {
 public:
  static constexpr float kSeconds = 0.4f;

  /// `SetData` and `SetOrginPos` for a panel that rests where it is now.
  void SetPanel(Handle<Object> panel);

  /// The first entry is the element.
  void SetData(const Elements& elements) override;
  /// The resting place, in the world.
  void SetOrginPos(Vec2 position) { OrginPos = position; }

  using AnimationScene::In_Scene;
  using AnimationScene::Out_Scene;
  void NoAnimation_InScene() override;
  void In_Scene(Action action) override;
  void Out_Scene(Action action) override;

  /// Ends the last slide-out where it is, without its action. A panel that can be reopened while it leaves calls this
  /// first, or the old slide's end would hide it again.
  void CancelOut() { slideOut.Kill(); }
  /// The same for the last slide-in, for a panel that can be closed while it arrives.
  void CancelIn() { slideIn.Kill(); }

 private:
  Handle<Object> AnimationTransform;
  Vec2 OrginPos;
  Tween slideIn;
  Tween slideOut;
};

}  // namespace devava
