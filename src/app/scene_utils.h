#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "app/from_jump_scene_data.h"
#include "app/game_kinds.h"
#include "app/win_scene_data.h"
#include "engine/core/routine.h"
#include "engine/core/singleton.h"

namespace devava {

struct SceneLoad;

/// The one way from scene to scene, and the records that travel along.
class SceneUtils : public Singleton<SceneUtils> {
 public:
  static constexpr std::string_view FirstPage = "FirstPage";
  static constexpr std::string_view Home = "Home";
  static constexpr std::string_view JizsawGame_OVERALL = "C_2JizsawGame_OVERALL";
  static constexpr std::string_view JizsawGame_BLOKE = "C_2JizsawGame_BLOKE";
  static constexpr std::string_view WinScene = "C_3WinScene";

  static std::string_view PlaySceneOf(GameMode mode) {
    return mode == GameMode::BLOKE ? JizsawGame_BLOKE : JizsawGame_OVERALL;
  }

  /// Loads a scene in the background; it replaces the current one once `AllowSceneActive` has been called, before or
  /// after this. While a jump is pending, another is refused and its record dropped.
  static void JumpSceneAync(std::string_view scene, std::optional<FromJumpSceneData> record = {});
  /// Loads a scene without waiting for permission.
  static void JumpScene(std::string_view scene, std::optional<FromJumpSceneData> record = {});

  /// The permission is shared: it serves whichever jump is pending or comes next, which uses it up.
  static void AllowSceneActive() { Instance().CanSceneActivation = true; }
  static void NotAllowSceneActive() { Instance().CanSceneActivation = false; }
  static bool AlreadyJump() { return Instance().jumpPending; }

  /// Null before the first one. Readers and writers change it in place.
  static std::shared_ptr<FromJumpSceneData> LastScenedata() { return Instance().returnPoint; }
  /// Nothing keeps the current one.
  static void SetFromJumpSceneData(std::optional<FromJumpSceneData> record);

  /// Null before the first win.
  static std::shared_ptr<WinSceneData> LastWinSceneData() { return Instance().winData; }
  /// Frees the captures of the previous one.
  static void SetWinSceneData(WinSceneData record);

 private:
  Routine FinshLoading(std::shared_ptr<SceneLoad> load);

  bool CanSceneActivation = false;
  bool jumpPending = false;
  std::shared_ptr<FromJumpSceneData> returnPoint;
  std::shared_ptr<WinSceneData> winData;
};

}  // namespace devava
