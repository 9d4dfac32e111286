/*
 * Hands the home screen's component types to the registry, in groups that largely follow the
 * folders they come from. The calls pass types and no objects, so a new type needs its header
 * included here and a place in one of the calls.
 */
#include "home/components.h"

#include "engine/scene/component_registry.h"
#include "home/banner/banner_control.h"
#include "home/banner/banner_index_button.h"
#include "home/banner/category_events.h"
#include "home/banner/daily_event.h"
#include "home/banner/festival_events.h"
#include "home/banner/my_scroll_loop.h"
#include "home/banner/one_puzzle_events.h"
#include "home/categories/cateories_item.h"
#include "home/categories/cateories_item_view.h"
#include "home/categories/cateories_panel.h"
#include "home/categories/cateories_panel_all_cateory.h"
#include "home/categories/cateories_panel_one_cateory.h"
#include "home/daily/daily_item_view.h"
#include "home/daily/daily_panel.h"
#include "home/daily/today_puzzle_daily.h"
#include "home/daily/zhe_die_fu_cai_dan.h"
#include "home/feed/gallery_item_view.h"
#include "home/feed/gallery_panel.h"
#include "home/feed/to_top_button.h"
#include "home/home_panel_controler.h"
#include "home/my_puzzles/my_puzzle_cell.h"
#include "home/my_puzzles/my_puzzles_panel.h"
#include "home/navigation/achievement_panel.h"
#include "home/navigation/bottom_button.h"
#include "home/navigation/bottom_navigation.h"
#include "home/navigation/top_navigation.h"
#include "home/no_touch_ad_panel.h"
#include "home/unlock/unlockthe_puzzle_panel.h"
#include "screen_kit/lists/expand_circular_scroll_view.h"
#include "screen_kit/lists/ui_circular_scroll_view_zhe_die.h"

namespace devava {

void RegisterHomeComponents(ComponentRegistry& registry) {
  registry.Add<NoTouchADPanel>();
  registry.Add<HomePanelControler, ExpandCircularScrollView, UICircularScrollView, UnlockthePuzzlePanel>();
  registry.Add<AchievementPanel, BottomButton, BottomNavigation, TopNavigation_Cateory, TopNavigation_Mine>();
  registry.Add<GalleryItem_View, GalleryPanel, ToTopButton>();
  registry.Add<UICircularScrollView_ZheDie>();
  // `CategoryGrid` is not listed, as it is a base whose protected constructor needs a `Kind`; its
  // two derived grids, which are built without arguments, are listed instead. `CateoriesPanel`
  // still looks the selection grid up as a `CategoryGrid`. That grid has no header of its own and
  // comes in with that of `CateoriesPanel_OneCateory`.
  registry.Add<CateoriesPanel, CateoriesPanel_AllCateory, CateoriesPanel_OneCateory, CateoriesPanel_SelectionCateory>();
  // `CateoriesItem` is likewise a base and not listed: the list asks a tile for the base, and the
  // tile's object carries the long or the square kind.
  registry.Add<CateoriesItem_Long, CateoriesItem_Square, CateoriesItem_View>();
  registry.Add<MyPuzzlesPanel, InProgresItem_View, ComPletedItem_View>();
  registry.Add<DailyPanel, DailyItem_View, TodayPuzzle_Daily, ZheDie_FuCaiDan>();
  registry.Add<BannerControl, BannerIndexButton, MyScrollLoop, DailyEvent>();
  registry.Add<FreePhoto_Event, MyStery_Event, CoinPhoto_Event, FreePhoto_OnePuzzle_Event, MyStery_One_Event>();
  registry.Add<ChunJiJieRi_2022_Event, QingRenJie_2022_Event, ShengDanJie_2021_Event, WanShengJie_2021_Event>();
}

}  // namespace devava
