/*
 * Adds a festival stage's lock to the general picture cell, which does the binding, updating and
 * starting of the game. The page decides whether the puzzle is locked and is asked at each binding
 * and each click.
 */
#include "events/shu/shu_puzzle_cell.h"

#include "analytics/analytic.h"
#include "app/debug_my.h"
#include "events/heng/jie_ri_heng_one_selection.h"
#include "events/shu/shu_festival_page.h"

namespace devava {
namespace {

// The two kinds differ only in the names they give for logging and loading.
constexpr PictureCell::Kind kHalloween{.source = "activity",
                                       .referrer = GameReferrer::ACTIVITY,
                                       .coversMystery = false,
                                       .logName = "WanShengJie_2021_Activity_Item_View",
                                       .loadScene = "WanShengJie_2021_Activity_Item_View GetPthotImage"};
constexpr PictureCell::Kind kChristmas{.source = "activity",
                                       .referrer = GameReferrer::ACTIVITY,
                                       .coversMystery = false,
                                       .logName = "ShengDanJie_2021_Activity_Item_View",
                                       .loadScene = "ShengDanJie_2021_Activity_Item_View GetPthotImage"};

}  // namespace

void ShuPuzzleCell::SetData(int showIndex, const std::string& sid, Handle<ShuFestivalPage> owner,
                            Handle<HomePanelParent> host) {
  // Returns before anything changes, so the cell keeps its former puzzle and page.
  if (sid.empty()) return DeBug_My::LogError("{}:_puzzleInfosid == ''", logName);
  mActivity = owner;
  PictureCell::SetData(showIndex, sid, host);
}

void ShuPuzzleCell::OnBound(Progress /*progress*/) {
  if (!mLockImage) mLockImage = Child("EveryItem/ShowImage/Lock_BGImage");
  // Set at every binding, in both directions, since a cell may have shown another puzzle before.
  // Without a page the cell shows as open.
  mLockImage->SetActive(mActivity && mActivity->IsLock(puzzleInfosid));
}

void ShuPuzzleCell::OnUpdate() {
  if (IsFarAboveScreen(*object)) {
    // The thumbnail test keeps the clearing from repeating at each update.
    if (puzzleInfo && puzzleInfo->thumbnail) ClearImage();
    return;
  }
  PictureCell::OnUpdate();
}

void ShuPuzzleCell::PlayGame(bool fromUser) {
  if (!puzzleInfo) return DeBug_My::LogError("{} PlayGame puzzleInfo==null", logName);
  // A click before the picture is there is dropped unreported, while one on a locked puzzle is
  // reported but starts nothing.
  if (fromUser && !puzzleInfo->thumbnail) return;
  Analytic::Activity_Item_Click(puzzleInfosid);
  if (mActivity && mActivity->IsLock(puzzleInfosid)) return;
  PictureCell::PlayGame(fromUser);
}

WanShengJie_2021_Activity_Item_View::WanShengJie_2021_Activity_Item_View() : ShuPuzzleCell(kHalloween) {}

ShengDanJie_Shu_2021_Activity_Item_View::ShengDanJie_Shu_2021_Activity_Item_View() : ShuPuzzleCell(kChristmas) {}

}  // namespace devava
