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
  /// The alpha that it last gave its graphics.
  float Alpha() const { return alpha; }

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
  float alpha = 1;
};

/// A part that a notice stands over while it shows, as a card's caption under a notice on the same matter: it is hidden
/// while any of the notice shows and fades back in once the notice has gone, so that the two are never read over each
/// other. It drives its own object's canvas group.
class MakesWayForNotice final : public Component {
 public:
  void Describe(Properties& properties) override;

 protected:
  void OnLayout() override;

 private:
  Handle<AuToFade> notice;
  float seconds = 0.25f;
};

}  // namespace devava
