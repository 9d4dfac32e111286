/*
 * Shows the newest daily puzzle on its banner card and lets the player start it. One routine works
 * in stages: it waits for the daily group, a month and a puzzle, then for today's puzzle, and last
 * for the large picture. Pictures come by a separate chain of callbacks, thumbnail first and then
 * the large one, which reports the card ready. Both sides share `mNowDaily_Puzzleinfo`, which may
 * be replaced while a picture is on its way, so each callback checks it afresh. After the large
 * picture has been shown, a watchdog in `OnUpdate` brings back one that was freed.
 */
#include "home/banner/daily_event.h"

#include <sstream>

#include "analytics/analytic.h"
#include "analytics/analytic_scene_data.h"
#include "app/debug_my.h"
#include "app/game_times.h"
#include "catalogue/client/httpdata.h"
#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"
#include "i18n/locale_forms.h"
#include "i18n/mulit_language_manager_text.h"
#include "model/game_configuration.h"
#include "screen_kit/home_panel_parent.h"

namespace devava {
namespace {

using ImageType = PuzzleInfo::ImageType;

/// The watchdog's pause between two attempts at a freed picture.
float WatchdogPause() { return 5 + Random::Real(0, 2); }

// A group that is known but lists no months counts as missing.
bool HasDailyGroup() {
  const httpdata& client = httpdata::Instance();
  const auto group = client.mGroupData.find(client.DailyGid);
  return group != client.mGroupData.end() && !group->second.category.empty();
}

/// The month of the category and the day, in the player's language; a month that cannot be read shows its name's first
/// word.
std::string DayText(const std::string& categoryName, int day) {
  // Month 0 means the name could not be read: "Holiday special" with day 5 would then give
  // "Holiday 5".
  const auto [year, month] = GameTimes::Get_Year_Month_ByString(categoryName);
  if (month != 0) return ShownDates::Active().MonthAndDay(year, month, day);
  std::string word;
  std::istringstream(categoryName) >> word;
  return fmt::format("{} {}", word, day);
}

bool IsToday(const DailyDate& date) {
  const DateTime today = Clock::Now();
  return date == DailyDate{today.Year(), today.Month(), today.Day()};
}

}  // namespace

void DailyEvent::FindObject() {
  if (!PhotoImage) PhotoImage = Child<ui::RawImage>("Mask/PhotoImage");
  if (!mDailyName) mDailyName = Child<ui::Text>("DailyName_Shadow/DailyName");
  if (!mDailyName_Shadow) mDailyName_Shadow = Child<ui::Text>("DailyName_Shadow");
  if (!mPlayButton_txt) mPlayButton_txt = Child<ui::Text>("PlayButton/Text");
  Show(PhotoImage, NoShowSprite);
}

// The daily card needs no category id, so the value is ignored.
void DailyEvent::SetEventData(std::optional<int>) { StartLoading(GetNowDailyPuzzle()); }

void DailyEvent::RefreshTimeCount() {
  timer = 0;
  getNetCount = 0;
}

void DailyEvent::RequestMonths(const char* scene) {
  const httpdata& client = httpdata::Instance();
  const auto group = client.mGroupData.find(client.DailyGid);
  if (group == client.mGroupData.end()) return;
  // Walks a copy, so that a change to the group's list during a request cannot invalidate the
  // loop.
  for (const int month : std::vector(group->second.category)) AskForTag(scene, month, client.DailyGid);
}

Routine DailyEvent::GetNowDailyPuzzle() {
  GameConfiguration& game = GameConfiguration::Instance();
  const httpdata& client = httpdata::Instance();
  // The count grows after it is used, so the waits start at 1 to 2 s. The stages below reset it
  // with `RefreshTimeCount`, so that a long wait in one does not slow the next.
  const auto wait = [this] {
    timer = Backoff(getNetCount++);
    return Seconds(timer);
  };

  // Both are needed: the categories supply the month, and the group supplies the ids that
  // `RequestMonths` asks for.
  while (game.GetDailyCategorys().empty() || !HasDailyGroup()) {
    co_await wait();
    AskForGroup("GetDailyInfo1", client.DailyGid);
  }
  RefreshTimeCount();
  CategorysPtr month = game.GetDailyNearlyCategorys();
  while (!month) {
    co_await wait();
    AskForGroup("GetDailyInfo2", client.DailyGid);
    month = game.GetDailyNearlyCategorys();
  }
  RefreshTimeCount();

  DailyDate date;
  // The lookup also fills `date` with the day of the puzzle it found, which the label and the
  // check for today rely on.
  mNowDaily_Puzzleinfo = game.GetDailyNearlyPuzzleinfo(date);
  while (!mNowDaily_Puzzleinfo) {
    co_await wait();
    RequestMonths("GetDailyInfo3");
    // The days that have come in are pictures of the catalogue only once they are merged into it.
    game.GetEveryPuzzleInfo();
    mNowDaily_Puzzleinfo = game.GetDailyNearlyPuzzleinfo(date);
  }
  ShowPuzzleInfo(date.day, month);
  RefreshTimeCount();

  // Until today's puzzle arrives the newest earlier one stands in, and can be played.
  while (!IsToday(date)) {
    RequestMonths("GetDailyInfo4");
    if (GetCanSendFinishDownLoad()) ShowPuzzleInfo(date.day, month);
    co_await wait();
    game.GetEveryPuzzleInfo();
    // A lookup that finds nothing keeps the puzzle at hand, so the field does not become null in
    // this loop.
    if (const auto newer = game.GetDailyNearlyPuzzleinfo(date)) mNowDaily_Puzzleinfo = newer;
    if (const auto nearest = game.GetDailyNearlyCategorys()) month = nearest;
  }
  RefreshTimeCount();

  // Until the large picture is on the card: its load may have been cut short by a list that freed the thumbnail.
  // These waits do not grow: the picture is asked for by its own loader, and the card only looks again.
  while (!mNowDaily_Puzzleinfo->puzzleImage || PhotoImage->texture != mNowDaily_Puzzleinfo->puzzleImage) {
    ShowPuzzleInfo(date.day, month);
    // The count stays at 0 after the reset above, so the looks come 1 to 2 s apart.
    timer = Backoff(getNetCount);
    co_await Seconds(timer);
  }
  // A card that is used again may show its picture already, and must still say so.
  ShowItemImage_1024();
}

// The day and month come from the caller, but the picture and button follow
// `mNowDaily_Puzzleinfo`, so the field has to be set to the matching puzzle first.
void DailyEvent::ShowPuzzleInfo(int day, const CategorysPtr& category) {
  if (category) {
    const std::string text = DayText(category->categoryName, day);
    mDailyName->SetText(text);
    mDailyName_Shadow->SetText(text);
  }
  GetPthotImage();
  if (mNowDaily_Puzzleinfo) {
    // Picks the label alone. `PlayGame` decides with `GetOneIsFinish`, and the two have to agree
    // for the button to say what a tap does.
    const bool finished =
        nullptr != GameConfiguration::Instance().GetOneFinishPuzzleInfo(mNowDaily_Puzzleinfo->PuzzleSid);
    const MulitLanguageManagerText& texts = MulitLanguageManagerText::Instance();
    mPlayButton_txt->SetText(finished ? texts.GetStringByID("Banner_Daily_More", "MORE")
                                      : texts.GetStringByID("Banner_Daily_Play", "PLAY"));
  }
}

void DailyEvent::GetPthotImage() {
  if (!mNowDaily_Puzzleinfo) return Show(PhotoImage, NoShowSprite);
  // A thumbnail at hand skips the placeholder, so the card does not flash empty when it is shown
  // again.
  if (mNowDaily_Puzzleinfo->thumbnail) return ShowItemImage();
  Show(PhotoImage, NoShowSprite);
  mNowDaily_Puzzleinfo->GetImageUntilGet("DailyEvent GetPthotImage", ImageType::Thumbnail, true,
                                         {this, [this](GetNetDateType, PuzzleInfoPtr) { ShowItemImage(); }});
}

// Reached directly or from the thumbnail's callback; either way it goes on to ask for the large
// picture.
void DailyEvent::ShowItemImage() {
  if (!mNowDaily_Puzzleinfo || !mNowDaily_Puzzleinfo->thumbnail) return;
  // The large picture replaces the thumbnail as soon as it is there.
  if (!mNowDaily_Puzzleinfo->puzzleImage) Show(PhotoImage, mNowDaily_Puzzleinfo->thumbnail);
  mNowDaily_Puzzleinfo->GetImageUntilGet("DailyEvent ShowItemImage", ImageType::PuzzleImage_1024, true,
                                         {this, [this](GetNetDateType, PuzzleInfoPtr) { ShowItemImage_1024(); }});
}

void DailyEvent::ShowItemImage_1024() {
  if (!mNowDaily_Puzzleinfo || !mNowDaily_Puzzleinfo->puzzleImage) return;
  Show(PhotoImage, mNowDaily_Puzzleinfo->puzzleImage);
  ReportReady();
  // The watchdog is armed only here, so it does not compete with the first load.
  dogWatch = true;
}

void DailyEvent::OnUpdate() {
  if (!mNowDaily_Puzzleinfo || !dogWatch || !ShowsNothing(PhotoImage)) return;
  // Counts down only while the image shows nothing, then waits 5 to 7 s before the next attempt.
  // Asking for the thumbnail is enough, because `GetPthotImage` leads on to the large picture.
  if ((timer_image -= Time::Delta()) > 0) return;
  timer_image = WatchdogPause();
  mNowDaily_Puzzleinfo->GetImageOneTime("dailyevent dogWatch", ImageType::Thumbnail, true,
                                        {this, [this](GetNetDateType, PuzzleInfoPtr) { GetPthotImage(); }});
}

void DailyEvent::PlayGame(bool fromUser) {
  if (!mNowDaily_Puzzleinfo) return DeBug_My::LogError("Daily PlayGame puzzleInfo==null");
  mNowDaily_Puzzleinfo->GetImageOneTime("DailyEvent PlayGame", ImageType::Thumbnail, true);
  // The request above may not have delivered yet; without a thumbnail the tap ends here, before it
  // is reported as a click.
  if (!mNowDaily_Puzzleinfo->thumbnail) return DeBug_My::LogError("mNowDaily_Puzzleinfo.Thumbnail == null");
  const std::string sid = mNowDaily_Puzzleinfo->PuzzleSid;
  Analytic::Daily_HomeBanner(sid);
  Analytic::Banner_Click("daily_" + (mBannerData ? mBannerData->Net_Name : std::string()));
  // A finished puzzle opens the daily tab instead of starting again.
  if (GameConfiguration::Instance().GetOneIsFinish(sid)) return EnterDailyPanel(fromUser);
  DoPlay(fromUser);
}

void DailyEvent::EnterDailyPanel(bool fromUser) {
  if (!mHomePanel) return;
  mHomePanel->ShowHomePanel(
      {.ShowChoosePanel = HomeTabId::Daily, .FromScene = "BannerPanel", .FromUser = fromUser, .SendEvent = fromUser});
}

// Relies on `PlayGame` having checked the puzzle. The current scene is saved and the origin set
// before the game starts.
void DailyEvent::DoPlay(bool fromUser) {
  if (!mHomePanel) return;
  mHomePanel->SaveCurrentSceneData();
  AnalyticSceneData::Instance().FromData = AnalyticSceneData::From_Banner;
  mHomePanel->StartOrContinue(mNowDaily_Puzzleinfo->PuzzleSid, AnalyticSceneData::From_Home, GameReferrer::EVERYDAY,
                              fromUser);
}

}  // namespace devava
