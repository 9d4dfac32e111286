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
/// without its element, marked as refused, which a transition leaves out without a fault.
struct ScaleScene_SpecialData {
  ScaleScene_SpecialData(Handle<Object> element, float startScale, std::vector<float> scales, std::vector<float> pauses,
                         std::vector<float> durations);

  bool operator==(const ScaleScene_SpecialData&) const = default;

  Handle<Object> transform;
  float StartScale = 0;
  std::vector<float> EndScale;
  std::vector<float> DelayTime;
  std::vector<float> EndTime;
  /// The lists differed in length: the record was left without its element on purpose.
  bool refused = false;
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

 protected:
  bool LeftOutOnPurpose(const ScaleScene_SpecialData& record) const override { return record.refused; }

 private:
  std::optional<ScaleScene_NormalData> mNormalData;
};

}  // namespace devava
