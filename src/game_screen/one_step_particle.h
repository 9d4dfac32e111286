#pragma once

#include "engine/core/callback.h"
#include "engine/scene/component.h"
#include "ui_kit/scale_scene.h"

namespace devava {

/// The celebration of a finished block, on "OneStepWinPanel": a dimmed screen, confetti, and a cheer that pops in
/// and out.
class OneStepParticle : public Component {
 public:
  /// `finished` runs just before the panel hides.
  void ShowParticle_OneSetpPanel(Action finished);
  /// Animated, the cheer shrinks and the finish action runs; otherwise everything hides at once, without the action.
  void HidePanel(bool animated);

 protected:
  void OnWake() override;

 private:
  void ShowParticle();
  Routine ShowText();
  Routine ReadyToScaleSmall();

  ScaleScene textScale;
  Action finishAction;
};

}  // namespace devava
