/*
 * Searches for today's puzzle and draws its card. GetNowDailyPuzzle goes through its stages in
 * order, each pausing through Wait and asking again until its data is there, and ShowPuzzleInfo
 * redraws the date, picture and progress as the search moves on. Drawing works from
 * mNowDaily_Puzzleinfo, the state shared by the search, the picture callbacks and the tap. SetData
 * must come before PlayGame, which needs the tab. A change of day starts the search afresh.
 */
#include "home/daily/today_puzzle_daily.h"

#include "analytics/analytic.h"
#include "app/coroutine_manger.h"
#include "app/debug_my.h"
#include "app/game_times.h"
#include "app/time_manager.h"
#include "catalogue/client/httpdata.h"
#include "catalogue/client/retry.h"
#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/storage/resources.h"
#include "engine/ui/button.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"
#include "home/daily/daily_calendar_rules.h"
#include "home/daily/daily_panel.h"
#include "i18n/locale_forms.h"

namespace devava {
namespace {

using ImageType = PuzzleInfo::ImageType;

constexpr std::string_view kPlaceholder = "UITexture/Home/All/NoShowImage";
constexpr std::string_view kDate = "Mask/MaskDateText_Group";
// The watch for a missing picture tries again after 5 to 7 seconds: this base plus a random part
// of the spread below.
constexpr float kWatchSeconds = 5;
constexpr float kWatchSpread = 2;
/// The search's waits: 2 to the power of the failed attempts, and up to a second more.
constexpr Backoff kSearchWaits{.jitterTo = 1};

GameConfiguration& Model() { return GameConfiguration::Instance(); }

// Points into the client's own group data, and is null while the daily group is unknown.
const std::vector<int>* DailyTags() {
  const httpdata& client = httpdata::Instance();
  const auto group = client.mGroupData.find(client.DailyGid);
  return group == client.mGroupData.end() ? nullptr : &group->second.category;
}

DailyDate Today() {
  const DateTime now = Clock::Now();
  return {now.Year(), now.Month(), now.Day()};
}

}  // namespace

void TodayPuzzle_Daily::OnWake() { FindObject(); }

// The tab binds the card before it is first shown, and the card follows the days from then on.
void TodayPuzzle_Daily::FindObject() {
  // The photo marks the work as done, which also keeps the day handler from being added twice and
  // the texts from being listed twice.
  if (_mPhotoImage) return;
  if (const auto days = TimeManager::Instance()) days->onDayChange_Pause.Add(this, [this] { RefreshPhoto(); });
  Get<ui::Button>()->onClick.Set(this, [this] { PlayGame(true); });
  _mPhotoImage = Child<ui::RawImage>("Mask/PhotoImage");
  _mNoShowSprite = resources::LoadTexture(kPlaceholder);
  // The placeholder stands in until a thumbnail arrives.
  _mPhotoImage->texture = _mNoShowSprite;
  _maskDateText_Group = Child(kDate);
  for (const std::string_view part : {"DailyName", "DailyMonth"}) {
    auto& texts = part == "DailyName" ? dayTexts : monthTexts;
    texts.push_back(Child<ui::Text>(fmt::format("{}/{}_Shadow", kDate, part)));
    texts.push_back(Child<ui::Text>(fmt::format("{}/{}_Shadow/{}", kDate, part, part)));
  }
  StackDayAndMonth(Child(fmt::format("{}/DailyName_Shadow", kDate)), Child(fmt::format("{}/DailyMonth_Shadow", kDate)));
  _mMaskPhotoImage = Child("Mask/MaskPhotoImage");
  _mBuildingImage = Child("Mask/BuildingImage");
  _mYesImage = _mBuildingImage->Child("YesImage");
  _mNum = _mBuildingImage->Child<ui::Text>("Num");
}

void TodayPuzzle_Daily::SetData(Handle<DailyPanel> control) {
  _mControl = control;
  FindObject();
  GetTodayPuzzle();
}

void TodayPuzzle_Daily::ShowToday() {
  FindObject();
  GetTodayPuzzle();
}

void TodayPuzzle_Daily::RefreshPhoto() {
  FindObject();
  GetTodayPuzzle();
}

void TodayPuzzle_Daily::GetTodayPuzzle() {
  // Without this, a search begun for an earlier day could go on beside the new one and change the
  // same puzzle and counters.
  GetDataRoutine.Stop();
  GetDataRoutine = CoroutineManger::Start(this, GetNowDailyPuzzle());
}

// Each stage starts with short pauses again, however many attempts the one before it took.
void TodayPuzzle_Daily::RefreshTimeCount() {
  timer = 0;
  getNetCount = 0;
}

Routine TodayPuzzle_Daily::Wait() {
  // No failed attempt gives 1 to 2 seconds, three give 8 to 9.
  timer = static_cast<float>(kSearchWaits.Wait(getNetCount));
  co_await Seconds(timer);
}

void TodayPuzzle_Daily::RequestMonths(const std::string& scene) {
  httpdata& client = httpdata::Instance();
  const auto* tags = DailyTags();
  // Without the group there are no tags to ask for; the caller's loop comes round again after its
  // pause.
  if (!tags) return;
  // The loop runs over a copy, so a request that changes the group's list cannot upset it.
  for (const int tag : std::vector(*tags)) client.GetImageData(scene, tag, client.DailyGid);
}

PuzzleInfoPtr TodayPuzzle_Daily::AskForPuzzle() {
  // The call also sets shownDate, which nothing else here writes; the search compares it with
  // today's date to know when to stop.
  mNowDaily_Puzzleinfo = Model().GetDailyNearlyPuzzleinfo(shownDate);
  return mNowDaily_Puzzleinfo;
}

Routine TodayPuzzle_Daily::GetNowDailyPuzzle() {
  httpdata& client = httpdata::Instance();
  // The tags are needed as well as the months, because RequestMonths does nothing without them.
  while (Model().GetDailyCategorys().empty() || !DailyTags()) {
    co_await Wait();
    client.Getgroupids("GetDailyTodayInfo1", client.DailyGid);
    ++getNetCount;
  }

  RefreshTimeCount();
  // Read once for the whole search. After midnight the day handler restarts the routine, which
  // then reads the new date.
  const DailyDate today = Today();
  // Months may be known while none of them serves as the nearest one, so the group is asked for
  // again.
  while (!Model().GetDailyNearlyCategorys()) {
    co_await Wait();
    client.Getgroupids("GetDailyInfo2", client.DailyGid);
    ++getNetCount;
  }

  RefreshTimeCount();
  // The month is there but its puzzle may not be, so from here on the requests are for pictures of
  // the months rather than for the group.
  while (!AskForPuzzle()) {
    co_await Wait();
    RequestMonths("GetDailyInfo3");
    ++getNetCount;
  }
  ShowPuzzleInfo();

  // Today's puzzle may not be out yet: the newest one stands in for it meanwhile.
  RefreshTimeCount();
  // On the 10th with the 9th's puzzle found, the card shows the 9th and asks again after each
  // pause. The loop is skipped when the first puzzle found is already today's.
  while (shownDate != today) {
    RequestMonths("GetDailyInfo4");
    ShowPuzzleInfo();
    co_await Wait();
    AskForPuzzle();
    ++getNetCount;
  }

  RefreshTimeCount();
  // The loop above ends right after AskForPuzzle finds today's puzzle, so it has not been drawn
  // yet.
  ShowPuzzleInfo();
  // getNetCount stays 0 here, so the pauses do not grow: the card is redrawn every 1 to 2 seconds
  // until the large picture is loaded.
  while (mNowDaily_Puzzleinfo && !mNowDaily_Puzzleinfo->puzzleImage) {
    co_await Wait();
    ShowPuzzleInfo();
  }
}

void TodayPuzzle_Daily::ShowPuzzleInfo() {
  // The card stays empty until there is a puzzle to offer.
  if (mNowDaily_Puzzleinfo) _mPhotoImage->object->Parent()->SetActive(true);
  SetDayText();
  GetPthotImage();
  RefreshInfo();
}

void TodayPuzzle_Daily::SetDayText() {
  if (!mNowDaily_Puzzleinfo) return;
  const DailyDate date = Model().GetDailyDateByPuzzleInfo(mNowDaily_Puzzleinfo->PuzzleSid);
  const std::string day = DailyDayText(date.day);
  const std::string month = ShownDates::Active().ShortMonth(date.month);
  for (const auto& text : dayTexts) text->SetText(day);
  for (const auto& text : monthTexts) text->SetText(month);
}

void TodayPuzzle_Daily::GetPthotImage() {
  const PuzzleInfoPtr puzzle = mNowDaily_Puzzleinfo;
  if (!puzzle) {
    _mPhotoImage->texture = _mNoShowSprite;
    return;
  }
  if (puzzle->thumbnail) return ShowItemImage();
  _mPhotoImage->texture = _mNoShowSprite;
  // The callback ignores the puzzle it is handed and reads the current one, so a late answer for
  // an earlier puzzle cannot put that picture on the card.
  puzzle->GetImageUntilGet("DailyEvent GetPthotImage", ImageType::Thumbnail, true,
                           {this, [this](GetNetDateType, PuzzleInfoPtr) { ShowItemImage(); }});
}

// The large picture follows the thumbnail, and takes its place.
void TodayPuzzle_Daily::ShowItemImage() {
  const PuzzleInfoPtr puzzle = mNowDaily_Puzzleinfo;
  if (!puzzle || !puzzle->thumbnail) return;
  // With the large picture loaded, the thumbnail is left out, so a redraw does not fall back to
  // the small one.
  if (!puzzle->puzzleImage) _mPhotoImage->texture = puzzle->thumbnail;
  puzzle->GetImageUntilGet("DailyEvent ShowItemImage", ImageType::PuzzleImage_1024, true,
                           {this, [this](GetNetDateType, PuzzleInfoPtr) { ShowItemImage_1024(); }});
}

void TodayPuzzle_Daily::ShowItemImage_1024() {
  const PuzzleInfoPtr puzzle = mNowDaily_Puzzleinfo;
  if (!puzzle || !puzzle->puzzleImage) return;
  _mPhotoImage->texture = puzzle->puzzleImage;
  // From now on OnUpdate looks out for the picture going missing.
  dogWatch = true;
}

void TodayPuzzle_Daily::RefreshInfo() {
  if (!mNowDaily_Puzzleinfo) return;
  const std::string& sid = mNowDaily_Puzzleinfo->PuzzleSid;
  const auto savedGame = Model().GetOneBuildingPuzzleInfo(sid);
  // A saved game outranks a finished one: a puzzle finished before and begun again shows its
  // percentage, not the tick.
  const bool finished = !savedGame && Model().GetOneFinishPuzzleInfo_MaxPiece(sid);
  const bool played = savedGame || finished;
  // The cover is for a puzzle never played. A played one shows its date and progress instead.
  _mMaskPhotoImage->SetActive(!played);
  _mBuildingImage->SetActive(played);
  _maskDateText_Group->SetActive(played);
  if (!played) return;
  _mYesImage->SetActive(finished);
  _mBuildingImage->Child("Pill")->SetActive(savedGame != nullptr);
  _mNum->object->SetActive(savedGame != nullptr);
  // A game just begun at 0 shows as "1%".
  if (savedGame) _mNum->SetText(fmt::format("{}%", std::max(savedGame->finishPersent, 1)));
}

void TodayPuzzle_Daily::OnUpdate() {
  // Once the months are known the card holds its place, while the search goes on.
  const Handle<Object> frame = _mPhotoImage->object->Parent();
  if (!frame->IsActiveSelf() && !Model().GetDailyCategorys().empty()) frame->SetActive(true);
  // The watch needs a large picture shown earlier, a puzzle, and a photo that now has no texture.
  // The countdown runs only while all three hold.
  if (!dogWatch || !mNowDaily_Puzzleinfo || _mPhotoImage->texture) return;
  timer_image -= Time::Delta();
  if (timer_image > 0) return;
  timer_image = kWatchSeconds + Random::Real(0, kWatchSpread);
  // The thumbnail is fetched first because GetPthotImage goes on to the large picture only when
  // there is one.
  mNowDaily_Puzzleinfo->GetImageOneTime("dailyevent dogWatch", ImageType::Thumbnail, true,
                                        {this, [this](GetNetDateType, PuzzleInfoPtr) { GetPthotImage(); }});
}

void TodayPuzzle_Daily::PlayGame(bool fromUser) {
  const PuzzleInfoPtr puzzle = mNowDaily_Puzzleinfo;
  if (!puzzle) return DeBug_My::LogError("Todayinfo PlayGame puzzleInfo==null");
  // The tap does not wait for the thumbnail: the request goes out and the game starts regardless.
  if (!puzzle->thumbnail) puzzle->GetImageUntilGet("TodayPuzzle PlayGame", ImageType::Thumbnail, true);
  Analytic::Daily_Item_Click(puzzle->PuzzleSid);
  // The tab's scene data is saved before the game is started, while the tab is still as the user
  // left it.
  _mControl->SaveCurrentSceneData();
  _mControl->StartOrContinue(puzzle->PuzzleSid, "daily", GameReferrer::EVERYDAY, fromUser);
}

}  // namespace devava
