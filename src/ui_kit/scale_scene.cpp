/*
 * Builds scale animations from keyframe lists, one set shared by the normal elements and one for
 * each special element. The constructors refuse lists of unequal length by leaving the record
 * empty, which `Play` then skips. The completion action runs on a timer of its own, not at the end
 * of the tweens.
 */
#include "ui_kit/scale_scene.h"

#include "app/debug_my.h"
#include "engine/anim/tween.h"

namespace devava {
namespace {

template <class Keyframes>
void Play(Handle<Object> element, const Keyframes& keyframes, std::span<const float> pauses, float delay) {
  // A refused record ends here, before its start scale could touch the element.
  if (!element || keyframes.EndScale.empty()) return;
  // Set at once and not after the delay, so the element waits at its start scale.
  element->SetScale(keyframes.StartScale);
  const Tween steps = tween::Sequence(element).Wait(delay + 0.01f);
  // With a delay of 0.2, two steps of 0.1 and pauses of 0.05, the sequence lasts 0.2 + 0.01 + 0.15
  // + 0.15 = 0.51 seconds.
  for (size_t k = 0; k < std::min(keyframes.EndScale.size(), keyframes.EndTime.size()); ++k) {
    steps.Append(tween::Scale(element, keyframes.EndScale[k], keyframes.EndTime[k]));
    if (k < pauses.size()) steps.Wait(pauses[k]);
  }
}

}  // namespace

ScaleScene_NormalData::ScaleScene_NormalData(float startScale, std::vector<float> scales,
                                             std::vector<float> durations) {
  if (scales.size() != durations.size()) {
    DeBug_My::LogError("ScaleScene_NormalData length:EndScale:{}  EndTime:{}", scales.size(), durations.size());
    return;
  }
  StartScale = startScale;
  EndScale = std::move(scales);
  EndTime = std::move(durations);
}

ScaleScene_SpecialData::ScaleScene_SpecialData(Handle<Object> element, float startScale, std::vector<float> scales,
                                               std::vector<float> pauses, std::vector<float> durations) {
  if (scales.size() != pauses.size() || scales.size() != durations.size()) {
    DeBug_My::LogError("ScaleScene_NormalData length:EndScale:{} DelayTime:{} EndTime:{}", scales.size(), pauses.size(),
                       durations.size());
    refused = true;
    return;
  }
  transform = element;
  StartScale = startScale;
  EndScale = std::move(scales);
  DelayTime = std::move(pauses);
  EndTime = std::move(durations);
}

void ScaleScene::SetNormalData(ScaleScene_NormalData keyframes) {
  if (keyframes.EndScale.size() != keyframes.EndTime.size()) {
    DeBug_My::LogError("ScaleScene:SetNormalData  EndScale:{}  EndTime:{}", keyframes.EndScale.size(),
                       keyframes.EndTime.size());
  }
  mNormalData = std::move(keyframes);
}

void ScaleScene::In_Scene(Action action, float NormalDelay, float NormalShowTime) {
  for (const Handle<Object>& element : normal) {
    if (mNormalData) Play(element, *mNormalData, {}, NormalDelay);
  }
  // A delay of 0.2 and a show time of 0.3 run the action after 0.5 seconds, however long the
  // keyframes are.
  if (!normal.empty()) tween::After(this, NormalDelay + NormalShowTime, action);
  for (const ScaleScene_SpecialData& record : special) Play(record.transform, record, record.DelayTime, NormalDelay);
}

}  // namespace devava
