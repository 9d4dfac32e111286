#pragma once

#include "engine/core/callback.h"
#include "engine/core/routine.h"
#include "engine/scene/component.h"

namespace devava {

namespace ui {
class RawImage;
}

class NewPlayerControl;

/// The tutorial's win sequence, on "WinImage": the wave, the capture of the finished board, the hand-over to the
/// finish screen, and a flash that dissolves through the reveal value of its material.
class NewWinParticleImage : public Component {
 public:
  void SetData(Handle<NewPlayerControl> controller, Action finish, Action wave);
  /// Starts the sequence on the persistent app object; it still ends with this image.
  void PlayParticle(Handle<Object> gridPanel);

  float fadetime = 1;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  Routine StartPlayParticle(Handle<Object> gridPanel);
  void ReadyFinishPlay();
  void ToFadeShow();

  Handle<NewPlayerControl> controller;
  Action finishAction;
  Handle<ui::RawImage> image;
  Action finishNormalAction;
  RoutineHandle running;
};

}  // namespace devava
