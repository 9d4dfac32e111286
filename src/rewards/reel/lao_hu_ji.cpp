/*
 * Scrolls all reels at one shared speed, driven by a small state machine. StartRoll only sets the
 * state; each OnUpdate lets Step adjust RollSpeed and then moves every picture's window by it.
 */
#include "rewards/reel/lao_hu_ji.h"

#include "engine/core/time.h"
#include "engine/ui/button.h"
#include "engine/ui/raw_image.h"

namespace devava {
namespace {

constexpr float kTopSpeed = 0.5f;
/// How long each of the two steady stages lasts.
constexpr float kStageSeconds = 1;

}  // namespace

void LaoHuJi::OnWake() {
  LaoHuJiImages = Child("LaoHuJiImages")->GetAllInDescendants<ui::RawImage>();
  Child<ui::Button>("StartButton")->onClick.Set(this, [this] { StartRoll(); });
}

void LaoHuJi::StartRoll() { mLaoHuJiState = LaoHuJiState::Launcher; }

void LaoHuJi::OnUpdate() {
  Step(Time::Delta());
  for (const Handle<ui::RawImage>& reel : LaoHuJiImages) {
    Rect window = reel->uv;
    window.min.y += RollSpeed;
    window.max.y += RollSpeed;
    // Whole turns of the strip change nothing that shows, and would cost precision.
    const float turns = std::floor(window.min.y);
    window.min.y -= turns;
    window.max.y -= turns;
    reel->uv = window;
  }
}

void LaoHuJi::Step(float seconds) {
  using enum LaoHuJiState;
  switch (mLaoHuJiState) {
    case Launcher:
      RollSpeed += seconds;
      if (RollSpeed >= kTopSpeed) {
        RollSpeed = kTopSpeed;
        TimerCount = 0;
        mLaoHuJiState = Start;
      }
      break;
    case Start:
    case Mid:
      TimerCount += seconds;
      if (TimerCount > kStageSeconds) {
        TimerCount = 0;
        // Start leads to Mid and Mid to Ending. The timer restarts from zero each time, so any
        // overshoot of the second is dropped.
        mLaoHuJiState = mLaoHuJiState == Start ? Mid : Ending;
      }
      break;
    case Ending:
      RollSpeed -= seconds;
      if (RollSpeed < 0) {
        RollSpeed = 0;
        TimerCount = 0;
        mLaoHuJiState = Over;
      }
      break;
    default: break;
  }
}

}  // namespace devava
