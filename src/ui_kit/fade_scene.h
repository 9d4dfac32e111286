#pragma once

#include "ui_kit/animation_scene.h"

namespace devava {

/// An element that fades to an alpha, and in times, of its own.
struct FadeScene_SpecialData {
  /// With the same times in and out.
  FadeScene_SpecialData(Handle<Object> element, float delay, float seconds, float endAlpha)
      : FadeScene_SpecialData(element, delay, seconds, endAlpha, delay, seconds) {}
  FadeScene_SpecialData(Handle<Object> element, float delayIn, float secondsIn, float endAlpha, float delayOut,
                        float secondsOut, float fadeOutStart = -1)
      : transform(element),
        SpecialDelay_in(delayIn),
        SpecialShowTime_in(secondsIn),
        Special_Fade_in_End(endAlpha),
        SpecialDelay_out(delayOut),
        SpecialShowTime_out(secondsOut),
        Special_Fade_Out_start(fadeOutStart) {}

  bool operator==(const FadeScene_SpecialData&) const = default;

  Handle<Object> transform;
  float SpecialDelay_in;
  float SpecialShowTime_in;
  float Special_Fade_in_End;
  float SpecialDelay_out;
  float SpecialShowTime_out;
  /// Kept for the callers that give it; an exit always fades from the alpha that the element has then.
  float Special_Fade_Out_start;
};

/// Fades each element's own graphics and canvas group in to alpha 1, or out to 0. The action runs after the delay and
/// the time, whatever the special elements do; with no normal element it never runs.
class FadeScene : public ListedScene<FadeScene_SpecialData> {
 public:
  using AnimationScene::In_Scene;
  using AnimationScene::Out_Scene;
  void In_Scene(Action action, float NormalDelay, float NormalShowTime) override;
  void Out_Scene(Action action, float NormalDelay, float NormalShowTime) override;
};

}  // namespace devava
