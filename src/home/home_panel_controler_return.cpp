// The controller's saving and restoring of the place that the player leaves for a game.

#include <algorithm>

#include "analytics/analytic_scene_data.h"
#include "app/debug_my.h"
#include "app/scene_utils.h"
#include "home/home_panel_controler.h"
#include "home/navigation/bottom_navigation.h"
#include "model/game_configuration.h"
#include "start/loading/loading_big.h"

namespace devava {
namespace {

using enum HomeTabId;

struct TabNames {
  HomeTabId id;
  /// In a return point; in the game's events; to the start dialog.
  std::string_view panel;
  std::string_view analytics;
  std::string_view dialogSource;
};

constexpr TabNames kTabNames[] = {
    {Gallery, FromJumpSceneData::GalleryPanel, AnalyticSceneData::From_Home, "home"},
    {Cateories, FromJumpSceneData::CateoriesPanel, AnalyticSceneData::From_List, "list"},
    {MyPuzzles, FromJumpSceneData::MyPuzzlesPanel, AnalyticSceneData::From_My, "myProgress"},
    {Daily, FromJumpSceneData::DailyPanel, AnalyticSceneData::From_Daily, "daily"},
    {Activity, FromJumpSceneData::ActivityPanel, AnalyticSceneData::From_Activity, "activity"},
};

/// The request that reopens the tab of a return point; nothing for a page that the tab does not have.
std::optional<ShowRightHomeData> RequestFor(HomeTabId tab, const FromJumpSceneData& point) {
  ShowRightHomeData request{.ShowChoosePanel = tab, .SendEvent = !point.ShowDifficultySelection};
  const std::string& page = point.wentToHomePageScene;
  if (tab == Cateories || tab == Activity) request.WhichCateor_Two = page;
  if (tab == Activity) request.WhichCateor_Three = point.wentToHomePageScene_Three;
  if (tab == Daily || tab == Activity) request.DoAnimation = HomeEntrance::AtOnce;
  if (tab == MyPuzzles) {
    if (page != FromJumpSceneData::InProgres && page != FromJumpSceneData::Completed) return std::nullopt;
    request.ShowPage = page == FromJumpSceneData::Completed ? 1 : 0;
  }
  return request;
}

/// Where a return point that names no tab, or no page of its tab, leads instead: the feed, or that tab's first page.
ShowRightHomeData FallbackFor(HomeTabId tab, const FromJumpSceneData& point) {
  return {.ShowChoosePanel = tab == MyPuzzles ? MyPuzzles : Gallery, .SendEvent = !point.ShowDifficultySelection};
}

}  // namespace

void HomePanelControler::SetCurrentSceneData() {
  const bool onFestival = mActivityPanel && mActivityPanel->object->IsActive();
  const HomeTabId id = onFestival ? Activity : mBottomNavigationBar->mCurrentIndex;
  const TabNames& names = *std::ranges::find(kTabNames, id, &TabNames::id);
  FromJumpSceneData point;
  point.wentToHomeScene = point.FromPageScene = names.panel;
  if (const auto tab = TabOf(id)) tab->FillReturnPoint(point);
  SceneUtils::SetFromJumpSceneData(std::move(point));
  AnalyticSceneData::Instance().FromData = names.analytics;
}

Routine HomePanelControler::ShowRightPanel() {
  if (const std::string sid = GameConfiguration::Instance().chooseMapname; !sid.empty()) {
    CoverWithPicture(sid);
    co_await NextFrame();
  }
  const std::shared_ptr<FromJumpSceneData> point = SceneUtils::LastScenedata();
  if (point) {
    // Whatever goes wrong in a tab, the overlays must come down.
    Guarded(this, [&] { ReturnToTab(*point); });
    Guarded(this, [&] { ReopenStartDialog(*point); });
    point->ShowDifficultySelection = false;
  } else {
    DeBug_My::LogError("HomePanelControler:jumpSceneData == null");
    ShowHomePanel(Gallery, false, true);
  }
  mLoadingSmall->SetActive(false);
  mLoadingBig->ShowLoading(false);
}

// The last scene's overlay showed the same picture, so the change of scene is not seen.
void HomePanelControler::CoverWithPicture(const std::string& sid) {
  const PuzzleInfoPtr picture = GameConfiguration::Instance().GetOnePuzzleInfo(sid);
  if (picture) picture->GetImageOneTime("HomeControl ShowRightPanel", PuzzleImageType::Thumbnail, false);
  if (picture && picture->thumbnail) {
    mLoadingBig->SetShowBigData(picture, picture->thumbnail);
  } else {
    mLoadingSmall->SetActive(true);
  }
}

void HomePanelControler::ReturnToTab(const FromJumpSceneData& point) {
  const auto names = std::ranges::find(kTabNames, point.wentToHomeScene, &TabNames::panel);
  if (names == std::end(kTabNames)) {
    DeBug_My::LogError("HomePanelControler: no tab for {}", point.ToString());
    return ShowHomePanel(FallbackFor(Gallery, point));
  }

  const bool reopensStartDialog = point.ShowDifficultySelection;
  if (const auto request = RequestFor(names->id, point)) {
    SetSelectionSource(request->ShowPage == 1 ? "myCompelete" : std::string(names->dialogSource),
                       request->WhichCateor_Three);
    ShowHomePanel(*request);
    const bool scrollsBack = names->id == Activity || (names->id == Gallery && point.willShowvalue);
    if (const auto tab = TabOf(names->id); tab && scrollsBack && !reopensStartDialog) {
      tab->SetCreateCount(point.willShowvalue);
    }
  } else {
    DeBug_My::LogError("HomePanelControler: no page for {}", point.ToString());
    ShowHomePanel(FallbackFor(names->id, point));
  }
  // A reopened start dialog starts the popups when it closes.
  if (names->id != Activity && !reopensStartDialog) AutoPopCreate("jumpSceneData.wentToHomeScene)");
}

void HomePanelControler::ReopenStartDialog(const FromJumpSceneData& point) {
  const bool slides = point.doAimation == FromJumpSceneData::CanAnimation;
  if (!point.ShowDifficultySelection || !(slides || point.doAimation == FromJumpSceneData::NoAnimation)) return;
  ShowHomePanel({.ShowChoosePanel = Selection,
                 .DoAnimation = slides ? HomeEntrance::Slide : HomeEntrance::AtOnce,
                 .SendEvent = true});
}

}  // namespace devava
