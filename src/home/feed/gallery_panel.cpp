/*
 * Runs the feed's tab. FindObject wires the list, the banner, the to-top button and the no-network
 * overlay, and must come before ShowThisPanel, which uses them. Opening the tab shows the entries
 * already held and, when online, asks the server for the feed; a usable answer leads through
 * StartCreateItem to CreateItem, which lays out the list or waits for entries. The list then fills
 * its cells through NormalCallBack. OnUpdate compares the scroll position with the last frame's to
 * drive the resume window, the depth report and the banner's timer.
 */
#include "home/feed/gallery_panel.h"

#include "analytics/analytic.h"
#include "app/coroutine_manger.h"
#include "catalogue/client/httpdata.h"
#include "engine/core/random.h"
#include "game_screen/dialogs/suspension_panel.h"
#include "home/banner/banner_control.h"
#include "home/feed/gallery_item_view.h"
#include "home/feed/to_top_button.h"
#include "home/home_panel_controler.h"
#include "model/game_configuration.h"
#include "start/loading/loading_big.h"
#include "ui_kit/no_net_panel.h"

namespace devava {
namespace {

constexpr float kFeedRetrySeconds = 5;
/// The least movement in a frame that counts as scrolling.
constexpr float kScrollStep = 0.1f;
/// The scrollbar's value at which the list counts as pulled past its top.
constexpr float kPulledDown = 1.0015f;

const HomePuzzleInfoList& Feed() { return GameConfiguration::Instance().showHomePuzzleInfos; }

}  // namespace

void GalleryPanel::FindObject() {
  SetUpHeader("GalleryPanel_Btn");
  mcircluarScrollview = Child<UICircularScrollView>("GalleryScrollView");
  // Without this a running scroll to the top would go on setting the scrollbar against the
  // player's finger.
  mcircluarScrollview->OnBeginDragAction = {this, [this](const PointerEvent&) { StopToMove(); }};
  // Padding as high as the navigation bar lets the last row scroll clear of it.
  mcircluarScrollview->mBottomPadding = InScene("BottomNavigationBar")->Height();
  mcircluarScrollview->Init({this, [this](Handle<Object> cell, int number) { NormalCallBack(cell, number); }});
  mcircluarScrollview->SetClearCallBack({this, [](Handle<Object> cell, int) { PictureCell::ClearPuzzleImage(cell); }});
  mVerticalScrollbar = mcircluarScrollview->ScrollRect()->scrollbar;
  MorePuzzlesComingSoon = Child("GalleryScrollView/Content/Text");

  mToTopButton = Child<ToTopButton>("ToTopButton");
  mToTopButton->SetData(mVerticalScrollbar, {this, [this] { RestartBannerTimer(); }});
  nonetPanel = Child<NoNetPanel>("Gallary_NoNet");
  const auto retry = [this] {
    GetHomeInfo();
    NoNetShow();
  };
  nonetPanel->SetData(true, {this, retry}, isHaveData());
  mBannerContent = Child<BannerControl>("GalleryScrollView/Content/Banner");
  if (!mOfflineNotice) mOfflineNotice = Child("OfflineNotice");
  mBannerContent->SetData(this);
}

void GalleryPanel::ShowThisPanel(bool isOpen) {
  GameConfiguration& game = GameConfiguration::Instance();
  game.GetBuildingPuzzleInfo();
  game.GetFinishPuzzleInfo();
  if (!isOpen) {
    // Closing the tab drops the thumbnails of the whole feed, not just those of the visible cells.
    // An entry without a picture in the catalogue is skipped.
    for (const HomePuzzleInfoPtr& entry : Feed()) {
      if (const auto picture = game.GetOnePuzzleInfo(entry->puzzleName))
        picture->ClearImage(PuzzleImageType::Thumbnail);
    }
    return object->SetActive(false);
  }

  object->SetActive(true);
  mcircluarScrollview->CentreColumns();
  RefreshWheelRedPoint();
  NoNetShow();
  // CreateItem shows this text again once the feed has entries.
  MorePuzzlesComingSoon->SetActive(false);
  if (mBannerContent->NeedHide()) mBannerContent->HideAll();
  // Entries already held are shown without waiting for the server; its answer then builds the list
  // again.
  if (isHaveData()) StartCreateItem();
  GetHomeInfo();
  NoNetShow();
  RestartBannerTimer();
}

bool GalleryPanel::isHaveData() { return !Feed().empty(); }

void GalleryPanel::NoNetShow() { nonetPanel->AutoShow(isHaveData(), httpdata::IsNetwork()); }

void GalleryPanel::GetHomeInfo() {
  if (!httpdata::IsNetwork()) return;
  const auto answered = [this](GetNetDateType outcome) {
    if (outcome == GetNetDateType::GetByNet) GameConfiguration::Instance().GetEveryPuzzleInfo();
    // After an error a build starts only if there are entries to show. Any other answer starts one
    // even for an empty feed, and that build then does the waiting.
    if (outcome != GetNetDateType::Error || isHaveData()) StartCreateItem();
  };
  httpdata& client = httpdata::Instance();
  client.Getgroupids("GetHomeInfo", client.HomeGid, {this, answered});
}

// A waiting build asks for the feed, and each answer starts a build: were those to wait too, they would multiply.
void GalleryPanel::StartCreateItem() {
  // With entries a build starts even while another one waits, since it passes the loop in
  // CreateItem and cannot add to the requests.
  if (isHaveData() || !isWaitingForFeed) CoroutineManger::Start(this, CreateItem());
}

Routine GalleryPanel::CreateItem() {
  NoNetShow();
  if (!isHaveData()) {
    isWaitingForFeed = true;
    // A build with an empty feed starts from an answer of GetHomeInfo, so it waits 5 s before it
    // asks again. Offline that call does nothing, and the loop goes on until the feed has entries.
    while (!isHaveData()) {
      co_await Seconds(kFeedRetrySeconds);
      GetHomeInfo();
    }
    isWaitingForFeed = false;
  }
  MorePuzzlesComingSoon->SetActive(true);
  mcircluarScrollview->ShowList(std::ssize(Feed()));

  co_await Seconds(Random::Real());
  GameConfiguration::Instance().GetEveryPuzzleInfo();
  nonetPanel->GetDataOver();
}

void GalleryPanel::NormalCallBack(Handle<Object> cell, int number) {
  // The catalogue may have shortened the feed since the list was laid out.
  const std::string sid = number <= std::ssize(Feed()) ? Feed()[number - 1]->puzzleName : "";
  // Cells are numbered from 1, so number 1 shows entry 0 of the feed.
  cell->Get<GalleryItem_View>()->SetData(number, sid, this);
}

float GalleryPanel::GetFirstItemIndex() const { return mcircluarScrollview->Content()->AnchoredPosition().y; }

void GalleryPanel::SetCreateCount(std::optional<float> position) {
  // Without a saved position the list is shown from position 0. The loading overlay comes down in
  // either case.
  mcircluarScrollview->ShowItem(position.value_or(0));
  homePanelControler->mLoadingBig->ShowLoading(false);
}

void GalleryPanel::SetTopPadding(bool haveBanner) { mcircluarScrollview->SetTopPadding(haveBanner); }

void GalleryPanel::StopToMove() { mToTopButton->StopToMove(); }

void GalleryPanel::RestartBannerTimer() { mBannerContent->ReSetTimeCount(); }

void GalleryPanel::Send_PV_Event() { Analytic::Main_HomePv(); }

void GalleryPanel::OnUpdate() {
  // Offline, a feed with its list shows it, and says why its pictures do not come; without a list the overlay says so.
  mOfflineNotice->SetActive(isHaveData() && !httpdata::IsNetwork());
  mBannerContent->ShowLoading();
  // The steps below read the controller, so they wait until the tab has one.
  if (!homePanelControler) return;
  if (!homePanelControler->thisNewPlayer) ReportScrollDepth();
  MoveResumeWindow();
  WatchPullDown();
}

void GalleryPanel::ReportScrollDepth() {
  const float viewBottom = mcircluarScrollview->object->WorldBounds().min.y;
  int deepest = maxvalue;
  for (const auto& child : mcircluarScrollview->Content()->OwnedChildren()) {
    const auto cell = child->Get<GalleryItem_View>();
    // Passes over the first cell and cells whose position is below the view's lower edge. Two
    // cells make a row: cells 2 and 3 give row 1, cells 4 and 5 row 2.
    if (!cell || !child->IsActive() || cell->ShowIndex <= 1 || child->Position().y < viewBottom) continue;
    deepest = std::max(deepest, cell->ShowIndex / 2);
  }
  // Only a depth beyond the last one reported is sent, so scrolling up and down again over the
  // same rows sends nothing.
  if (deepest > maxvalue) Analytic::Property_HomeScroll(maxvalue = deepest);
}

void GalleryPanel::MoveResumeWindow() {
  const float position = GetFirstItemIndex();
  // The position is stored even without a window, so one that appears later is not moved by an old
  // difference. Going from 100 to 100.3 calls ShowOutScene, going back calls ShowInScene, and a
  // step of 0.05 does neither.
  const float moved = position - std::exchange(lastBarValue, position);
  const auto window = homePanelControler->mSuspensionPanel;
  if (window && moved > kScrollStep) window->ShowOutScene();
  if (window && moved < -kScrollStep) window->ShowInScene();
}

void GalleryPanel::WatchPullDown() {
  const float value = mVerticalScrollbar->Value();
  // The flag lets one pull restart the timer once, however many frames it lasts. It is cleared
  // only strictly between 0 and 1: after 1.002, a rest at exactly 1 keeps it set, and 0.9 clears
  // it.
  if (value >= kPulledDown && !std::exchange(mIsPullDownIng, true)) RestartBannerTimer();
  if (value > 0 && value < 1) mIsPullDownIng = false;
}

}  // namespace devava
