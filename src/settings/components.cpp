/*
 * Hands the component classes of the settings pages, the developer tools and the prototypes to one
 * registry in a single call.
 */
#include "settings/components.h"

#include "settings/about_panel.h"
#include "settings/developer/test_button_groups.h"
#include "settings/developer/test_panel.h"
#include "settings/info_panels/evaluate_panel.h"
#include "settings/prototypes/createpuzzle.h"
#include "settings/prototypes/my_drag_clip.h"
#include "settings/prototypes/try_outs.h"
#include "settings/setting_game.h"
#include "settings/setting_home.h"
#include "settings/themes/one_setting_bg.h"
#include "settings/themes/theme_frame.h"

namespace devava {

// The classes are only named here, so their headers have to be included above; a new one takes an
// include and a place in a list.
void RegisterSettingsComponents(ComponentRegistry& registry) {
  registry.Add<SettingHome, AboutPanel, TestPanel, Home_TestButtonGroup, Game_TestButtonGroup>();
  registry.Add<Createpuzzle, Createpuzzle_500500, Createpuzzle_Clip, MyDrag_Clip>();
  registry.Add<test, testpos, testshake, teststring, TestAndriod, QV_Framework::Debugger>();
  registry.Add<EvaluatePanel, SettingGame, OneSettingBG, ThemeFrame>();
}

}  // namespace devava
