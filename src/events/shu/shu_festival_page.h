#pragma once

#include <map>
#include <string>
#include <string_view>

#include "catalogue/client/get_net_date_type.h"
#include "catalogue/client/server_ids.h"
#include "catalogue/records/categorys.h"
#include "catalogue/records/puzzle_info.h"
#include "engine/core/routine.h"
#include "events/core/activity_base.h"
#include "model/activity_data_manger.h"

namespace devava {

class ExpandCircularScrollView;
class NoNetPanel;

namespace ui {
class Button;
class CanvasGroup;
}  // namespace ui

/// What tells the two vertical festival pages apart, besides the chests of Christmas.
struct ShuFestivalRules {
  Activity_type festival = Activity_type::None;
  int ServerIds::*groupId = nullptr;
  /// The loading and no-network overlay, and whether it retries by itself when the page first looks it up.
  std::string_view noNetChild;
  bool retryAtOnce = false;
  /// Names the stage request in the log.
  std::string_view requestKey;
  /// Whether a new build of the list stops the one that runs; else both run to the end, with the same result.
  bool stopsRunningBuild = true;
  /// The wait before a build; with `settleAtRandom`, a wait of up to a second after the list has been laid out.
  float firstWait = 0;
  bool settleAtRandom = false;
  /// Whether the page opens at the current stage after a build, or each time it has centred its columns.
  bool scrollsAfterBuild = true;
};

/// A festival shown as one vertical list of stages: each group of the festival's server group is a stage header and
/// under it its puzzles, two in a row. A stage's puzzles are locked while the stage before it has one unfinished. Its
/// layout has "BackButton", "ExpandScrollView" and the overlay that its rules name. The list builds, and the cells
/// load their pictures, while the page is hidden, but all of it ends with the page.
class ShuFestivalPage : public Activity_Base {
 public:
  void ShowThisPanel(bool isOpen, bool /*sendEvent*/) override { Show(isOpen); }
  void ShowThisPanel(bool isOpen, const std::string& /*whichCategorys*/, bool /*sendEvent*/) override { Show(isOpen); }
  void SetData(Handle<HomePanelParent> homePanelParent) override;
  /// The content's vertical position; 0 without content.
  float GetFirstItemIndex() const override;
  /// Scrolls to the current stage whatever the position asked; a kept scroll position is never restored.
  void SetContentPos(float content_pos) override;
  void Send_PV_Event() override;

  /// Whether the puzzle's stage is locked: the stage just before it has an unfinished puzzle.
  bool IsLock(std::string_view sid);
  /// Whether every puzzle of the stage is finished; a stage without puzzles is.
  bool IsAllUnLock(int stage);
  /// The stage is locked; the first never is.
  bool IsAllLock(int stage);
  /// The stage that the page opens at, by the festival's own count; see the two pages.
  virtual int LastAllUnLockGroup() = 0;
  /// (Re)builds the list.
  void StartCreateItem();
  /// The list of stages.
  Handle<ExpandCircularScrollView> List() const { return mcircluarScrollview; }
  int GroupId() const;

  /// The festival's stages in server order.
  CategorysList Activity_Categorys;

 protected:
  explicit ShuFestivalPage(ShuFestivalRules rules) : rules(rules) {}
  void OnWake() override;
  void OnEnable() override;
  void OnLayout() override;
  /// The header of the stage to scroll to, or -1 for the top.
  virtual int ScrollStage() = 0;
  /// After the page has opened.
  virtual void OnShown() {}

  /// Rebuilds the index of each stage's puzzles; a missing stage list is logged and keeps the last one.
  void ReSetPuzzle();
  std::map<int, PuzzleInfoList> Activity_Puzzle;

 private:
  void FindObject();
  void Show(bool isOpen);
  bool HaveStages() const { return !Activity_Categorys.empty(); }
  void NoNetShow();
  void RequestStages();
  void StagesArrived(GetNetDateType outcome);
  void ReadStages();
  Routine AdaptLayout();
  void FitColumns();
  Routine CreateItem();
  void ExpandCallBack(Handle<Object> header, Handle<Object> cell, int index, int childIndex);
  static void ClearPuzzleImage(Handle<Object> cell);
  void Back();

  const ShuFestivalRules rules;
  Handle<ui::Button> mBackButton;
  Handle<ExpandCircularScrollView> mcircluarScrollview;
  Handle<Object> ExpandContent;
  float content_weight = 0;
  Handle<NoNetPanel> nonetPanel;
  bool isNeedAutoSetPos = true;
  RoutineHandle CreateItemCoroutine;
  RoutineHandle adaptation;
  /// The festival's scene, which scrolls away with the list, and the bar that takes its place under the title.
  Handle<Object> hero;
  Handle<ui::CanvasGroup> topBar;
  float heroY = 0;
};

/// Halloween 2021: it opens at the stage being played.
class WanShengJie_2021_Activity : public ShuFestivalPage {
 public:
  WanShengJie_2021_Activity();
  /// The first locked stage; 0 when none is.
  int LastAllUnLockGroup() override;

 protected:
  int ScrollStage() override;
};

/// Christmas 2021, as a vertical page: it opens at the first unfinished stage, and stages 3 and 5 carry a chest that
/// gives one of the festival's reward pictures once the stage and all before it are finished.
class ShengDanJie_Shu_2021_Activity : public ShuFestivalPage {
 public:
  ShengDanJie_Shu_2021_Activity();
  /// The last stage of the leading run of finished ones; -1 when the first is unfinished.
  int LastAllUnLockGroup() override;
  /// Plays the opening of a chest from that world position over the page, then runs `onDone`. The list stands still
  /// meanwhile.
  void PlayAnimation(float x, float y, float z, Action onDone, Texture photo);
  /// Reports chest 1 or 2 as ready to open, once each time the page is shown.
  void SendBoxReward(int chest);

 protected:
  int ScrollStage() override;
  void OnShown() override;

 private:
  Routine GetRewardImage();

  bool NeedSendNotGet_1 = true;
  bool NeedSendNotGet_2 = true;
  float TimeCount = 0;
};

}  // namespace devava
