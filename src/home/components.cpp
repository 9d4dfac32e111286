#include "home/components.h"

#include "engine/scene/component_registry.h"
#include "game_screen/dialogs/play_puzzle_panel.h"
#include "game_screen/dialogs/select_diff.h"
#include "game_screen/dialogs/select_diff_item.h"
#include "game_screen/dialogs/selection_panel.h"
#include "game_screen/dialogs/suspension_panel.h"
#include "home/feed/gallery_item_view.h"
#include "home/feed/gallery_panel.h"
#include "home/feed/to_top_button.h"
#include "home/home_panel_controler.h"
#include "home/navigation/achievement_panel.h"
#include "home/navigation/bottom_button.h"
#include "home/navigation/bottom_navigation.h"
#include "home/navigation/top_navigation.h"
#include "home/unlock/unlockthe_puzzle_panel.h"

namespace devava {

void RegisterHomeComponents(ComponentRegistry& registry) {
  registry.Add<SelectionPanel, SelectDiff, SelectDiffItem, PlayPuzzlePanel, SuspensionPanel>();
  registry.Add<HomePanelControler, UICircularScrollView, UnlockthePuzzlePanel>();
  registry.Add<AchievementPanel, BottomButton, BottomNavigation, TopNavigation_Cateory, TopNavigation_Mine>();
  registry.Add<GalleryItem_View, GalleryPanel, ToTopButton>();
}

}  // namespace devava
