/*
 * Enters the play scene's bar, panels and celebrations into the given registry in one call.
 */
#include "game_screen/play_components.h"

#include "game_screen/arbiter/preview_scale_manger.h"
#include "game_screen/first_show_image_panel.h"
#include "game_screen/game_button_panel.h"
#include "game_screen/one_step_particle.h"
#include "game_screen/pause_panel.h"
#include "game_screen/win_particle_image.h"
#include "rewards/coins/reward_panel.h"
#include "settings/setting_game.h"
#include "settings/themes/one_setting_bg.h"

namespace devava {

void RegisterPlayScreenComponents(ComponentRegistry& registry) {
  // GameButtonPanel itself uses three of the others by type: RewardPanel, PreviewScaleManger and
  // SettingGame.
  registry.Add<GameButtonPanel, PreviewScaleManger, Pause_Panel, RewardPanel, SettingGame, OneSettingBG>();
  registry.Add<FirstShowImagePanel, OneStepParticle, WinParticleImage>();
}

}  // namespace devava
