/*
 * Runs the daily tab and its month list. Opening the tab, an answer from the network and a change
 * of day all lead to StartCreateItem, which replaces a running build with a new CreateItem. That
 * routine waits for the model's months, works out the sections and hands their counts to the
 * scroll view, which calls back to ExpandCallBack for headers and day cells. CreateItem sets
 * mNowDailyCategorys and sections together, because the callbacks find a month by its section
 * number. The parts come from FindObject, which OnEnable and ShowThisPanel therefore call first.
 */
#include "home/daily/daily_panel.h"

#include "analytics/analytic.h"
#include "app/coroutine_manger.h"
#include "app/debug_my.h"
#include "app/from_jump_scene_data.h"
#include "app/time_manager.h"
#include "catalogue/client/httpdata.h"
#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/ui/button.h"
#include "engine/ui/mirror.h"
#include "home/daily/daily_item_view.h"
#include "home/daily/today_puzzle_daily.h"
#include "home/daily/zhe_die_fu_cai_dan.h"
#include "home/home_panel_controler.h"
#include "model/game_configuration.h"
#include "screen_kit/lists/expand_circular_scroll_view.h"
#include "ui_kit/no_net_panel.h"

namespace devava {
namespace {

/// The title's inset from the left, beside the back button and without it.
constexpr float kTitleBesideBack = 168;
constexpr float kTitleAlone = 54;
/// The header's arrow is a right-pointing chevron.
constexpr float kArrowUp = 90;

GameConfiguration& Model() { return GameConfiguration::Instance(); }
const CategorysList& DailyMonths() { return Model().GetDailyCategorys(); }

}  // namespace

void DailyPanel::OnWake() { FindObject(); }

// May run any number of times: each part is looked up only while its handle is still empty, so a
// part found earlier keeps its callbacks and settings.
void DailyPanel::FindObject() {
  if (!mBackButton) {
    mBackButton = Child<ui::Button>("BackButton");
    mBackButton->onClick.Set(this, [this] { Back(true, false); });
    mTitle = Child("Title");
  }
  if (!mcircluarScrollview) {
    mcircluarScrollview = Child<ExpandCircularScrollView>("ExpandScrollView");
    // The card lies inside the list's content, so the list keeps the card's height free above its
    // first section.
    mcircluarScrollview->SetTopPadding(Child("ExpandScrollView/Content/TodayInfo")->Height());
  }
  if (!_mTodayPuzzle_Daily) {
    _mTodayPuzzle_Daily = Child<TodayPuzzle_Daily>("ExpandScrollView/Content/TodayInfo");
    // The card gets its tab before it is told to show anything, since it starts its game through
    // the tab.
    _mTodayPuzzle_Daily->SetData(this);
    _mTodayPuzzle_Daily->ShowToday();
  }
  if (!nonetPanel) {
    nonetPanel = Child<NoNetPanel>("Daily_NoNet");
    const auto retry = [this] {
      GetDailyInfo();
      NoNetShow();
    };
    nonetPanel->SetData(true, {this, retry}, isHaveData());
  }
  // When there is no TimeManager yet, && stops before the exchange, so subscribed stays false and
  // a later call tries again. Once it is true the handler is not added a second time.
  if (const auto days = TimeManager::Instance(); days && !std::exchange(subscribed, true)) {
    days->onDayChange_Pause.Add(this, [this] { OnDayChange(); });
  }
  // The namespace is written out because the member InScene() hides the free function of that
  // name.
  if (!homePanelControler) homePanelControler = devava::InScene<HomePanelControler>("Panel");
  if (mNowDailyCategorys.empty()) mNowDailyCategorys = DailyMonths();
}

void DailyPanel::OnEnable() {
  FindObject();
  Model().GetBuildingPuzzleInfo();
  Model().GetFinishPuzzleInfo();
  mcircluarScrollview->CentreColumns();
}

// An empty handle until FindObject has found the list; month headers ask again while they have
// none.
Handle<Object> DailyPanel::ListView() const {
  return mcircluarScrollview ? mcircluarScrollview->object : Handle<Object>();
}

// Months can be known and still hold no pictures, so a list of empty months counts as no data.
bool DailyPanel::isHaveData() const {
  return std::ranges::any_of(DailyMonths(), [](const CategorysPtr& month) { return !month->oneCategorys.empty(); });
}

void DailyPanel::NoNetShow() { nonetPanel->AutoShow(isHaveData(), httpdata::IsNetwork()); }

void DailyPanel::OpenTab(const ShowRightHomeData& request) {
  if (request.DoAnimation == HomeEntrance::Slide) InScene();
  if (request.DoAnimation == HomeEntrance::AtOnce) NoAnimationInScene();
  ShowThisPanel(true, request.FromScene);
}

void DailyPanel::CloseTab() { ShowThisPanel(false, ""); }

void DailyPanel::ShowThisPanel(bool isOpen, const std::string& from) {
  FindObject();
  if (!isOpen) {
    // Closing drops the thumbnails of the months on show. Pictures that the model does not know
    // are passed over.
    for (const CategorysPtr& month : mNowDailyCategorys) {
      for (const OneCategory& day : month->oneCategorys) {
        if (const auto picture = Model().GetOnePuzzleInfo(day.PuzzleSid))
          picture->ClearImage(PuzzleImageType::Thumbnail);
      }
    }
    return ClosePanel();
  }

  NoNetShow();
  // Keeps the last row clear of the navigation bar. It is set before the build, which lays the
  // list out.
  mcircluarScrollview->SetBottomPadding(devava::InScene("BottomNavigationBar")->Height());
  Model().GetBuildingPuzzleInfo();
  Model().GetFinishPuzzleInfo();
  // Without months yet, the build waits for them.
  StartCreateItem(true);
  // The build above uses what the model already holds; the request can bring more, and its answer
  // rebuilds the list only if the counts differ.
  if (httpdata::IsNetwork()) {
    GetDailyInfo();
    NoNetShow();
  }
  const bool fromBanner = from == FromJumpSceneData::BannerPanel;
  mBackButton->object->SetActive(fromBanner);
  // The title's leading edge clears the back button: its left edge, or its right one in a right-to-left language.
  const float leading = fromBanner ? kTitleBesideBack : kTitleAlone;
  if (ui::Mirror::RightToLeft()) {
    // From the banner the right offset becomes -168, otherwise -54; the vertical offset is kept.
    mTitle->SetOffsetMax({-leading, mTitle->OffsetMax().y});
  } else {
    mTitle->SetOffsetMin({leading, mTitle->OffsetMin().y});
  }
}

void DailyPanel::GetDailyInfo() {
  if (!httpdata::IsNetwork()) return;
  httpdata& client = httpdata::Instance();
  client.Getgroupids("GetDailyInfo", client.DailyGid,
                     {this, [this](GetNetDateType outcome) { MonthArrived(outcome); }});
}

// Takes the answers to the tab's own request and to those of the month headers. An error leaves
// the list as it is. New data is indexed before the build starts, so the cells can find their
// pictures.
void DailyPanel::MonthArrived(GetNetDateType outcome) {
  if (outcome == GetNetDateType::Error) return;
  // The client adds what has arrived to the model, but not to its index.
  if (outcome == GetNetDateType::GetByNet) Model().GetEveryPuzzleInfo();
  StartCreateItem(false);
}

void DailyPanel::StartCreateItem(bool force) {
  // Stopping the old routine first leaves one build at a time, so two cannot set the months and
  // sections in turn.
  GetDataRoutine.Stop();
  GetDataRoutine = CoroutineManger::Start(this, CreateItem(force));
}

Routine DailyPanel::CreateItem(bool force) {
  NoNetShow();
  // A copy of the list, so that months added to the model later do not shift the numbers that the
  // cells on show refer to.
  CategorysList months = DailyMonths();
  while (months.empty()) {
    DeBug_My::Log("mNowDailyCategorys.Count <= 0");
    co_await NextFrame();
    months = DailyMonths();
  }

  // The clock is read after the wait, so a build that waited past midnight uses the new date.
  DailySections next = GetDailySections(months, Clock::Now());
  const std::string description = next.Description();
  DeBug_My::Log("listcount:{}  mNowDailyCategorys.Count:{}  _ForceRefresh:{}  isHaveData:{}", description,
                months.size(), force, isHaveData());
  // When an empty month is filled, "9|0|31" becomes "9|30|31" and the list is built again. An
  // answer that changes no count leaves the list, and its scroll position, alone.
  if (force || description != listcount) {
    listcount = description;
    // Months and sections are replaced before ShowList, because the callback that fills the cells
    // reads both.
    mNowDailyCategorys = std::move(months);
    sections = std::move(next);
    mcircluarScrollview->Init({this, [this](Handle<Object> header, Handle<Object> cell, int index, int child) {
                                 ExpandCallBack(header, cell, index, child);
                               }});
    mcircluarScrollview->SetClearCallBack({this, PictureCell::ClearPuzzleImage});
    mcircluarScrollview->ShowList(sections.counts);
  }

  // A newer StartCreateItem can stop the routine during this pause; the list is already up by
  // then, and the new routine does the remaining steps itself.
  co_await Seconds(Random::Real());
  Model().GetEveryPuzzleInfo();
  nonetPanel->GetDataOver();
  co_await NextFrame();
}

void DailyPanel::ExpandCallBack(Handle<Object> header, Handle<Object> cell, int index, int childIndex) {
  // Section 1 is month 0, or month 1 when the first month has no section.
  const int monthIndex = sections.MonthOf(index);
  if (index < 1 || monthIndex >= std::ssize(mNowDailyCategorys)) {
    return DeBug_My::LogError("DailyPanel: no month for section {}", index);
  }
  const CategorysPtr& month = mNowDailyCategorys[monthIndex];
  // The list calls without a cell when it wants the header itself filled.
  if (!cell) {
    header->Child<ZheDie_FuCaiDan>(".")->SetTagName(month, this, monthIndex);
    // The arrow points the way that a tap folds the month.
    header->Child("Arrow")->SetAngle(mcircluarScrollview->IsExpanded(index) ? kArrowUp : -kArrowUp);
    return;
  }
  FillCell(cell, monthIndex, childIndex);
}

void DailyPanel::FillCell(Handle<Object> cell, int monthIndex, int childIndex) {
  const CategorysPtr& month = mNowDailyCategorys[monthIndex];
  int surplus = 0;
  const auto position = DailyPosition(sections, *month, monthIndex, childIndex, &surplus);
  if (surplus > 0) DeBug_My::LogError("DailyPanel 数据多了{}个", surplus);
  // A cell number outside the month is logged and the cell keeps its former content, rather than
  // reading past the end of the pictures.
  if (!position) return DeBug_My::LogError("DailyPanel: no day {} in {}", childIndex, month->categoryName);
  cell->Child<DailyItem_View>(".")->SetData(childIndex, month, month->oneCategorys[*position].PuzzleSid, this);
}

// The build is forced because the counts may not change overnight: with 8 pictures out, the 10th
// and the 11th both give 7 cells.
void DailyPanel::OnDayChange() {
  mNowDailyCategorys.clear();
  GetDailyInfo();
  StartCreateItem(true);
}

// Returns to the gallery tab without an animation, whatever the second argument says. The event is
// sent only for a tap by the user.
void DailyPanel::Back(bool fromUser, bool) {
  homePanelControler->RefreshWheelButtonInteractable(true);
  homePanelControler->ShowHomePanel({.ShowChoosePanel = HomeTabId::Gallery,
                                     .DoAnimation = HomeEntrance::AtOnce,
                                     .FromUser = fromUser,
                                     .SendEvent = fromUser});
}

void DailyPanel::Send_PV_Event() { Analytic::Daily_PV(); }

}  // namespace devava
