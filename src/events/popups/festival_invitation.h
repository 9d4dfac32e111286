#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/date_time.h"
#include "events/popups/au_to_popup_windows_base.h"
#include "model/activity_data_manger.h"
#include "ui_kit/scale_scene.h"

namespace devava {

namespace ui {
class Button;
class Text;
}  // namespace ui

/// What a festival's invitation writes on which days. The texts name the current year.
struct InvitationDays {
  Activity_type festival;
  /// The child that holds the window and is scaled in.
  std::string_view box;
  /// What stands between "TIME:" and the festival's dates.
  std::string_view blanks;
  /// The festival's first and last days, of the current year, shown in the player's language.
  int firstMonth, firstDay, lastMonth, lastDay;
  /// The days of the month on which the dates show.
  int datesMonth, datesFirst, datesLast;
  /// The days of the month on which the days left show.
  int countdownMonth, countdownFirst, countdownLast;
  /// The days left are this number less the day; with 0, the whole days until the first of the next month.
  int countdownFrom;
  bool hourUpdates;
  /// The window also shows the progress of the chip collection.
  bool collect;
};

/// A festival's invitation, which the popup queue shows once a day while the festival is open and not complete: its
/// dates or the days left, and for the Spring Festival the chips collected. Start opens the festival's page.
class FestivalInvitation : public AuToPopup_Windows_Base {
 public:
  void SetData(AutoPopupWindows_Manger* manager, Handle<HomePanelControler> home) override;
  void ShowWindows() override;

  /// The text of the date line at that local time; none outside the festival's days.
  std::optional<std::string> EndInDaysText(DateTime now) const;
  /// -1 writes the dates; any other number the days left.
  void SetText_EndInDays(int totaldays);
  void SetEndInDays_Text();
  void ShowPanelSlider();
  int GetNowCollect() const;
  void EnterActivityPanel();
  void ClosePanel();
  void HourChange() { SetEndInDays_Text(); }

  const InvitationDays& days;
  AutoPopupWindows_Manger* mAutoPopupWindows_Manger = nullptr;
  Handle<HomePanelControler> mHomePanelControler;
  Handle<ui::Button> mStartButton, mCloseButton;
  Handle<Object> mShowGroup;
  /// The plain content and, where the festival has chips, the content with their progress.
  Handle<Object> mBGImage_NormalContent, mBGImage_CollectContent;
  std::vector<Handle<ui::Text>> mInDay_Texts;
  Handle<Object> mSlider_BG, mSlider_FG;
  Handle<ui::Text> mSlider_FG_Text;
  ScaleScene mScaleScene;

 protected:
  explicit FestivalInvitation(const InvitationDays& days) : days(days) {}
  void OnWake() override { FindObject(); }

 private:
  void FindObject();
  std::string TextFor(int totaldays, int year) const;

  bool found = false;
};

class WanShengJie_2021_AutoPopup : public FestivalInvitation {
 public:
  WanShengJie_2021_AutoPopup();
};

class ShengDanJie_2021_AutoPopup : public FestivalInvitation {
 public:
  ShengDanJie_2021_AutoPopup();
};

class QingRenJie_2022_AutoPopup : public FestivalInvitation {
 public:
  QingRenJie_2022_AutoPopup();
};

class ChunJiJieRi_2022_AutoPopup : public FestivalInvitation {
 public:
  ChunJiJieRi_2022_AutoPopup();
};

}  // namespace devava
