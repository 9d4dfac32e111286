#pragma once

#include <string_view>

#include "engine/scene/component.h"

namespace devava {

namespace zorvan {
class IRemoteConfig;
}

/// Turns this start's remote values into the player's test groups, the reminder hours and the ad keys. When the fetch
/// has ended and they are applied, it destroys its object.
class FireBaseABTest : public UniqueComponent<FireBaseABTest> {
 public:
  // The remote keys.
  static constexpr std::string_view GameDifficulty = "game_difficulty_min";
  static constexpr std::string_view GameStartAnimation = "puzzle_preview_test";
  static constexpr std::string_view GameNotification = "dailypush_v1";
  static constexpr std::string_view GameActivity_WanShengJie_2021 = "halloween_event_test";
  static constexpr std::string_view GameActivity_ShengDanJie_2021 = "xmas_event_test";
  static constexpr std::string_view GameDifficultRecord = "exp_game_number";
  static constexpr std::string_view GamePause_Test = "exp_pause_ad";
  static constexpr std::string_view GameWinImageSave_Test = "exp_image_save";
  static constexpr std::string_view GameEdge_Test = "exp_shape";
  static constexpr std::string_view GameBG_Test = "exp_gamebg";
  static constexpr std::string_view GameCollect_Test = "exp_collectable";
  static constexpr std::string_view GameConfidence_Test = "exp_confidence";
  static constexpr std::string_view GameAutoAttach_Test = "exp_alignment";
  static constexpr std::string_view GameWinShare_Test = "exp_image_save_2";
  static constexpr std::string_view AD_devava_interstitial_cs_20220304 = "devava_interstitial_cs_20220304";
  static constexpr std::string_view AD_devava_reward_cs_20220304 = "devava_reward_cs_20220304";

 protected:
  void OnWake() override;
  void OnStart() override { StartRoutine(ApplyWhenFetched()); }

 private:
  Routine ApplyWhenFetched();

  zorvan::IRemoteConfig* RemoteConfig = nullptr;
};

}  // namespace devava
