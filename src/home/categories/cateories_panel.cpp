/*
 * Runs the categories tab as a switch between the tile list and two picture grids, which share its
 * title, back button and no-network overlay. `FindObject` must come first, as it finds the views
 * and gives them the tab. `OpenTab` and the tiles go through `ShowOneCateorie`, which picks the
 * grid by the category's group; `Recovery` closes the grids and brings the list back. The grids
 * set `NowCateory` through `ResetCateory`, and `Recovery` sets it to null again.
 */
#include "home/categories/cateories_panel.h"

#include "analytics/analytic.h"
#include "app/debug_my.h"
#include "catalogue/client/httpdata.h"
#include "engine/ui/button.h"
#include "engine/ui/mirror.h"
#include "engine/ui/text.h"
#include "home/categories/category_rules.h"
#include "home/categories/cateories_panel_all_cateory.h"
#include "home/categories/cateories_panel_one_cateory.h"
#include "home/home_panel_controler.h"
#include "i18n/mulit_language_manager_text.h"
#include "model/game_configuration.h"
#include "ui_kit/no_net_panel.h"

namespace devava {
namespace {

/// How far the title makes way for the back button.
constexpr float kTitleIndent = 90;

}  // namespace

void CateoriesPanel::OnWake() {
  // The header has just been laid out for the reading direction: the title's home is read again from where it now is.
  woken = true;
  // The position read here already includes the mirrored indent, so that is taken out again: a
  // title found at -190 with an indent of 90 has its home at -100.
  if (TitleText && ui::Mirror::RightToLeft()) titleHome = TitleText->object->AnchoredPosition() + Vec2(titleIndent, 0);
}

void CateoriesPanel::FindObject() {
  if (TitleText) return;
  CateoriesPanel_NoNet = Child<NoNetPanel>("CateoriesPanel_NoNet");
  TitleText = Child<ui::Text>("CateoriesTitle");
  titleHome = TitleText->object->AnchoredPosition();
  BackButton = Child<ui::Button>("BackButton");
  mCateoriesPanel_AllCateory = Child<CateoriesPanel_AllCateory>("CateoriesPanel_AllCateory");
  mCateoriesPanel_OneCateory = Child<CateoriesPanel_OneCateory>("CateoriesPanel_OneCateory");
  mCateoriesPanel_SelectionCateory = Child<CategoryGrid>("CateoriesPanel_SelectionCateory");
  mCateoriesPanel_AllCateory->SetControl(this);
  mCateoriesPanel_OneCateory->SetControl(this);
  mCateoriesPanel_SelectionCateory->SetControl(this);
  SetUpHeader("CateoriesPanel_Btn");
  // This moves the title, so it has to wait until `titleHome` has been read.
  ResetCateory(nullptr);
}

void CateoriesPanel::OpenTab(const ShowRightHomeData& request) {
  GameConfiguration::Instance().GetBuildingPuzzleInfo();
  GameConfiguration::Instance().GetFinishPuzzleInfo();
  object->SetActive(true);
  RefreshWheelRedPoint();
  NoNetShow();
  mCateoriesPanel_AllCateory->RegistNoNet(true);
  if (request.WhichCateor_Two.empty()) return Recovery(false);

  const CategorysPtr category = FindCategory(request.WhichCateor_Two);
  if (!category) DeBug_My::LogError("CateoriesPanel: no category {}", request.WhichCateor_Two);
  ShowOneCateorie(category, false);
  // A category that could not be opened must not leave the tab blank.
  if (!NowCateory) mCateoriesPanel_AllCateory->ShowAllCateory();
}

void CateoriesPanel::ShowOneCateorie(const CategorysPtr& category, bool fromUser) {
  const GameConfiguration& game = GameConfiguration::Instance();
  if (game.IsSelectionCategorys(category)) {
    // `Hide` also hides the shared back button, so the other grid has to be hidden before the new
    // one opens and shows it.
    mCateoriesPanel_OneCateory->Hide(fromUser, false);
    mCateoriesPanel_SelectionCateory->ShowOneCateorie(category, fromUser);
  } else if (game.IsNormalCategorys(category)) {
    mCateoriesPanel_SelectionCateory->Hide(fromUser, false);
    mCateoriesPanel_OneCateory->ShowOneCateorie(category, fromUser);
  }
  homePanelControler->RefreshButtomNewPoint();
}

void CateoriesPanel::Recovery(bool fromUser) {
  // The origin is taken and cleared in one step, so a later return does not act on it again.
  const std::string openedFrom = std::exchange(BackUtils::Instance().Cateory_One_Back, {});
  const bool backToFeed = openedFrom == BackUtils::FromBanner;
  mCateoriesPanel_AllCateory->RegistNoNet(false);
  // When the player goes back to the feed the thumbnails are freed at once; otherwise the grid
  // keeps them until it is gone.
  mCateoriesPanel_OneCateory->Hide(fromUser, fromUser && backToFeed);
  mCateoriesPanel_SelectionCateory->Hide(fromUser, fromUser && backToFeed);
  ResetCateory(nullptr);
  mCateoriesPanel_AllCateory->ShowAllCateory();
  if (backToFeed) homePanelControler->ShowHomePanel(HomeTabId::Gallery, fromUser, true);
  if (fromUser && openedFrom == BackUtils::FromCateory) Analytic::Main_ListPv();
}

void CateoriesPanel::Send_PV_Event() {
  // The selection grid sends no page view from here. For the other grid `NowCateory` is set,
  // because opening it calls `ResetCateory`.
  if (mCateoriesPanel_SelectionCateory->IsOpen()) return;
  if (mCateoriesPanel_OneCateory->IsOpen()) {
    Analytic::ListItem_Click(NowCateory->categoryRank, NowCateory->categoryNetid);
  } else {
    Analytic::Main_ListPv();
  }
}

void CateoriesPanel::FillReturnPoint(FromJumpSceneData& point) {
  if (NowCateory) point.wentToHomePageScene = std::to_string(NowCateory->categoryNetid);
}

void CateoriesPanel::RefreshNewPoint() {
  mCateoriesPanel_AllCateory->RefreshNewPoint();
  mCateoriesPanel_OneCateory->ReShowOneCateorie();
}

void CateoriesPanel::ResetCateory(CategorysPtr category) {
  NowCateory = std::move(category);
  TitleText->SetText(NowCateory ? GetCateiorsName(*NowCateory)
                                : Localised(LanguageKey::Home_Categories_Title, "Categories"));
  titleIndent = NowCateory ? kTitleIndent : 0;
  // Until the tab wakes its header reads from left to right; it is mirrored, indent and all, as it wakes.
  const bool mirrored = woken && ui::Mirror::RightToLeft();
  // With a home at x 200 and an indent of 90, the title stands at 290, or at 110 once mirrored;
  // for the list the indent is 0 and it returns to 200.
  TitleText->object->SetAnchoredPosition(titleHome + Vec2(mirrored ? -titleIndent : titleIndent, 0));
}

void CateoriesPanel::SetBackButton_Show(bool isShow) { BackButton->object->SetActive(isShow); }

void CateoriesPanel::SetBackButton_Click(Action action) {
  // Both grids use this button, so the action of the grid opened before must go first.
  BackButton->onClick.Clear();
  BackButton->onClick.Add(std::move(action));
}

void CateoriesPanel::HideAllCategory() { mCateoriesPanel_AllCateory->Hide(); }

void CateoriesPanel::NoNetShow(const CategorysPtr& category) {
  CateoriesPanel_NoNet->AutoShow(category ? HasPictures(*category) : isHaveCatroriesData(), httpdata::IsNetwork());
}

}  // namespace devava
