/*
 * Names the festival component types to the registry in one place, as template arguments, which is
 * why the headers of all the pages, cells and popups meet here. One call takes several types, so
 * the grouping is for the reader: the host and the chip collection, then pages with their parts,
 * then the popups.
 */
#include "events/components.h"

#include "events/collect/chun_ji_jie_ri_2022_collect.h"
#include "events/collect/win_coin_panel_chun_ji_jie_ri.h"
#include "events/core/activity_panel.h"
#include "events/heng/heng_activity.h"
#include "events/heng/jie_ri_dong_hua_2022.h"
#include "events/heng/jie_ri_heng_one_selection.h"
#include "events/heng/jie_ri_select_categroy.h"
#include "events/heng/jie_ri_select_one.h"
#include "events/popups/festival_invitation.h"
#include "events/shu/shu_festival_page.h"
#include "events/shu/shu_puzzle_cell.h"
#include "events/shu/shu_stage_header.h"

namespace devava {

// Each type is listed once across these calls. A new festival component is added to the group it
// belongs with, and its header is included above.
void RegisterEventsComponents(ComponentRegistry& registry) {
  registry.Add<Activity_Panel, ChunJiJieRi_2022_Collect, WinCoinPanel_ChunJiJieRi>();
  registry.Add<ShengDanJie_Heng_2021_Activity, QingRenJie_Heng_Activity, ChunJiJieRi_2022_Heng_Activity>();
  registry.Add<WanShengJie_2021_Activity, WanShengJie_2021_Activity_PuzzleGroup, WanShengJie_2021_Activity_Item_View>();
  registry.Add<ShengDanJie_Shu_2021_Activity, ShengDanJie_Shu_2021_Activity_PuzzleGroup,
               ShengDanJie_Shu_2021_Activity_Item_View>();
  registry.Add<JieRi_SelectCategroy, ShengDanJie_SelectCategroy_2021, JieRi_SelectOne, ShengDanJie_SelectOne_2021>();
  registry.Add<JieRi_Heng_One_Selection, ActivityShengDanJie_Heng_One_Selection_2021,
               ShengDanJie_Heng_2021_Activity_Item_View>();
  registry.Add<JieRiDongHua_2022, ShengDanJieDongHua_2021>();
  registry.Add<WanShengJie_2021_AutoPopup, ShengDanJie_2021_AutoPopup, QingRenJie_2022_AutoPopup,
               ChunJiJieRi_2022_AutoPopup>();
}

}  // namespace devava
