#pragma once

#include <optional>

#include "ui_kit/animation_scene.h"

namespace devava {

/// The keyframes that the normal elements share: each step's scale and duration. Lists of unequal length are logged,
/// and leave the record without steps.
struct ScaleScene_NormalData {
  ScaleScene_NormalData(float startScale, std::vector<float> scales, std::vector<float> durations);

  float StartScale = 0;
  std::vector<float> EndScale;
  std::vector<float> EndTime;
};

/// One element's own keyframes, with a pause after each step. Lists of unequal length are logged, and leave the record
/// without its element.
struct ScaleScene_SpecialData {
  ScaleScene_SpecialData(Handle<Object> element, float startScale, std::vector<float> scales, std::vector<float> pauses,
                         std::vector<float> durations);

  bool operator==(const ScaleScene_SpecialData&) const = default;

  Handle<Object> transform;
  float StartScale = 0;
  std::vector<float> EndScale;
  std::vector<float> DelayTime;
  std::vector<float> EndTime;
};

/// Plays keyframes of uniform scale, the same ones in and out. `NormalShowTime` only says when the action runs; with
/// no normal element it never does.
class ScaleScene : public ListedScene<ScaleScene_SpecialData> {
 public:
  /// Logs keyframes whose lists differ in length, and keeps them: only the steps that have both a scale and a time
  /// play.
  void SetNormalData(ScaleScene_NormalData keyframes);

  using AnimationScene::In_Scene;
  using AnimationScene::Out_Scene;
  void In_Scene(Action action, float NormalDelay, float NormalShowTime) override;
  void Out_Scene(Action action, float NormalDelay, float NormalShowTime) override {
    In_Scene(std::move(action), NormalDelay, NormalShowTime);
  }

 private:
  std::optional<ScaleScene_NormalData> mNormalData;
};

}  // namespace devava
