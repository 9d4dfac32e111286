#pragma once

#include <string_view>

#include "engine/core/callback.h"
#include "engine/core/date_time.h"
#include "engine/scene/component.h"

namespace devava {

namespace ui {
class RawImage;
}

class NewPlayerControl;
class StepContrl;

/// The tutorial's finish screen, "FinishPanel": the captured board zooms back into place and becomes the finished
/// picture, particles burst, the step controller's action runs, and "More" ends the tutorial.
class FinishPanel : public Component {
 public:
  /// Hides the panel.
  void SetData(Handle<StepContrl> step, bool isNewPlayer, double starttime, Action finish,
               Handle<NewPlayerControl> controller);
  /// Shows the finish screen; `done` runs when the picture has settled, with the "More" button.
  void Show(Action done);
  void FinishTutorial(std::string_view how);

  static constexpr float kCaptureScale = 1.1377778f;

 protected:
  void OnWake() override;
  void OnDestroy() override;

 private:
  void FindParts();
  void ToFadeShow();
  void ToMoveScale(Action done);
  void PlayParticle();

  Handle<Object> MoreButton;
  Handle<ui::RawImage> FinishImage;
  Handle<Object> particleSquares, particleStars;
  Handle<StepContrl> stepContrl;
  Handle<NewPlayerControl> controller;
  bool isNewPlayer = false;
  /// When the tutorial began, in seconds of `Clock::Steady`.
  double starttime = 0;
  Action Finishction;
  float fadetime = 0.6f;
  Vec2 origin{0, 0};
};

}  // namespace devava
