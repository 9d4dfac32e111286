#pragma once

#include <string>

#include "catalogue/client/get_net_date_type.h"
#include "catalogue/records/categorys.h"
#include "home/daily/daily_calendar_rules.h"
#include "home/home_tab.h"

namespace devava {

class ExpandCircularScrollView;
class NoNetPanel;
class TodayPuzzle_Daily;

namespace ui {
class Button;
}  // namespace ui

/// The tab of daily puzzles: today's card, and under it a section for each month, newest first, of one cell a day,
/// the latest day first. The list is built when the months are known, and again whenever a month gains or loses days,
/// and after midnight.
class DailyPanel : public HomeTab {
 public:
  void FindObject() override;
  void Send_PV_Event() override;
  /// Shows the back button only when the home banner asked.
  void OpenTab(const ShowRightHomeData& request) override;
  void CloseTab() override;

  void ShowThisPanel(bool isOpen, const std::string& from);
  /// The tab has no entrance of its own: both show it at once.
  void InScene() { object->SetActive(true); }
  void NoAnimationInScene() { object->SetActive(true); }
  void ClosePanel() { object->SetActive(false); }
  /// Builds the list again: with `force`, even when no month has changed.
  void StartCreateItem(bool force);
  /// A month header's request has been answered.
  void MonthArrived(GetNetDateType outcome);
  void OnDayChange();
  void Back(bool fromUser, bool doAnimation);

  /// The view of the month list.
  Handle<Object> ListView() const;

  /// The months shown, which the list's numbers refer to; empty after a change of day until the next build.
  CategorysList mNowDailyCategorys;
  /// The section description that the list last got.
  std::string listcount;

 protected:
  void OnWake() override;
  void OnEnable() override;

 private:
  bool isHaveData() const;
  void NoNetShow();
  void GetDailyInfo();
  Routine CreateItem(bool force);
  void ExpandCallBack(Handle<Object> header, Handle<Object> cell, int index, int childIndex);
  void FillCell(Handle<Object> cell, int index, int childIndex);

  Handle<ExpandCircularScrollView> mcircluarScrollview;
  Handle<NoNetPanel> nonetPanel;
  Handle<ui::Button> mBackButton;
  Handle<Object> mTitle;
  Handle<TodayPuzzle_Daily> _mTodayPuzzle_Daily;
  /// Of the months on show.
  DailySections sections;
  bool subscribed = false;
  RoutineHandle GetDataRoutine;
};

}  // namespace devava
