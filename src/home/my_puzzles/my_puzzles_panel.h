#pragma once

#include <string>
#include <vector>

#include "home/home_tab.h"
#include "store/building_puzzle_info.h"
#include "store/finish_puzzle_info.h"

namespace devava {

class SettingHome;
class TopNavigation_Mine;
class UICircularScrollView;

/// The tab of the player's own puzzles: a page of saved games, and a page of finished pictures that are not being
/// played again. Each lists a picture once, the latest first. The tab also leads to the settings.
class MyPuzzlesPanel : public HomeTab {
 public:
  void FindObject() override;
  void Send_PV_Event() override;
  /// Opens on `ShowPage`.
  void OpenTab(const ShowRightHomeData& request) override;
  void CloseTab() override;
  void FillReturnPoint(FromJumpSceneData& point) override;
  void ShowItem(int index) override;
  int GetNowState() const override;
  void CloseSetting() override;

 private:
  /// Its records only grow in number while the scene lasts.
  template <class Record>
  struct Page {
    Handle<UICircularScrollView> grid;
    std::vector<std::shared_ptr<Record>> records;
  };

  template <class Record>
  void SetUpPage(Page<Record>& page, std::string_view scrollView);
  void StartCreateItem();
  void ShowSetting();
  void ShowAchievementPanel();

  Page<BuildingPuzzleInfo> inProgress;
  Page<FinishPuzzleInfo> completed;
  Handle<Object> NoPuzzle;
  Handle<TopNavigation_Mine> mTopNavigationBar_Mine;
  Handle<SettingHome> SettingPanel;
};

}  // namespace devava
