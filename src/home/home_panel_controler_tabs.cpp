// The controller's switching of tabs.

#include "analytics/analytic.h"
#include "analytics/analytic_scene_data.h"
#include "app/scene_utils.h"
#include "config/player_configuration.h"
#include "game_screen/dialogs/selection_panel.h"
#include "game_screen/dialogs/suspension_panel.h"
#include "home/home_panel_controler.h"
#include "home/navigation/bottom_navigation.h"
#include "model/activity_data_manger.h"
#include "model/game_configuration.h"
#include "rewards/coins/coin_panel.h"
#include "start/loading/loading_big.h"

namespace devava {
namespace {

using enum HomeTabId;

// The daily tab has a button on the bar too, but is left out here: the wheel button is disabled on
// it, and both click methods below ignore it.
bool IsMainTab(HomeTabId tab) { return tab == Gallery || tab == Cateories || tab == MyPuzzles; }

}  // namespace

// Null stands for the start dialog, which is no tab, and for a panel that is not set, so callers
// check the result.
Handle<HomeTab> HomePanelControler::TabOf(HomeTabId tab) const {
  switch (tab) {
    case Gallery: return mGalleryPanel;
    case Cateories: return mCateoriesPanel;
    case MyPuzzles: return mMyPuzzlesPanel;
    case Daily: return mDailyPanel;
    case Activity: return mActivityPanel;
    case Selection: break;
  }
  return nullptr;
}

std::vector<Handle<HomeTab>> HomePanelControler::Tabs() const {
  std::vector tabs{mGalleryPanel, mMyPuzzlesPanel, mCateoriesPanel, mDailyPanel, mActivityPanel};
  // With the missing panels taken out, ShowBarTab can call each tab without a check.
  std::erase_if(tabs, [](const auto& tab) { return !tab; });
  return tabs;
}

void HomePanelControler::ShowHomePanel(HomeTabId tab, bool fromUser, bool sendEvent) {
  ShowHomePanel({.ShowChoosePanel = tab, .FromUser = fromUser, .SendEvent = sendEvent});
}

// The page view goes out after the switch. For the start dialog TabOf gives null, so nothing is
// sent here; ShowStartDialog sends its own events whatever `SendEvent` says.
void HomePanelControler::ShowHomePanel(const ShowRightHomeData& request) {
  const auto point = SceneUtils::LastScenedata();
  const bool reopensStartDialog = point && point->ShowDifficultySelection;
  if (mCoinPanel) mCoinPanel->ShowInHome();
  ReFreshCoin();
  switch (request.ShowChoosePanel) {
    case Gallery:
    case Cateories:
    case MyPuzzles:
    case Daily: ShowBarTab(request, reopensStartDialog); break;
    case Activity: ShowFestival(request, reopensStartDialog); break;
    case Selection: ShowStartDialog(request.DoAnimation); break;
  }
  if (request.SendEvent) Send_PV_Event(request.ShowChoosePanel);
}

void HomePanelControler::ShowBarTab(const ShowRightHomeData& request, bool keepStartDialog) {
  const HomeTabId id = request.ShowChoosePanel;
  mBottomNavigationBar->NotFromUserClicked(id);
  ChoosePanel->SetActive(true);
  // Every tab is closed, the requested one included, before one opens. In the other order the loop
  // would hide the tab just opened.
  for (const auto& tab : Tabs()) tab->CloseTab();
  if (const auto tab = TabOf(id)) tab->OpenTab(request);
  if (!keepStartDialog) {
    CloseStartDialog();
    if (id == Gallery) ReportResumeWindow();
  }
  RefreshWheelButtonInteractable(IsMainTab(id));
}

// The festival page opens over the current tab.
void HomePanelControler::ShowFestival(const ShowRightHomeData& request, bool keepStartDialog) {
  // Without a festival the bar tab opens from a default request, so nothing that was meant for the
  // festival reaches it.
  if (!mActivityPanel || !Activity_DataManger::Instance().HaveActivity()) {
    ShowBarTab({}, keepStartDialog);
    return mLoadingBig->ShowLoading(false);
  }
  // The festival has no button of its own. The bar ignores such a tab number, and would leave the
  // mark on the previous button.
  mBottomNavigationBar->NotFromUserClicked(Gallery);
  mActivityPanel->OpenTab(request);
  if (!keepStartDialog) CloseStartDialog();
  RefreshWheelButtonInteractable(false);
}

// `Unchanged` leaves the dialog as it is, yet the events are sent and the wheel button is disabled
// all the same. A daily picture sends two events, the daily one and the general one.
void HomePanelControler::ShowStartDialog(HomeEntrance entrance) {
  if (mSelectionPanel && entrance != HomeEntrance::Unchanged) {
    if (entrance == HomeEntrance::Slide) {
      mSelectionPanel->InScene();
    } else {
      mSelectionPanel->NoAnimationInScene();
    }
    mSelectionPanel->object->SetActive(true);
  }
  const GameConfiguration& game = GameConfiguration::Instance();
  const std::string& from = AnalyticSceneData::Instance().FromData;
  if (game.GetOneIsDaily(game.chooseMapname)) Analytic::Daily_GameSelect_Pv(from);
  Analytic::GameSelect_Pv(from);
  RefreshWheelButtonInteractable(false);
}

void HomePanelControler::CloseStartDialog() {
  if (mSelectionPanel && mSelectionPanel->object->IsActiveSelf()) mSelectionPanel->ClosePanel(false);
}

void HomePanelControler::ReportResumeWindow() {
  if (PlayerConfiguration::Instance().ShowNewPlayer.Get() != 0 || !mSuspensionPanel) return;
  // The flag is cleared as it is read, so the event goes out once until the flag is set again.
  // While `canShow` is false the flag is not touched, and the report stays due.
  if (mSuspensionPanel->canShow && std::exchange(mSuspensionPanel->NeedSendFirstShow, false)) Analytic::HomeFloat_Pv();
}

// Selects the current tab again, whichever it is: the bar is redrawn and the settings page closes,
// but no tab is opened.
void HomePanelControler::BackHome() { mBottomNavigationBar->BackHome(); }

void HomePanelControler::UserButtomClick(HomeTabId tab) {
  if (IsMainTab(tab)) mBottomNavigationBar->Clicked(tab);
}

// Moves only the mark on the bar. UserButtomClick, by contrast, also runs the bar's `SelectAction`
// if the tab is not selected yet.
void HomePanelControler::NotUserButtomClick(HomeTabId tab) {
  if (IsMainTab(tab)) mBottomNavigationBar->NotFromUserClicked(tab);
}

void HomePanelControler::ShowCompleted() {
  if (!mMyPuzzlesPanel || !mMyPuzzlesPanel->object->IsActive()) return;
  const int shownPage = mMyPuzzlesPanel->GetNowState();
  // Merges new records into both pages. The ShowItem calls after it bypass the top bar, so its
  // index stays at `shownPage`: from page 0, page 1 is shown and then page 0 again.
  mMyPuzzlesPanel->OpenTab({.ShowChoosePanel = MyPuzzles, .ShowPage = shownPage});
  mMyPuzzlesPanel->ShowItem(1);
  if (shownPage == 0) mMyPuzzlesPanel->ShowItem(0);
}

void HomePanelControler::Send_PV_Event(HomeTabId tab) {
  if (const auto panel = TabOf(tab)) panel->Send_PV_Event();
}

void HomePanelControler::Send_PV_Event() {
  // The festival comes first because it opens without closing the tab beneath. Both are then
  // active, and the one in front has to be reported.
  for (const HomeTabId id : {Activity, Daily, MyPuzzles, Cateories, Gallery}) {
    if (const auto tab = TabOf(id); tab && tab->object->IsActive()) return tab->Send_PV_Event();
  }
}

}  // namespace devava
