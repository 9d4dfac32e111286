/*
 * Fills one day cell of the month list. SetData keeps the month and leaves the picture to
 * PictureCell; OnBound then picks the cover or the picture by progress, and ShowDate writes the
 * date on both. FindParts must have run before either, as they use the parts without checking
 * them, so SetData calls it first.
 */
#include "home/daily/daily_item_view.h"

#include "analytics/analytic.h"
#include "app/debug_my.h"
#include "app/game_times.h"
#include "engine/core/strings.h"
#include "engine/ui/text.h"
#include "home/daily/daily_calendar_rules.h"
#include "i18n/locale_forms.h"
#include "model/game_configuration.h"

namespace devava {
namespace {

constexpr std::string_view kCover = "EveryItem/MaskImagePinTu";
constexpr std::string_view kCoverDate = "EveryItem/MaskImagePinTu/MaskDateText_Group";
constexpr std::string_view kPictureDate = "EveryItem/ShowImage/NormalText_Group";

}  // namespace

DailyItem_View::DailyItem_View()
    : PictureCell({.source = "daily",
                   .referrer = GameReferrer::EVERYDAY,
                   .testsLock = false,
                   .coversMystery = false,
                   .logName = "Daily_View",
                   .loadScene = "DailyItem GetPthotImage"}) {}

void DailyItem_View::FindParts() {
  // The cover doubles as the mark that the lookup is done. A second pass would add every text to
  // the lists again.
  if (mMaskImagePinTu) return;
  mMaskImagePinTu = Child(kCover);
  mMaskDateText_Group = Child(kCoverDate);
  mMaskToDayText_Group = Child("EveryItem/MaskImagePinTu/MaskToDayText_Group");
  mNormalText_Group = Child(kPictureDate);
  for (const std::string_view group : {kCoverDate, kPictureDate}) {
    // The shadow and the text in front of it are separate objects, so both go into the list and
    // always get the same words.
    dayTexts.push_back(Child<ui::Text>(fmt::format("{}/DailyName_Shadow", group)));
    dayTexts.push_back(Child<ui::Text>(fmt::format("{}/DailyName_Shadow/DailyName", group)));
    monthTexts.push_back(Child<ui::Text>(fmt::format("{}/DailyMonth_Shadow", group)));
    monthTexts.push_back(Child<ui::Text>(fmt::format("{}/DailyMonth_Shadow/DailyMonth", group)));
    StackDayAndMonth(Child(fmt::format("{}/DailyName_Shadow", group)),
                     Child(fmt::format("{}/DailyMonth_Shadow", group)));
  }
  Child("EveryItem/FinishCount")->SetActive(false);
}

void DailyItem_View::SetData(int showIndex, CategorysPtr month, const std::string& id, Handle<HomePanelParent> owner) {
  FindParts();
  if (id.empty()) return DeBug_My::LogError("Daily_View:_puzzleInfosid == ''");
  if (!month) return DeBug_My::LogError("Daily_View:categorys == ''");
  // Stored before the base call, so that a binding made inside it already finds this month when
  // ShowDate runs.
  mCateory = std::move(month);
  PictureCell::SetData(showIndex, id, owner);
}

void DailyItem_View::OnBound(Progress progress) {
  const bool neverPlayed = progress == Progress::New;
  mMaskImagePinTu->SetActive(neverPlayed);
  // The cover bears the date of a day never played.
  mNormalText_Group->SetActive(!neverPlayed);
  // Both groups lie under the cover, so for a played day they are hidden with it and need no
  // update.
  if (neverPlayed) {
    const bool today = GameConfiguration::Instance().GetDailyPuzzleInfoIsToday(puzzleInfosid);
    mMaskToDayText_Group->SetActive(today);
    mMaskDateText_Group->SetActive(!today);
  }
  ShowDate();
}

// The date of a picture that the catalogue does not know yet is written once it does.
void DailyItem_View::ShowDate() {
  if (!puzzleInfo || !mCateory) return;
  const DailyDate date = GameConfiguration::Instance().GetDailyDateByPuzzleInfo(puzzleInfosid);
  const std::string day = DailyDayText(date.day);
  // A month whose name cannot be read shows the name's first letters.
  const int number = GameTimes::Get_Year_Month_ByString(mCateory->categoryName).month;
  // A month number of 0 marks an unreadable name: "daily" would then show as "DAI". A name shorter
  // than three letters is used whole.
  const std::string month =
      number != 0 ? ShownDates::Active().ShortMonth(number) : strings::ToUpper(mCateory->categoryName.substr(0, 3));
  for (const auto& text : dayTexts) text->SetText(day);
  for (const auto& text : monthTexts) text->SetText(month);
}

void DailyItem_View::ReportTap(bool) { Analytic::Daily_Item_Click(puzzleInfosid); }

}  // namespace devava
