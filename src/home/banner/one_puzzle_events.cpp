/*
 * Picks a puzzle for a banner card, shows its thumbnail and starts it on a tap. GetCategorys works
 * in stages: it waits for the category, then for its entries, lets the subclass pick through
 * RandomOneEvent, and fetches the thumbnail. ShowPhoto draws and reports ready, while SetPhoto
 * only draws, which lets OnUpdate restore a lost picture without reporting again. The pick,
 * mPuzzleinfo, is shared by all of these and can be cleared when the card changes category, so it
 * is tested again after waits.
 */
#include "home/banner/one_puzzle_events.h"

#include "analytics/analytic.h"
#include "analytics/analytic_scene_data.h"
#include "app/debug_my.h"
#include "catalogue/client/httpdata.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"
#include "home/categories/category_rules.h"
#include "model/game_configuration.h"
#include "screen_kit/home_panel_parent.h"

namespace devava {
namespace {

using ImageType = PuzzleInfo::ImageType;

GameConfiguration& Game() { return GameConfiguration::Instance(); }

bool IsEligible(const std::string& sid) {
  const GameConfiguration& game = Game();
  return !game.GetOneIsWheelReward(sid) && !game.GetOneIsActivityReward(sid) && !game.GetOneIsDaily(sid) &&
         !game.GetOneIsSelection(sid) && game.GetOneIsFree(sid);
}

}  // namespace

// Blanks both images, so nothing is left of the layout's picture while the thumbnail is on its
// way.
void OnePuzzleBannerCard::FindObject() {
  // The mystery card shows the backdrop alone: it has neither photo nor name.
  if (!mPhoto) mPhoto = FindChild<ui::RawImage>("Mask/Image_Photo");
  if (!mPhoto_BG) mPhoto_BG = Child<ui::RawImage>("Mask/Image_BG");
  if (!mName_txt) mName_txt = FindChild<ui::Text>("Mask/Name");
  Show(mPhoto, NoShowSprite);
  Show(mPhoto_BG, NoShowSprite);
}

void OnePuzzleBannerCard::SetEventData(std::optional<int> categoryId) {
  // A card that is reused for another category must not pick from the old one.
  if (mCategorys && mCategorys->categoryNetid != categoryId.value_or(-1)) {
    mCategorys = nullptr;
    mPuzzleinfo = nullptr;
    // Nor go on hiding the name because the old one had run out.
    if (mName_txt) mName_txt->object->SetActive(true);
  }
  // Without a category id the card looks for -1.
  mCategorysNetID = categoryId.value_or(-1);
  StartLoading(GetCategorys());
}

void OnePuzzleBannerCard::ShowPanel() {
  RefreshTimeCount();
  SetPhoto();
}

// With the timer at 0, the next update asks at once for a thumbnail that is not there, instead of
// sitting out the rest of the delay.
void OnePuzzleBannerCard::RefreshTimeCount() {
  mGetNetCount = 0;
  timer_image = 0;
}

Routine OnePuzzleBannerCard::GetCategorys() {
  const int group = httpdata::Instance().CateoirGid;
  const std::string scene(label);
  // A random delay keeps cards that start together from all asking at the same moment.
  co_await Seconds(Random::Real());
  // Each round asks, looks the category up and then waits. The wait follows a successful lookup
  // too, and the count of rounds sets its length.
  while (!mCategorys) {
    AskForGroup(scene, group);
    mCategorys = Game().GetOneCategorie(mCategorysNetID);
    co_await Seconds(Backoff(mGetNetCount));
    ++mGetNetCount;
  }
  mGetNetCount = 0;
  while (mCategorys->oneCategorys.empty()) {
    AskForTag(scene, mCategorys->categoryNetid, group);
    co_await Seconds(Backoff(mGetNetCount));
    ++mGetNetCount;
  }
  mGetNetCount = 0;
  mPuzzleinfo = RandomOneEvent();
  // With nothing to offer, the card does not report ready; a new day or another SetEventData runs
  // the pick again.
  if (!mPuzzleinfo) co_return;

  while (mPuzzleinfo && !mPuzzleinfo->thumbnail) {
    co_await Seconds(Backoff(mGetNetCount));
    // The pick may have been cleared during the wait.
    if (!mPuzzleinfo) co_return;
    mPuzzleinfo->GetImageOneTime(scene + " GetCategorys mPuzzleinfo.Thumbnail  == null", ImageType::Thumbnail, true,
                                 {this, [this](GetNetDateType, PuzzleInfoPtr) { ShowPhoto(); }});
    ++mGetNetCount;
  }
  ShowPhoto();
}

void OnePuzzleBannerCard::SetPhoto() {
  if (!object) return;
  if (!mPuzzleinfo) return DeBug_My::Log("ShowPhoto    _puzzleInfo==null");
  if (!mPhoto_BG) FindObject();
  Show(mPhoto, mPuzzleinfo->thumbnail);
  Show(mPhoto_BG, mPuzzleinfo->thumbnail);
}

void OnePuzzleBannerCard::ShowPhoto() {
  SetPhoto();
  if (mPuzzleinfo && mPuzzleinfo->thumbnail) ReportReady();
}

// Both images must be empty, but a card without a photo is judged by its backdrop alone.
bool OnePuzzleBannerCard::LostPhoto() const { return (!mPhoto || ShowsNothing(mPhoto)) && ShowsNothing(mPhoto_BG); }

void OnePuzzleBannerCard::OnUpdate() {
  if (!mPuzzleinfo) return;
  if (mPuzzleinfo->thumbnail) {
    // The thumbnail is loaded but not on the card, so drawing it again is enough and no request is
    // made.
    if (LostPhoto()) SetPhoto();
    return;
  }
  if ((timer_image -= Time::Delta()) > 0) return;
  // The next request is 5 to 7 seconds away, varied so that cards do not fall into step.
  timer_image = 5 + Random::Real(0, 2);
  mPuzzleinfo->GetImageUntilGet(std::string(label) + " CheckTexture", ImageType::Thumbnail, true,
                                {this, [this](GetNetDateType, PuzzleInfoPtr) { SetPhoto(); }});
}

void OnePuzzleBannerCard::PlayGame(bool fromUser) {
  // A picture that the catalogue no longer knows cannot be started.
  if (!mPuzzleinfo || !Game().GetOnePuzzleInfo(mPuzzleinfo->PuzzleSid)) {
    return DeBug_My::LogError("FreePhoto_OnePuzzle_Event PlayGame  mPuzzleinfo==null");
  }
  if (!mHomePanel) return;
  // A copy, so that the id holds even if the card's pick is replaced during the calls below.
  const std::string sid = mPuzzleinfo->PuzzleSid;
  Analytic::Banner_Click((mCategorys ? mCategorys->categoryName : std::string()) + "_" +
                         (mBannerData ? mBannerData->Net_Name : std::string()));
  mHomePanel->SaveCurrentSceneData();
  // A puzzle already being built leaves the recorded source as it was; only a fresh start is
  // credited to the banner.
  if (!Game().GetOneBuildingPuzzleInfo(sid)) AnalyticSceneData::Instance().FromData = AnalyticSceneData::From_Banner;
  mHomePanel->StartOrContinue(sid, AnalyticSceneData::From_Home, GameReferrer::NORMAL, fromUser);
}

// A pick from the category implies that mCategorys is set, so its name can be read. The fallback
// may belong to any category, and the name is hidden for it.
PuzzleInfoPtr FreePhoto_OnePuzzle_Event::RandomOneEvent() {
  if (PuzzleInfoPtr pick = GetNowCateoryPuzzle()) {
    if (mName_txt) mName_txt->SetText(GetCateiorsName(*mCategorys));
    return pick;
  }
  if (mName_txt) mName_txt->object->SetActive(false);
  return GetAllCateoryPuzzle();
}

// Skips puzzles that are in progress, finished, held by a selection or not free. An entry can also
// name a puzzle that the catalogue does not know; the search then goes on to the next.
PuzzleInfoPtr FreePhoto_OnePuzzle_Event::GetNowCateoryPuzzle() const {
  if (!mCategorys) return nullptr;
  const GameConfiguration& game = Game();
  const auto& entries = mCategorys->oneCategorys;
  for (const int index : GameConfiguration::Self_AddArray(std::ssize(entries))) {
    const std::string& sid = entries[index].PuzzleSid;
    if (game.GetOneISBuilding(sid) || game.GetOneIsFinish(sid) || game.GetOneIsSelection(sid) ||
        !game.GetOneIsFree(sid)) {
      continue;
    }
    if (PuzzleInfoPtr known = game.GetOnePuzzleInfo(sid)) return known;
  }
  return nullptr;
}

// The first unplayed puzzle ends the search at once. The first finished and the first in progress
// are only remembered, so they count after the whole list has been seen: if the eligible ones come
// as in progress, finished, finished, the second is returned.
PuzzleInfoPtr FreePhoto_OnePuzzle_Event::GetAllCateoryPuzzle() {
  const GameConfiguration& game = Game();
  const PuzzleInfoList& all = game.everyPuzzleInfo;
  PuzzleInfoPtr inProgress;
  PuzzleInfoPtr finished;
  for (const int index : GameConfiguration::Self_AddArray(std::ssize(all))) {
    const PuzzleInfoPtr& puzzle = all[index];
    if (!puzzle || !IsEligible(puzzle->PuzzleSid)) continue;
    if (game.GetOneISBuilding(puzzle->PuzzleSid)) {
      if (!inProgress) inProgress = puzzle;
    } else if (game.GetOneIsFinishOver(puzzle->PuzzleSid)) {
      if (!finished) finished = puzzle;
    } else {
      return puzzle;
    }
  }
  return finished ? finished : inProgress;
}

// Only finished puzzles are passed over here; one in progress can be offered, and whether it is
// free is not asked.
PuzzleInfoPtr MyStery_One_Event::RandomOneEvent() {
  if (!mCategorys || mCategorys->oneCategorys.empty()) return nullptr;
  const GameConfiguration& game = Game();
  const auto& entries = mCategorys->oneCategorys;
  const std::vector<int> order = GameConfiguration::Self_AddArray(std::ssize(entries));
  // Drawn from the whole category before the search, so that a card whose puzzles are all finished
  // still has one to offer. It may be null if the catalogue does not know the drawn entry.
  const PuzzleInfoPtr fallback = game.GetOnePuzzleInfo(entries[order[Random::Int(0, std::ssize(order))]].PuzzleSid);
  for (const int index : order) {
    const std::string& sid = entries[index].PuzzleSid;
    if (game.GetOneIsFinish(sid)) continue;
    if (PuzzleInfoPtr known = game.GetOnePuzzleInfo(sid)) return known;
  }
  return fallback;
}

}  // namespace devava
