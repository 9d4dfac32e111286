/*
 * Fills the panel that shows one festival group's puzzles and keeps it in step with the server.
 * ShowOneCateorie stores the group in NowCateory, draws what the model already holds and then asks
 * for the group; OnReply receives only an outcome and redraws from NowCateory. The scroll view
 * asks NormalCallBack to fill each cell. Thumbnails sit on the model's puzzle entries rather than
 * in the panel, so closing or changing group clears them through GameConfiguration.
 */
#include "events/heng/jie_ri_heng_one_selection.h"

#include <limits>

#include "analytics/analytic.h"
#include "app/coroutine_manger.h"
#include "app/debug_my.h"
#include "catalogue/client/httpdata.h"
#include "engine/render/screen.h"
#include "engine/ui/button.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"
#include "events/core/activity_base.h"
#include "home/home_panel_controler.h"
#include "model/game_configuration.h"
#include "rewards/coins/coin_panel.h"
#include "screen_kit/lists/ui_circular_scroll_view.h"
#include "ui_kit/no_net_panel.h"

namespace devava {

bool IsFarAboveScreen(const Object& cell) {
  // On a screen 1920 high with a cell 300 high, the cell must be above 2520; at exactly 2520 it
  // still counts as near.
  return cell.Position().y > static_cast<float>(Screen::Height()) + 2 * cell.WorldBounds().Height();
}

void ShengDanJie_Heng_2021_Activity_Item_View::SetData(int showIndex, const std::string& sid,
                                                       Handle<Activity_Base> page, Handle<HomePanelParent> host) {
  // An empty id returns before anything is set, so a reused cell keeps its earlier binding.
  if (sid.empty()) return DeBug_My::LogError("ShengDanJie_2021_Activity_Item_View:_puzzleInfosid == ''");
  mActivity = page;
  PictureCell::SetData(showIndex, sid, host);
}

void ShengDanJie_Heng_2021_Activity_Item_View::PlayGame(bool fromUser) {
  if (!puzzleInfo) return DeBug_My::LogError("ShengDanJie_2021_Heng_Activity_Item_View PlayGame puzzleInfo==null");
  PictureCell::PlayGame(fromUser);
}

void ShengDanJie_Heng_2021_Activity_Item_View::ReportTap(bool /*fromUser*/) {
  Analytic::Activity_Item_Click(puzzleInfosid);
}

void ShengDanJie_Heng_2021_Activity_Item_View::OnUpdate() {
  // Far above the screen the thumbnail is let go, and not fetched again until the cell comes back.
  if (IsFarAboveScreen(*object)) {
    // The thumbnail test keeps the clearing from repeating on every frame the cell stays up there.
    if (puzzleInfo && puzzleInfo->thumbnail) ClearImage();
    return;
  }
  PictureCell::OnUpdate();
}

// Each lookup is guarded by its own handle, so repeated calls fill only what is missing.
// ShowOneCateorie and RefreshCoin call it themselves and so do not depend on OnWake having run.
void JieRi_Heng_One_Selection::FindObject() {
  if (!CateoriesImageScrollView) {
    CateoriesImageScrollView = Child<UICircularScrollView>("ScrollView");
    CateoriesImageScrollView->Init({this, [this](Handle<Object> cell, int index) { NormalCallBack(cell, index); }});
    CateoriesImageScrollView->SetClearCallBack(
        {this, [](Handle<Object> cell, int) { PictureCell::ClearPuzzleImage(cell); }});
  }
  // Must happen once only: a later pass through here would hide a panel that is already showing.
  if (!std::exchange(found, true)) {
    object->SetActive(false);
    CateoriesImageSliderScene.SetPanel(object);
  }
  if (!mCateoriesPanel_NoNet) {
    mCateoriesPanel_NoNet = Child<NoNetPanel>(kind.noNetPath);
    // Bound at once, so that its retry works before any group has been shown.
    mCateoriesPanel_NoNet->SetData(true,
                                   {this,
                                    [this] {
                                      GetCategortsInfo();
                                      NoNetShow();
                                    }},
                                   HasPuzzles());
  }
  if (!mTitle) mTitle = Child<ui::Text>("WidgetContent/Title");
  if (!mPuzzleCount) mPuzzleCount = Child<ui::Text>("WidgetContent/PuzzleCount");
  if (!mBack_Btn) {
    mBack_Btn = Child<ui::Button>("BackButton");
    mBack_Btn->onClick.Set(this, [this] { Hide(true, true); });
  }
  if (!CoinCount) CoinCount = Child<ui::Text>("CoinRightUp/CoinBackGround/CoinCount");
  if (!Coin_btn) {
    Coin_btn = Child<ui::Button>("CoinRightUp/CoinBackGround/CoinButton");
    Coin_btn->onClick.Set(this, [this] {
      // Looked up at tap time, because the page may be set long after the button was bound.
      const auto home = mHeng_Activity && mHeng_Activity->mHomePanelParent
                            ? mHeng_Activity->mHomePanelParent->homePanelControler
                            : Handle<HomePanelControler>();
      if (home && home->mCoinPanel) home->mCoinPanel->ShowEarnCoins("freecoin", std::numeric_limits<int>::min(), {});
    });
  }
  if (!mPhoto) mPhoto = Child<ui::RawImage>("Activity_Content/Photo");
}

bool JieRi_Heng_One_Selection::HasPuzzles() const { return NowCateory && !NowCateory->oneCategorys.empty(); }

void JieRi_Heng_One_Selection::NoNetShow() { mCateoriesPanel_NoNet->AutoShow(HasPuzzles(), httpdata::IsNetwork()); }

void JieRi_Heng_One_Selection::ShowOneCateorie(int groupId, CategorysPtr categorys, int index, bool fromUser,
                                               const std::string& /*ignored*/) {
  if (!categorys) return;
  // The end of a closing slide hides the panel and may clear NowCateory, which by then would be
  // the new group. Both slides are therefore cancelled before anything changes.
  CateoriesImageSliderScene.CancelIn();
  CateoriesImageSliderScene.CancelOut();
  // Has to come before NowCateory is replaced, since the clearing reads it. Showing the same group
  // again keeps its thumbnails.
  if (NowCateory && NowCateory != categorys && IsShown()) ClearAlreadyHaveImage();
  mCateoryGid = groupId;
  NowCateory = std::move(categorys);
  mCurrent_Categorys_Index = index;
  FindObject();
  // The cover may arrive late. If group A was asked for and B is shown by then, the captured A no
  // longer equals NowCateory and the cover is dropped.
  NowCateory->GetImageUntilGet(true, {this, [this, shown = NowCateory](GetNetDateType) {
                                        if (shown == NowCateory && mPhoto && shown->categoryTexture) {
                                          mPhoto->texture = shown->categoryTexture;
                                        }
                                      }});
  GameConfiguration& game = GameConfiguration::Instance();
  game.GetBuildingPuzzleInfo();
  game.GetFinishPuzzleInfo();
  if (mHeng_Activity) {
    int total = 0;
    int finished = 0;
    mTitle->SetText(mHeng_Activity->GetCateiorsName(*NowCateory));
    mPuzzleCount->SetText(mHeng_Activity->GetCount(*NowCateory, total, finished));
  }
  AllInPool();
  NoNetShow();
  if (httpdata::IsNetwork()) {
    // Draws the puzzles already held first, so the player sees them while the request is under
    // way.
    StartCreateItem();
    GetCategortsInfo();
    if (!HasPuzzles()) NoNetShow();
  } else {
    StartCreateItem();
  }
  object->SetActive(true);
  if (fromUser) {
    CateoriesImageSliderScene.In_Scene(Action{});
  } else {
    CateoriesImageSliderScene.NoAnimation_InScene();
  }
  RefreshCoin(game.GetCoinData());
  UIAdapt();
}

void JieRi_Heng_One_Selection::RefreshCoin(int coins) {
  FindObject();
  CoinCount->SetText(std::to_string(coins));
}

void JieRi_Heng_One_Selection::AllInPool() {
  // Cells are recovered while the list still reports them as shown; pooling them comes after.
  for (const Handle<Object>& cell : CateoriesImageScrollView->AllShowGameObject()) {
    if (const auto view = cell->Get<PictureCell>()) view->Recovery();
  }
  CateoriesImageScrollView->AllInPool();
}

void JieRi_Heng_One_Selection::StartCreateItem() {
  AllInPool();
  mCateoriesPanel_NoNet->GetDataOver();
  NoNetShow();
  if (!HasPuzzles()) return CateoriesImageScrollView->ShowList(0);
  // The client adds the pictures that have arrived to the model, but not to its index.
  GameConfiguration& game = GameConfiguration::Instance();
  const auto isKnown = [&](const OneCategory& entry) { return game.GetOnePuzzleInfo(entry.PuzzleSid) != nullptr; };
  // A single unknown id is enough to rebuild the index. Without it, cells would look up puzzles
  // that the index cannot find.
  if (!std::ranges::all_of(NowCateory->oneCategorys, isKnown)) game.GetEveryPuzzleInfo();
  CateoriesImageScrollView->ShowList(static_cast<int>(NowCateory->oneCategorys.size()));
}

void JieRi_Heng_One_Selection::GetCategortsInfo() {
  if (!NowCateory) return;
  // Offline, no request is sent; the no-network panel is told whether there are puzzles to show
  // instead.
  if (!httpdata::IsNetwork()) return mCateoriesPanel_NoNet->GetData_NoNet(HasPuzzles());
  httpdata::Instance().GetImageData(std::string(kind.requestTag), NowCateory->categoryNetid, mCateoryGid,
                                    {this, [this](GetNetDateType outcome) { OnReply(outcome); }});
}

// A reply to a panel that has closed since fills the group it last showed; one to a destroyed panel never comes.
void JieRi_Heng_One_Selection::OnReply(GetNetDateType outcome) {
  StartCreateItem();
  // A failed request brings up the no-network panel only when the group is empty; otherwise the
  // puzzles already drawn stay in view.
  if (outcome == GetNetDateType::Error && !HasPuzzles()) mCateoriesPanel_NoNet->ForceShow(true, false);
}

void JieRi_Heng_One_Selection::NormalCallBack(Handle<Object> cell, int index) {
  // Positions count from 1 and entries from 0: with 12 puzzles, position 12 reads entry 11, while
  // 0 and 13 return here.
  if (index < 1 || !HasPuzzles() || index > std::ssize(NowCateory->oneCategorys)) return;
  const auto view = cell->Get<ShengDanJie_Heng_2021_Activity_Item_View>();
  if (!view) return;
  const Handle<HomePanelParent> panel = mHeng_Activity ? mHeng_Activity->mHomePanelParent : Handle<HomePanelParent>();
  view->SetData(index, NowCateory->oneCategorys[index - 1].PuzzleSid, mHeng_Activity, panel);
}

void JieRi_Heng_One_Selection::UIAdapt() {
  CateoriesImageScrollView->CentreColumns();
  CateoriesImageScrollView->ShowItem(0);
}

// With clearNow false the thumbnails stay visible during the slide and go in its end callback. The
// path without animation returns early, so it sends no page view and does not tell the page.
void JieRi_Heng_One_Selection::Hide(bool animated, bool clearNow) {
  if (!IsShown()) return;
  CateoriesImageSliderScene.CancelIn();
  CateoriesImageSliderScene.CancelOut();
  if (clearNow) ClearAlreadyHaveImage();
  if (!animated) {
    object->SetActive(false);
    if (!clearNow) ClearAlreadyHaveImage();
    return;
  }
  CateoriesImageSliderScene.Out_Scene({this, [this, clearNow] {
                                         object->SetActive(false);
                                         if (!clearNow) ClearAlreadyHaveImage();
                                       }});
  Analytic::Activity_Page_pv();
  if (kind.tellsPageOnClose && mHeng_Activity) mHeng_Activity->HideOneSelection();
}

void JieRi_Heng_One_Selection::Send_PV_Event() const {
  // The index counts from 0 and the event from 1, so the first group reports 1.
  Analytic::EventList_pv_ShengDanJie_2021(mCurrent_Categorys_Index + 1);
}

// NowCateory itself is kept, so Shown() and a late reply still have a group to work with. Entries
// the model does not know are skipped.
void JieRi_Heng_One_Selection::ClearAlreadyHaveImage() {
  if (!NowCateory) return;
  for (const OneCategory& entry : NowCateory->oneCategorys) {
    if (const auto picture = GameConfiguration::Instance().GetOnePuzzleInfo(entry.PuzzleSid)) {
      picture->ClearImage(PuzzleInfo::ImageType::Thumbnail);
    }
  }
}

}  // namespace devava
