#pragma once

#include <vector>

#include "engine/ui/graphic.h"

namespace devava {

/// A timed notice: shown at once, held for a delay, faded evenly and then hidden. One that is visible in its layout
/// hides as it starts, unless a fade has begun by then.
class AuToFade : public Component {
 public:
  /// Starts or restarts the notice. With a `seconds` of 0 it stays.
  void StartFade(float startFade, float endFade, float seconds, float delay);
  /// Ends the countdown and sets every graphic's alpha, neither showing nor hiding the object.
  void StopFade(float ShowFade);
  bool IsFading() const { return IsFadeing; }

 protected:
  void OnWake() override { CollectGraphics(); }
  void OnStart() override;
  void OnUpdate() override;

 private:
  void CollectGraphics() { graphics = object->GetAllInDescendants<ui::Graphic>(); }
  void SetAlpha(float alpha);

  std::vector<Handle<ui::Graphic>> graphics;
  float endFade = 0;
  /// What is left of the delay and of the fade.
  float delaytime = 0;
  float duringTime = 0;
  /// Alpha a second.
  float avgFade = 0;
  bool IsFadeing = false;
};

}  // namespace devava
