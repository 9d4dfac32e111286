/*
 * Moves the game between scenes and keeps the records that travel along in the singleton. A
 * background jump stores its record, starts the load with activation held back, and leaves a
 * hosted routine to let it go once it is loaded and permitted. A direct jump uses neither the
 * permission nor the pending flag.
 */
#include "app/scene_utils.h"

#include "app/coroutine_manger.h"
#include "app/debug_my.h"
#include "engine/scene/scenes.h"

namespace devava {

void SceneUtils::JumpSceneAync(std::string_view scene, std::optional<FromJumpSceneData> record) {
  SceneUtils& self = Instance();
  if (self.jumpPending) return DeBug_My::LogError("已经跳转");
  SetFromJumpSceneData(std::move(record));
  const std::shared_ptr<SceneLoad> load = Scenes::Instance().Load(scene);
  if (!load) return DeBug_My::LogError("JumpSceneAync: ao == null");
  // Set only once a load exists, so a failed start does not block later jumps.
  self.jumpPending = true;
  load->allowActivation = false;
  CoroutineManger::Start(self.FinshLoading(load));
}

Routine SceneUtils::FinshLoading(std::shared_ptr<SceneLoad> load) {
  co_await NextFrame();
  co_await Until([&] { return load->progress >= SceneLoad::kLoaded && CanSceneActivation; });
  CanSceneActivation = false;
  jumpPending = false;
  load->allowActivation = true;
}

void SceneUtils::JumpScene(std::string_view scene, std::optional<FromJumpSceneData> record) {
  SetFromJumpSceneData(std::move(record));
  Scenes::Instance().Load(scene);
}

void SceneUtils::SetFromJumpSceneData(std::optional<FromJumpSceneData> record) {
  // Without a record the previous one stays in force.
  if (record) Instance().returnPoint = std::make_shared<FromJumpSceneData>(std::move(*record));
}

void SceneUtils::SetWinSceneData(WinSceneData record) {
  if (const auto previous = LastWinSceneData()) previous->Clear();
  Instance().winData = std::make_shared<WinSceneData>(std::move(record));
}

}  // namespace devava
