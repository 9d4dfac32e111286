#pragma once

#include "catalogue/client/get_net_date_type.h"
#include "home/home_tab.h"
#include "screen_kit/lists/ui_circular_scroll_view.h"

namespace devava {

class BannerControl;
class NoNetPanel;
class ToTopButton;

/// The first tab: the banner carousel above two columns of the day's feed.
class GalleryPanel : public HomeTab {
 public:
  void ShowThisPanel(bool isOpen);
  /// Makes room for the banner, or takes it back.
  void SetTopPadding(bool haveBanner);
  Handle<UICircularScrollView> GetGalleryScrollView() const { return mcircluarScrollview; }
  /// The scroll position.
  float GetFirstItemIndex() const;
  /// Stops a running scroll to the top.
  void StopToMove();
  static bool isHaveData();

  void FindObject() override;
  void Send_PV_Event() override;
  void OpenTab(const ShowRightHomeData&) override { ShowThisPanel(true); }
  void CloseTab() override { ShowThisPanel(false); }
  void FillReturnPoint(FromJumpSceneData& point) override { point.willShowvalue = GetFirstItemIndex(); }
  void SetCreateCount(std::optional<float> position) override;

 protected:
  void OnUpdate() override;

 private:
  void GetHomeInfo();
  void NoNetShow();
  void StartCreateItem();
  Routine CreateItem();
  void NormalCallBack(Handle<Object> cell, int number);
  void RestartBannerTimer();

  void ReportScrollDepth();
  void MoveResumeWindow();
  void WatchPullDown();

  Handle<UICircularScrollView> mcircluarScrollview;
  Handle<ui::Scrollbar> mVerticalScrollbar;
  Handle<Object> MorePuzzlesComingSoon;
  Handle<ToTopButton> mToTopButton;
  Handle<NoNetPanel> nonetPanel;
  Handle<BannerControl> mBannerContent;
  /// Said while offline over a feed that has its list.
  Handle<Object> mOfflineNotice;
  /// A build of the list is waiting for the feed to get entries.
  bool isWaitingForFeed = false;
  /// The scroll position of the last frame.
  float lastBarValue = 0;
  /// The deepest row reported.
  int maxvalue = -1;
  bool mIsPullDownIng = false;
};

}  // namespace devava
