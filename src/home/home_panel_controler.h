#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "home/home_tab.h"
#include "screen_kit/home_screen.h"

namespace devava {

class AuToFade;
class AutoPopupWindows_Manger;
class BottomNavigation;
class CoinPanel;
class LoadingBig;
class NoTouchADPanel;
class PlayPuzzlePanel;
class SelectionPanel;
class SuspensionPanel;

/// The home scene's router, on the object "Panel". It wires the panels beside it, shows one tab at a time, and saves
/// and restores the place that the player leaves for a game. A panel that the scene lacks is skipped.
class HomePanelControler : public HomeScreen {
 public:
  HomePanelControler();
  ~HomePanelControler() override;

  // Tabs

  void ShowHomePanel(const ShowRightHomeData& request) override;
  void ShowHomePanel(HomeTabId tab, bool fromUser, bool sendEvent) override;
  void BackHome() override;
  /// Presses the bar's button of the feed, the categories or the player's puzzles as the player would; only marks it.
  void UserButtomClick(HomeTabId tab);
  void NotUserButtomClick(HomeTabId tab);
  /// Rebuilds both lists of the player's puzzles, if that tab is showing.
  void ShowCompleted();
  /// Reports the page view of that tab; of the topmost one that is showing.
  void Send_PV_Event(HomeTabId tab);
  void Send_PV_Event();
  /// Null for the start dialog.
  Handle<HomeTab> TabOf(HomeTabId tab) const;

  void SetCurrentSceneData() override;

  // Dialogs and notices

  void SetSelectionSource(const std::string& source, const std::string& thirdPage = {}) override;
  void ShowReStart(std::shared_ptr<BuildingPuzzleInfo> savedGame, const std::string& scene) override;
  void ShowUnLock(const std::string& sid, Handle<Item_View> cell) override;
  void ShowWheel(const std::string& scene);
  /// Builds and starts the queue of start-up popups; only the first call does.
  void AutoPopCreate(std::string_view wentToHomeScene);
  void ShowTotast(std::string_view textId, std::string_view defaultText) override;
  void ShowNoTouchPanel(float maxTime) override;

  // What the tabs' headers and the bar show

  void ReFreshCoin();
  void RefreshWheelButtonInteractable(bool isOpen);
  void ReFreshWheelRedPoint();
  void ReFreshCategoryNewPoint();
  void RefreshButtomNewPoint();

  Handle<HomeTab> mGalleryPanel, mCateoriesPanel, mMyPuzzlesPanel, mDailyPanel, mActivityPanel;
  Handle<BottomNavigation> mBottomNavigationBar;
  Handle<SelectionPanel> mSelectionPanel;
  Handle<PlayPuzzlePanel> mPlayPuzzlePanel;
  Handle<SuspensionPanel> mSuspensionPanel;
  Handle<CoinPanel> mCoinPanel;
  Handle<Object> mLoadingSmall;
  Handle<LoadingBig> mLoadingBig;
  const std::unique_ptr<AutoPopupWindows_Manger> mPopupWindowsManger;
  /// The first-time tutorial is due.
  bool thisNewPlayer = false;

 protected:
  void OnWake() override;
  void OnEnable() override;
  void OnDestroy() override;

 private:
  void WirePanels();
  std::vector<Handle<HomeTab>> Tabs() const;

  void ShowBarTab(const ShowRightHomeData& request, bool keepStartDialog);
  void ShowFestival(const ShowRightHomeData& request, bool keepStartDialog);
  void ShowStartDialog(HomeEntrance entrance);
  void CloseStartDialog();
  void ReportResumeWindow();

  Routine ShowRightPanel();
  void CoverWithPicture(const std::string& sid);
  void ReturnToTab(const FromJumpSceneData& point);
  void ReopenStartDialog(const FromJumpSceneData& point);

  Handle<Object> ChoosePanel;
  Handle<AuToFade> mTotast;
  Handle<NoTouchADPanel> NoADTouchPanel;
  bool isCanShowAutoPop = true;
};

}  // namespace devava
