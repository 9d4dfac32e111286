#include "ui_kit/au_to_fade.h"

#include "engine/core/time.h"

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
  avgFade = seconds > 0 ? (startFade - end) / seconds : 0;
  SetAlpha(startFade);
}

void AuToFade::StopFade(float ShowFade) {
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

void AuToFade::SetAlpha(float alpha) {
  for (const Handle<ui::Graphic>& graphic : graphics) {
    if (graphic) graphic->SetAlpha(alpha);
  }
}

}  // namespace devava
