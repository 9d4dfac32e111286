/*
 * Shows a festival's invitation: its dates or the days left, for some festivals the chips
 * collected, and a button to the festival page. Each window class only picks its row of kDays, and
 * the shared code reads the layout, dates and options from there. The manager calls SetData, then
 * ShowWindows, which plays the entrance and fills in the texts. Both begin with FindObject, so the
 * parts are in place whichever runs first.
 */
#include "events/popups/festival_invitation.h"

#include <algorithm>
#include <cmath>

#include "analytics/analytic.h"
#include "app/time_manager.h"
#include "config/player_configuration.h"
#include "engine/core/clock.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "home/home_panel_controler.h"
#include "i18n/locale_forms.h"
#include "i18n/mulit_language_manager_text.h"

namespace devava {
namespace {

using enum Activity_type;

// Each row holds the festival's first and last day, the days on which that range is shown, and the
// days on which a countdown replaces it. Halloween runs from 20 October to 7 November, shows its
// dates until 31 October and counts down from 1 November.
constexpr InvitationDays kDays[] = {
    {ActivityName_WanShengJie_2021, "BGImage", "        ", 10, 20, 11, 7, 10, 20, 31, 11, 1, 7, 8, false, false},
    {ActivityName_ShengDanJie_2021, "BGImage", "        ", 12, 10, 12, 31, 12, 1, 21, 12, 22, 31, 32, false, false},
    {ActivityName_QingRenJie_2022, "BGImage", "    ", 2, 1, 2, 28, 2, 1, 20, 2, 21, 28, 0, true, false},
    {ActivityName_ChunJiJieRi_2022, "ShowGroup", "    ", 3, 11, 3, 31, 3, 1, 23, 3, 24, 31, 0, true, true},
};

// The festival must have a row here, as the result is dereferenced without a fallback.
const InvitationDays& DaysOf(Activity_type festival) {
  return *std::ranges::find(kDays, festival, &InvitationDays::festival);
}

const ChunJiJieRi_2022_Data& Spring() { return ChunJiJieRi_2022_Data::Instance(); }

}  // namespace

WanShengJie_2021_AutoPopup::WanShengJie_2021_AutoPopup() : FestivalInvitation(DaysOf(ActivityName_WanShengJie_2021)) {}
ShengDanJie_2021_AutoPopup::ShengDanJie_2021_AutoPopup() : FestivalInvitation(DaysOf(ActivityName_ShengDanJie_2021)) {}
QingRenJie_2022_AutoPopup::QingRenJie_2022_AutoPopup() : FestivalInvitation(DaysOf(ActivityName_QingRenJie_2022)) {}
ChunJiJieRi_2022_AutoPopup::ChunJiJieRi_2022_AutoPopup() : FestivalInvitation(DaysOf(ActivityName_ChunJiJieRi_2022)) {}

void FestivalInvitation::FindObject() {
  if (!mShowGroup) mShowGroup = Child(days.box);
  if (!mStartButton) mStartButton = mShowGroup->Child<ui::Button>("StartButton");
  if (!mCloseButton) mCloseButton = mShowGroup->Child<ui::Button>("CloseButton");
  if (days.collect) {
    if (!mBGImage_NormalContent) mBGImage_NormalContent = mShowGroup->Child("NormalContent");
    if (!mBGImage_CollectContent) mBGImage_CollectContent = mShowGroup->Child("CollectContent");
    if (!mSlider_BG) mSlider_BG = mBGImage_CollectContent->Child("Slider_BG");
    if (!mSlider_FG) mSlider_FG = mSlider_BG->Child("Slider_FG");
    if (!mSlider_FG_Text) mSlider_FG_Text = mBGImage_CollectContent->Child<ui::Text>("Leaf/Slider_Text");
    if (mInDay_Texts.empty()) {
      // Both contents have their own line for the days, and both are kept, so the text is right
      // whichever of the two is showing.
      mInDay_Texts = {mBGImage_NormalContent->Child<ui::Text>("InDay"),
                      mBGImage_CollectContent->Child<ui::Text>("InDay")};
    }
  } else if (mInDay_Texts.empty()) {
    mInDay_Texts = {mShowGroup->Child<ui::Text>("InDay")};
  }
  // FindObject runs several times in a window's life, while the entrance is set up and the hour
  // listener added on the first run alone.
  if (!std::exchange(found, true)) {
    mScaleScene.SetData({mShowGroup});
    mScaleScene.SetNormalData({0.2f, {1.1f, 1}, {0.25f, 0.1f}});
    if (days.hourUpdates) {
      if (const auto time = TimeManager::Instance()) time->onHourChange_Pause.Add(this, [this] { HourChange(); });
    }
  }
  mStartButton->onClick.Set(this, [this] { EnterActivityPanel(); });
  mCloseButton->onClick.Set(this, [this] { ClosePanel(); });

  if (!days.collect) return;
  // The chips appear for test group "B", in exactly that case, and only while NowChipUnLock is
  // false. The choice is made again on every call, so a reopened window follows the player's
  // progress.
  const bool showsChips = PlayerConfiguration::Instance().Game_Collect_Test.Get() == "B" && !Spring().NowChipUnLock();
  mBGImage_NormalContent->SetActive(!showsChips);
  mBGImage_CollectContent->SetActive(showsChips);
}

void FestivalInvitation::SetData(AutoPopupWindows_Manger* manager, Handle<HomePanelControler> home) {
  FindObject();
  mAutoPopupWindows_Manger = manager;
  mHomePanelControler = home;
}

void FestivalInvitation::ShowWindows() {
  FindObject();
  object->SetActive(true);
  mScaleScene.In_Scene(nullptr, 0, 0);
  SetEndInDays_Text();
  ShowPanelSlider();
  Analytic::PopUp_Windows_pv();
}

std::string FestivalInvitation::TextFor(int totaldays, int year) const {
  // -1 asks for the date range instead of a count. No countdown in EndInDaysText can produce it:
  // the fixed ones end at 1 and the month-end ones at 0.
  if (totaldays == -1) {
    const std::string dates = ShownDates::Active().DayRange(DateTime(year, days.firstMonth, days.firstDay),
                                                            DateTime(year, days.lastMonth, days.lastDay));
    return Localised("AutoPopup_Time", "TIME:") + std::string(days.blanks) + dates;
  }
  return LocalisedCount("AutoPopup_EndInDays", totaldays, "End In {0} day", "End In {0} days");
}

std::optional<std::string> FestivalInvitation::EndInDaysText(DateTime now) const {
  const int day = now.Day();
  if (now.Month() == days.datesMonth && day >= days.datesFirst && day <= days.datesLast) return TextFor(-1, now.Year());
  // Outside both spans there is no text, and SetEndInDays_Text then leaves the lines as they are.
  if (now.Month() != days.countdownMonth || day < days.countdownFirst || day > days.countdownLast) return std::nullopt;
  // A fixed start counts the current day too. Christmas has 32, so 22 December gives 10 and 31
  // December gives 1.
  if (days.countdownFrom > 0) return TextFor(days.countdownFrom - day, now.Year());
  // Without a fixed start, whole days are counted to the first midnight of the next month. On 24
  // March at 15:00 there are 7 days and 9 hours left, which gives 7; on 31 March it gives 0.
  // Adding a month to the first day copes with months of any length.
  const DateTime end = DateTime(now.Year(), days.countdownMonth, 1).AddMonths(1);
  return TextFor(static_cast<int>(std::floor((end - now).TotalDays())), now.Year());
}

void FestivalInvitation::SetText_EndInDays(int totaldays) {
  const std::string text = TextFor(totaldays, Clock::Now().Year());
  for (const auto& line : mInDay_Texts) line->SetText(text);
}

void FestivalInvitation::SetEndInDays_Text() {
  if (const auto text = EndInDaysText(Clock::Now())) {
    for (const auto& line : mInDay_Texts) line->SetText(*text);
  }
}

int FestivalInvitation::GetNowCollect() const { return Spring().GetNowChip(); }

void FestivalInvitation::ShowPanelSlider() {
  if (!days.collect) return;
  const int chips = GetNowCollect();
  const int all = Spring().AllPieceCount;
  mSlider_FG_Text->SetText(strings::Fill("{0}/{1}", chips, all));
  // The fill leaves 10 units of the bar free and never drops below 40, so it can be seen even with
  // no chips. On a bar 310 wide, 5 of 10 chips give 150, while 1 of 10 would give 30 and is raised
  // to 40.
  const float width = std::max(40.0f, (mSlider_BG->Width() - 10) * chips / all);
  mSlider_FG->SetSize({width, mSlider_FG->Height()});
}

void FestivalInvitation::EnterActivityPanel() {
  Analytic::PopUp_Windows_challenge();
  // The page is chosen by the name that PageName gives, the same one a festival page takes as its
  // Activity_Name, so the two have to stay in step.
  mHomePanelControler->ShowHomePanel({.ShowChoosePanel = HomeTabId::Activity,
                                      .ShowPage = 0,
                                      .DoAnimation = HomeEntrance::Slide,
                                      .WhichCateor_Two = std::string(Activity_DataManger::PageName(days.festival)),
                                      .FromScene = "AutoPopupPanel",
                                      .FromUser = true,
                                      .SendEvent = true});
  ClosePanel();
}

// Closing hides the window without destroying it, and it does not call the manager, whose chain
// ends with an invitation.
void FestivalInvitation::ClosePanel() { object->SetActive(false); }

}  // namespace devava
