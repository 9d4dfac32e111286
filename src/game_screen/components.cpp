/*
 * Adds the play screen's component types to the registry that the caller passes in: the button and
 * pause panels, the two arbiters, the dialogs and the effects. A further component of this screen
 * needs its header included here and its type in one of the Add lists.
 */
#include "game_screen/components.h"

#include "game_screen/arbiter/preview_scale_manger.h"
#include "game_screen/arbiter/ui_scale_manger1.h"
#include "game_screen/dialogs/play_puzzle_panel.h"
#include "game_screen/dialogs/select_diff.h"
#include "game_screen/dialogs/select_diff_item.h"
#include "game_screen/dialogs/selection_panel.h"
#include "game_screen/dialogs/suspension_panel.h"
#include "game_screen/first_show_image_panel.h"
#include "game_screen/game_button_panel.h"
#include "game_screen/one_step_particle.h"
#include "game_screen/pause_panel.h"
#include "game_screen/win_particle_image.h"

namespace devava {

void RegisterGameScreenComponents(ComponentRegistry& registry) {
  registry.Add<GameButtonPanel, PreviewScaleManger, UIScaleManger1, Pause_Panel>();
  registry.Add<SelectionPanel, SelectDiff, SelectDiffItem, PlayPuzzlePanel, SuspensionPanel>();
  registry.Add<FirstShowImagePanel, OneStepParticle, WinParticleImage>();
}

}  // namespace devava
