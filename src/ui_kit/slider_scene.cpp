/*
 * Moves one element between a stored resting place and a point to the right, keeping each slide's
 * tween so that it can be cancelled.
 */
#include "ui_kit/slider_scene.h"

#include "engine/render/screen.h"

namespace devava {

void SliderScene::SetPanel(Handle<Object> panel) {
  SetData({panel});
  // Call this while the panel is at rest: in mid-slide it would store a passing position.
  SetOrginPos(panel->Position());
}

void SliderScene::SetData(const Elements& elements) { AnimationTransform = elements.empty() ? nullptr : elements[0]; }

void SliderScene::NoAnimation_InScene() {
  if (AnimationTransform) AnimationTransform->SetPosition(OrginPos);
}

void SliderScene::In_Scene(Action action) {
  if (!AnimationTransform) return;
  // On a screen 1000 wide, x starts at 1500 + 500 = 2000.
  AnimationTransform->SetPosition(Vec2(1.5f * Screen::Width() + Screen::Width() / 2, Screen::Height() / 2));
  slideIn = tween::Move(AnimationTransform, OrginPos, kSeconds).OnComplete(std::move(action));
}

void SliderScene::Out_Scene(Action action) {
  const Vec2 offScreen = OrginPos + Vec2(Screen::Width(), 0);
  slideOut = tween::Move(AnimationTransform, offScreen, kSeconds).OnComplete(std::move(action));
}

}  // namespace devava
