#pragma once

#include "engine/core/callback.h"
#include "engine/core/routine.h"
#include "engine/scene/component.h"

namespace devava {

namespace ui {
class Image;
class RawImage;
}  // namespace ui

class NewPlayerControl;

/// The tutorial's win sequence, on "WinImage": the wave, the capture of the finished board, the hand-over to the
/// finish screen, and a flash that dissolves through the reveal value of its material.
class NewWinParticleImage : public Component {
 public:
  void SetData(Handle<NewPlayerControl> controller, Action finish, Action wave);
  /// Starts the sequence on the persistent app object; it still ends with this image.
  void PlayParticle(Handle<Object> gridPanel);
  /// The end of the sequence, a second from now.
  void FinishPlay();
  /// The end of the sequence, with the congratulations image at full strength, switched off and shrunk to nothing.
  void ShowCongratulations();
  /// Scales the image by the screen's share of the 1080 by 1920 design on each axis, times `tmpScale`.
  void ResetWH();

  float fadetime = 1;
  float design_w = 1080;
  float design_h = 1920;
  Vec2 tmpScale{1, 1};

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
  Handle<ui::RawImage> needMoveImage;
  Handle<ui::Image> congratulationsImage;
  Action finishNormalAction;
  RoutineHandle running;
};

}  // namespace devava
