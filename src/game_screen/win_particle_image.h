#pragma once

#include "engine/core/callback.h"
#include "engine/scene/component.h"

namespace devava {

/// The completion sequence, on "WinImage": the win wave with its fanfare, the captures that the win scene starts
/// from, and the jump there. Its object stays hidden until the end, and then swallows taps.
class WinParticleImage : public Component {
 public:
  /// The sequence ends with `board`. `jump` leaves for the win scene; `winWave` ripples the pieces.
  void SetData(Handle<Component> board, Action jump, Action winWave);
  /// `gridPanel` may be null.
  void PlayParticle(Handle<Object> gridPanel, float firstDelay);

 protected:
  void OnEnable() override { ResetWH(); }

 private:
  Routine StartPlayParticle(Handle<Object> gridPanel, float firstDelay);
  void ResetWH();

  Handle<Component> mBoard;
  Action finishJumpAction;
  Action finishNormalAction;
};

}  // namespace devava
