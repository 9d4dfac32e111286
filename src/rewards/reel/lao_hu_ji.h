#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace devava {

namespace ui {
class RawImage;
}  // namespace ui

/// The stages of a roll of the reels.
enum class LaoHuJiState { Idle, Launcher, Start, Mid, Ending, Over, Max };

/// A slot-machine reel: "StartButton" sets the pictures below "LaoHuJiImages" scrolling upwards. They speed up for half
/// a second, run for two and slow to a halt in another half, wherever that leaves them. Each picture is a tall strip
/// that wraps, and scrolls by moving its window of the texture.
class LaoHuJi : public Component {
 public:
  /// Starts a roll; during one, it speeds up again from where it is.
  void StartRoll();

  LaoHuJiState GetState() const { return mLaoHuJiState; }
  /// Texture heights per frame.
  float GetRollSpeed() const { return RollSpeed; }

 protected:
  void OnWake() override;
  void OnUpdate() override;

 private:
  void Step(float seconds);

  std::vector<Handle<ui::RawImage>> LaoHuJiImages;
  LaoHuJiState mLaoHuJiState = LaoHuJiState::Idle;
  float RollSpeed = 0;
  float TimerCount = 0;
};

}  // namespace devava
