/*
 * Labels a festival card by date, puts up its picture and opens the festival's page on a tap.
 * SetEventData and a new day both lead to GetNowCanShow, which sets the label first and then
 * either loads the small picture or, with the layout's own picture, reports ready without loading.
 * LabelAt and EndingLabel only compute text for the moment they are given, and SetLabel writes it.
 */
#include "home/banner/festival_events.h"

#include "analytics/analytic.h"
#include "engine/core/clock.h"
#include "engine/scene/properties.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"
#include "i18n/locale_forms.h"
#include "i18n/mulit_language_manager_text.h"
#include "screen_kit/home_panel_parent.h"

namespace devava {

void FestivalBannerCard::Describe(Properties& properties) {
  BannerItem::Describe(properties);
  properties.Add("mNeedReadNetImage", mNeedReadNetImage);
}

void FestivalBannerCard::FindObject() {
  if (!EndingText) EndingText = Child<ui::Text>("Image_Ending/Text");
  if (!mImage_BG) mImage_BG = Child<ui::RawImage>("Mask/Image_BG");
}

void FestivalBannerCard::SetEventData(std::optional<int> /*value*/) { GetNowCanShow(); }

void FestivalBannerCard::RefreshTimeCount() {
  timer = 0;
  getNetCount = 0;
}

// Both ranges include their first and last day. With an event of 11 to 23 March and an ending of
// 24 to 31 March, the 23rd gives "EVENT", the 24th the countdown and 1 April no label.
std::optional<std::string> FestivalBannerCard::LabelAt(DateTime now) const {
  if (kind.event.Contains(now)) return Localised("Banner_Festival_Event", "EVENT");
  if (kind.ending.Contains(now)) return EndingLabel(now);
  return std::nullopt;
}

std::string FestivalBannerCard::EndingLabel(DateTime now) const {
  if (!kind.endsOnFirstOf) return Localised("Banner_Festival_Ending", "ENDING");
  // The coming 1st of that month: in this year, or in the next when it has passed.
  DateTime end(now.Year(), *kind.endsOnFirstOf, 1);
  // On 28 December with month 1, 1 January of this year has passed, so the end moves to the next
  // year and the time left stays positive.
  if (end <= now) end = DateTime(now.Year() + 1, *kind.endsOnFirstOf, 1);
  // From 26 March 10:00 to 1 April 00:00 this is 5 days and 14 hours, "5d 14h" in the default
  // form.
  const TimeSpan left = end - now;
  // Each count takes its own plural form: Arabic "6 أيام 14 ساعة", Polish "6 dni 14 godzin".
  const std::string days = LocalisedCount("Banner_Festival_CountdownDays", left.Days(), "{0}d", "{0}d");
  const std::string hours = LocalisedCount("Banner_Festival_CountdownHours", left.Hours(), "{0}h", "{0}h");
  return Localised("Banner_Festival_Countdown", "{0} {1}", days, hours);
}

// Without a text the label keeps what it showed before.
void FestivalBannerCard::SetLabel(const std::optional<std::string>& text) {
  if (text) EndingText->SetText(*text);
}

void FestivalBannerCard::SetText_Event() { SetLabel(Localised("Banner_Festival_Event", "EVENT")); }

void FestivalBannerCard::SetText_Ending() { SetLabel(EndingLabel(Clock::Now())); }

void FestivalBannerCard::GetNowCanShow() {
  SetLabel(LabelAt(Clock::Now()));
  if (mNeedReadNetImage) {
    StartLoading(GetPhotoImage());
  } else if (mFinishAction) {
    ReportReady();
  }
}

Routine FestivalBannerCard::GetPhotoImage() {
  co_await RetrySmallPicture(std::string(kind.label));
  // Tested after the wait, because the card may have no banner data by then.
  if (!mBannerData) co_return;
  RefreshTimeCount();
  ShowBannerImage();
}

void FestivalBannerCard::ShowBannerImage() {
  // Without a texture the card does not report ready.
  if (!mBannerData || !mBannerData->smallTexture) return;
  Show(mImage_BG, mBannerData->smallTexture);
  ReportReady();
}

void FestivalBannerCard::SendAnalytic() {
  Analytic::Banner_Click("event_" + (mBannerData ? mBannerData->Net_Name : std::string()));
}

void FestivalBannerCard::EnterActivityPanel(bool fromUser) {
  if (!mHomePanel) return;
  mHomePanel->ShowHomePanel({.ShowChoosePanel = HomeTabId::Activity,
                             .ShowPage = 0,
                             .DoAnimation = HomeEntrance::Slide,
                             .WhichCateor_Two = std::string(Activity_DataManger::PageName(kind.festival)),
                             .FromScene = "BannerPanel",
                             .FromUser = fromUser,
                             .SendEvent = fromUser});
}

void FestivalBannerCard::PlayGame() {
  SendAnalytic();
  EnterActivityPanel(true);
}

}  // namespace devava
