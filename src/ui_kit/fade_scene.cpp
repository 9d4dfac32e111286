/*
 * Fades elements in and out by starting tweens on their graphics and canvas group. Normal elements
 * share the caller's delay and time, while special ones take both from their record.
 */
#include "ui_kit/fade_scene.h"

#include "engine/anim/tween.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/raw_image.h"

namespace devava {
namespace {

void FadeGroup(Handle<ui::CanvasGroup> group, float from, float to, float delay, float seconds) {
  tween::Value(group, from, to, seconds, [group](float alpha) { group->alpha = alpha; }).Delay(delay);
}

void FadeIn(const Object& element, float alpha, float delay, float seconds, bool clearRawImage) {
  for (const Handle<ui::Graphic>& graphic : element.GetAll<ui::Graphic>()) {
    // A raw image of a normal element is not cleared first, so its fade starts from the alpha it
    // has; a special element's is cleared.
    if (clearRawImage || !graphic.As<ui::RawImage>()) graphic->SetAlpha(0);
    tween::Fade(graphic, alpha, seconds).Delay(delay);
  }
  if (const auto group = element.Get<ui::CanvasGroup>()) FadeGroup(group, 0, alpha, delay, seconds);
}

void FadeOut(Handle<Object> element, float delay, float seconds) {
  // `Out_Scene` passes its handles on untested, so a destroyed element is caught here.
  if (!element) return;
  for (const Handle<ui::Graphic>& graphic : element->GetAll<ui::Graphic>())
    tween::Fade(graphic, 0, seconds).Delay(delay);
  if (const auto group = element->Get<ui::CanvasGroup>()) FadeGroup(group, group->alpha, 0, delay, seconds);
}

}  // namespace

void FadeScene::In_Scene(Action action, float NormalDelay, float NormalShowTime) {
  for (const Handle<Object>& element : normal) {
    if (element) FadeIn(*element, 1, NormalDelay, NormalShowTime, /*clearRawImage=*/false);
  }
  // The timer counts the normal times alone: with a delay of 0 and 0.2 s the action is due at 0.2
  // s, though a special element with 0.1 s and 0.2 s fades until 0.3 s.
  if (!normal.empty()) tween::After(this, NormalDelay + NormalShowTime, action);
  for (const FadeScene_SpecialData& record : special) {
    if (!record.transform) continue;
    FadeIn(*record.transform, record.Special_Fade_in_End, record.SpecialDelay_in, record.SpecialShowTime_in,
           /*clearRawImage=*/true);
  }
}

void FadeScene::Out_Scene(Action action, float NormalDelay, float NormalShowTime) {
  for (const Handle<Object>& element : normal) FadeOut(element, NormalDelay, NormalShowTime);
  if (!normal.empty()) tween::After(this, NormalDelay + NormalShowTime, action);
  for (const FadeScene_SpecialData& record : special) {
    FadeOut(record.transform, record.SpecialDelay_out, record.SpecialShowTime_out);
  }
}

}  // namespace devava
