#pragma once

#include "engine/core/callback.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"

namespace devava {

/// The start reveal, on "FirstShowImagePanel": the whole picture fades in, then flies into the preview button.
class FirstShowImagePanel : public Component {
 public:
  void StartAnimation(Texture picture, Action finished);
  /// Hides the panel, and runs the action of `StartAnimation` if there was one.
  void FinishAnimation();

 private:
  Action finishAction;
};

}  // namespace devava
