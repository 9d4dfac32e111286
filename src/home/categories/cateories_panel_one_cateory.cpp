/*
 * Adapts the common grid to the rewards: it swaps in the list of pictures won and puts a notice up
 * while that is empty.
 */
#include "home/categories/cateories_panel_one_cateory.h"

#include "catalogue/client/httpdata.h"
#include "engine/ui/button.h"
#include "home/categories/category_rules.h"
#include "home/categories/cateories_panel.h"
#include "home/home_panel_controler.h"
#include "model/game_configuration.h"

namespace devava {

void CateoriesPanel_OneCateory::SetControl(Handle<CateoriesPanel> tab) {
  CategoryGrid::SetControl(tab);
  mShowNeedUnLock = Child("CateoriesImage_One_ScrollView/ShowNeedUnLock");
  mShowNeedUnLock->Child<ui::Button>("NoUnLockPuzzle")->onClick.Set(this, [tab] {
    tab->homePanelControler->ShowWheel("TryGet_Reward");
  });
}

CategorysPtr CateoriesPanel_OneCateory::Listed(const CategorysPtr& category) const {
  // The won list must carry the reward id too, because `ReShowOneCateorie` and `ShowNeedUnLock`
  // test `NowCateory`, which is this result.
  return IsRewardCategory(*category) ? GameConfiguration::Instance().GetAllRewardHaveCategorys() : category;
}

void CateoriesPanel_OneCateory::ReShowOneCateorie() {
  if (IsOpen() && IsRewardCategory(*NowCateory) && GameConfiguration::Instance().GetHaveNewRewardPuzzle()) {
    // The copy keeps the argument alive and unchanged while `ShowOneCateorie` replaces
    // `NowCateory`.
    ShowOneCateorie(CategorysPtr(NowCateory), false);
  }
}

void CateoriesPanel_OneCateory::ShowNeedUnLock() {
  const bool online = httpdata::IsNetwork();
  mShowNeedUnLock->SetActive(online && IsRewardCategory(*NowCateory) && !HasPictures(*NowCateory));
  if (!online) mCateoriesPanelControl->NoNetShow(NowCateory);
}

}  // namespace devava
