/*
 * Runs a notice on two countdowns and keeps another part hidden while that notice shows.
 * `StartFade` sets the countdowns, and `OnUpdate` spends the delay before the fade.
 */
#include "ui_kit/au_to_fade.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/scene/properties.h"
#include "engine/ui/canvas_group.h"

namespace devava {

void AuToFade::OnStart() {
  if (!IsFadeing) object->SetActive(false);
}

void AuToFade::StartFade(float startFade, float end, float seconds, float delay) {
  IsFadeing = true;
  object->SetActive(true);
  endFade = end;
  delaytime = delay;
  duringTime = seconds;
  // From 1 to 0 over 2 s this is 0.5 a second; with 0.5 s left, `OnUpdate` shows 0 + 0.5 * 0.5 =
  // 0.25.
  avgFade = seconds > 0 ? (startFade - end) / seconds : 0;
  SetAlpha(startFade);
}

void AuToFade::StopFade(float ShowFade) {
  // With no time left, `OnUpdate` returns before it can hide the object.
  delaytime = duringTime = 0;
  CollectGraphics();
  SetAlpha(ShowFade);
}

void AuToFade::OnUpdate() {
  delaytime = std::max(delaytime - Time::Delta(), 0.0f);
  if (delaytime > 0 || duringTime <= 0) return;
  duringTime = std::max(duringTime - Time::Delta(), 0.0f);
  if (duringTime == 0) {
    object->SetActive(false);
    IsFadeing = false;
  }
  SetAlpha(endFade + avgFade * duringTime);
}

void AuToFade::SetAlpha(float shown) {
  alpha = shown;
  for (const Handle<ui::Graphic>& graphic : graphics) {
    if (graphic) graphic->SetAlpha(alpha);
  }
}

void MakesWayForNotice::Describe(Properties& properties) {
  properties.Add("notice", notice);
  properties.Add("seconds", seconds);
}

void MakesWayForNotice::OnLayout() {
  float& alpha = object->GetOrAdd<ui::CanvasGroup>()->alpha;
  if (notice && notice->object->IsActive() && notice->Alpha() > 0) {
    alpha = 0;
  } else {
    // At 0.25 s, a frame of 0.05 s adds 0.2.
    alpha = seconds > 0 ? std::min(alpha + Time::Delta() / seconds, 1.0f) : 1.0f;
  }
}

}  // namespace devava
