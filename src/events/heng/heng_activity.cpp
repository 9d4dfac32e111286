/*
 * Shows one festival's groups as a carousel with a progress bar, and hands out the pictures in the
 * chests along that bar. A visit starts in ShowThisPanel, which works out how far the bar has to
 * move, builds from the cached groups and starts a refetch; OnGroups builds again only when the
 * group ids have changed. CreateItem reads NeedShowIndex and NeedMoveIndex a frame after it is
 * started, so both must be set before a build is asked for. A chest goes from SetPointsImage,
 * which makes its Offer, through ClickBox to PlayAnimation, which settles that Offer before
 * granting anything. What differs between festivals is read from `row`.
 */
#include "events/heng/heng_activity.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <utility>

#include "analytics/analytic.h"
#include "app/coroutine_manger.h"
#include "app/debug_my.h"
#include "catalogue/client/httpdata.h"
#include "catalogue/client/retry.h"
#include "engine/anim/animator.h"
#include "engine/core/strings.h"
#include "engine/scene/layout.h"
#include "engine/storage/resources.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/mirror.h"
#include "events/collect/chun_ji_jie_ri_2022_collect.h"
#include "events/core/activity_panel.h"
#include "events/heng/jie_ri_dong_hua_2022.h"
#include "events/heng/jie_ri_heng_one_selection.h"
#include "events/heng/jie_ri_select_categroy.h"
#include "home/home_panel_controler.h"
#include "model/game_configuration.h"
#include "rewards/coins/offer.h"
#include "settings/themes/bg_theme.h"
#include "start/loading/loading_big.h"
#include "ui_kit/no_net_panel.h"

namespace devava {
namespace {

/// Waits stop doubling there, so that a page left open for long keeps asking now and then.
constexpr int kLongestBackOff = 10;
// The same toast serves a chest whose picture id is not known yet and a chest whose picture failed
// to load.
constexpr std::string_view kNoNetToast = "Home_NotNet_Retry_Content";
constexpr std::string_view kNoNetToastDefault = "Please check your internet.";

/// 2 to the power of the attempts so far, a quarter of that on a quick page.
Backoff RefetchWaits(bool quick) { return {.first = quick ? 0.25 : 1, .longest = kLongestBackOff}; }

}  // namespace

// The row is held by reference, so it has to outlive the page.
HengActivity::HengActivity(const HengFestival& row) : row(row) {}
// Defined here because chestOffers owns Offer objects, and the header only declares that type;
// destroying them needs the full definition.
HengActivity::~HengActivity() = default;

// After 3 attempts the wait is 8 seconds, or 2 on a quick page; after 4 it would be 16 and is held
// at 10.
float HengActivity::RefetchWait(bool quick, int attempts) {
  return static_cast<float>(RefetchWaits(quick).Wait(attempts));
}

// The row holds pointers to members of httpdata, not the ids themselves, so a value that changes
// in the client is picked up at the next call.
int HengActivity::GroupId() const { return httpdata::Instance().*row.groupId; }
int HengActivity::RewardTagId() const { return httpdata::Instance().*row.rewardTagId; }

void HengActivity::OnWake() { Activity_Name = std::string(Activity_DataManger::PageName(row.festival)); }

// FindObject runs before the parent is stored, so nothing in it may rely on mHomePanelParent.
void HengActivity::SetData(Handle<HomePanelParent> homePanelParent) {
  FindObject();
  mHomePanelParent = homePanelParent;
}

// Runs on SetData, on each show, and when a point is needed before the template is known. Lookups
// are kept after the first run, while the button handlers and the group list are set again each
// time.
void HengActivity::FindObject() {
  if (!mScrollView) {
    mScrollView = Child<JieRi_SelectCategroy>("ShowContent/Scroll View");
    mScrollView->SetData(this);
  }
  if (!mBlokeScreen) mBlokeScreen = Child("BlokeScreen");
  if (!mPlay_Btn) mPlay_Btn = Child<ui::Button>("ShowContent/Scroll View/PlayButton");
  mPlay_Btn->onClick.Set(this, [this] { row.playPrevious ? Play_BtnClick() : ShowOneCategory(true, true); });
  if (row.playPrevious) {
    if (!mPlayPrevious_Btn) mPlayPrevious_Btn = Child<ui::Button>("ShowContent/Scroll View/PlayPreviousButton");
    mPlayPrevious_Btn->onClick.Set(this, [this] { PlayPrevious_BtnClick(); });
  }
  if (!mBack_Btn) mBack_Btn = Child<ui::Button>("BackButton");
  mBack_Btn->onClick.Set(this, [this] { Hide(); });
  if (row.hasCollect && !mChunJiJieRi_2022_Collect) {
    mChunJiJieRi_2022_Collect = Child<ChunJiJieRi_2022_Collect>("Collect");
    mChunJiJieRi_2022_Collect->SetControl(this);
    // The button stays hidden until Send_PV_Event reports the page itself, with no grid in front
    // of it.
    mChunJiJieRi_2022_Collect->ShowButton(false);
  }
  if (!mProcess_Slider_BG) mProcess_Slider_BG = Child("ShowContent/AllProcess_Slider_BG");
  if (!mProcess_Slider) mProcess_Slider = Child("ShowContent/AllProcess_Slider_BG/Process_Slider");
  if (!mProcessPoint_Group) mProcessPoint_Group = Child("ShowContent/AllProcess_Slider_BG/Point_Groups");
  // Read on each call, so that a page shown again starts from what the cache holds now. It comes
  // before the set-up of the no-net panel, which is told whether there are groups.
  Activity_Categorys = GameConfiguration::Instance().GetActivityCategorys_All(GroupId());
  if (!nonetPanel) {
    nonetPanel = Child<NoNetPanel>(row.noNetPath);
    nonetPanel->SetData(false,
                        {this,
                         [this] {
                           GetActivityInfo("NoNetPanel");
                           NoNetShow();
                         }},
                        !Activity_Categorys.empty());
  }
  // Looked up once only: CreatePoints can move the children of the point group elsewhere, and this
  // path would then no longer lead to the template.
  if (!mPoint_Template) {
    mPoint_Template = Child("ShowContent/AllProcess_Slider_BG/Point_Groups/Point_0");
    mPoint_Template->SetActive(false);
  }
  if (!mJieRi_Heng_One_Selection) {
    mJieRi_Heng_One_Selection = Child<JieRi_Heng_One_Selection>(row.gridPath);
    mJieRi_Heng_One_Selection->object->SetActive(false);
    mJieRi_Heng_One_Selection->mHeng_Activity = this;
  }
  // aheadSprite stands for the whole set. startSprite can't, since a row may leave it out, and
  // SetPointsImage tests for that.
  if (!aheadSprite) {
    if (!row.startSprite.empty()) startSprite = resources::LoadSprite(row.startSprite);
    aheadSprite = resources::LoadSprite(row.aheadSprite);
    reachedSprite = resources::LoadSprite(row.reachedSprite);
    closedSprite = resources::LoadSprite(row.closedSprite);
    openSprite = resources::LoadSprite(row.openSprite);
  }
  if (mChunJiJieRi_2022_Collect) mChunJiJieRi_2022_Collect->ShowPanel_Immediately(false);
}

void HengActivity::ShowThisPanel(bool isOpen, const std::string& whichCategorys, bool sendEvent) {
  if (!isOpen) {
    ReleaseThumbnails();
    // A chest tapped during this visit waits for a tap in the next.
    for (const auto& [index, watch] : chestWatches) watch.Stop();
    chestWatches.clear();
    object->SetActive(false);
    return;
  }
  object->SetActive(true);
  FindObject();
  ChangeAllInPut(true);
  // Cleared first because the page object is reused: a visit with nothing new to show must not
  // inherit the flag from an earlier one.
  NeedAnimation = false;
  NeedShowIndex = (PlayerConfiguration::Instance().*row.animatedCount).Get();
  NeedMoveIndex = row.data().Finish_Info();
  // With 2 groups animated on an earlier visit and 4 finished now, the bar will run from 2 to 4.
  // Input is held until the unlock animation calls back, with the timer as the way out if no build
  // gets that far.
  if (NeedShowIndex < NeedMoveIndex) {
    NeedAnimation = true;
    ChangeAllInPut(false);
    ChangeAllInPut_StartCorutine();
  } else if (NeedMoveIndex < NeedShowIndex && row.logsShrunkCount) {
    // Reached with, say, 5 groups animated earlier and 3 finished now. No animation follows, and
    // the build leaves the bar at the earlier 5.
    DeBug_My::LogError("NeedShowIndex:{0}  NeedMoveIndex:{1}", NeedShowIndex, NeedMoveIndex);
  }
  if (mHomePanelParent && mHomePanelParent->homePanelControler) {
    if (const auto loading = mHomePanelParent->homePanelControler->mLoadingBig) loading->ShowLoading(false);
  }
  NoNetShow();
  // Until there are groups there is nothing to play and no bar to fill.
  if (Activity_Categorys.empty()) {
    mPlay_Btn->object->SetActive(false);
    if (mPlayPrevious_Btn) mPlayPrevious_Btn->object->SetActive(false);
  }
  mProcess_Slider_BG->SetActive(!Activity_Categorys.empty());
  GameConfiguration& game = GameConfiguration::Instance();
  game.GetBuildingPuzzleInfo();
  game.GetFinishPuzzleInfo();
  // Online, the cached groups are drawn at once and the fetch may replace them. Offline, cached
  // groups are drawn without a fetch. With neither, nothing is built, and the retry of the no-net
  // panel is what starts a fetch.
  if (httpdata::IsNetwork()) {
    const bool cached = !Activity_Categorys.empty();
    if (cached) StartCreateItem("UseCache");
    GetActivityInfo(cached ? "UseCache" : "UseNet");
    NoNetShow();
  } else if (!Activity_Categorys.empty()) {
    StartCreateItem("NoNet");
  }
  // The grid is closed before NeedAutoShowOneCategorys, which may open it again for a returning
  // player; the other way round, it would be closed at once.
  mJieRi_Heng_One_Selection->Hide(false, false);
  CoroutineManger::Start(this, GetRewardImage());
  NeedAutoShowOneCategorys(whichCategorys, sendEvent);
}

void HengActivity::RefreshCoin(int coins) {
  if (mJieRi_Heng_One_Selection) mJieRi_Heng_One_Selection->RefreshCoin(coins);
}

// 0 means that no group has been chosen, and NeedAutoShowOneCategorys likewise treats 0 as no id.
int HengActivity::GetCurrentCategorysNetID() const { return Current_Categorys ? Current_Categorys->categoryNetid : 0; }

void HengActivity::ChangeAllInPut(bool canMove) {
  if (mScrollView) mScrollView->SetCanMove(canMove);
  if (mBlokeScreen) mBlokeScreen->SetActive(!canMove);
}

void HengActivity::ChangeAllInPut_StartCorutine() {
  // A timer left from an earlier hold would free the input before the new hold has had its two
  // seconds.
  safetyTimer.Stop();
  safetyTimer = StartRoutine(SafetyTimer());
}

void HengActivity::ChangeAllInPut_StopCorutine() { safetyTimer.Stop(); }

// Input comes back even when no build ever runs, as on a first visit without groups.
Routine HengActivity::SafetyTimer() {
  co_await Seconds(2);
  ChangeAllInPut(true);
}

void HengActivity::NoNetShow() {
  if (nonetPanel) nonetPanel->AutoShow(!Activity_Categorys.empty(), httpdata::IsNetwork());
}

void HengActivity::GetActivityInfo(const std::string& label) {
  // One fetch loop at a time. GetNetCount belongs to the page and is not reset here, so a new loop
  // goes on from the waits that the earlier attempts had reached.
  refetch.Stop();
  refetch = CoroutineManger::Start(this, GetNetData(label));
}

// The label is taken by value because the routine outlives the call: callers pass temporaries, and
// a reference would dangle after the first wait.
Routine HengActivity::GetNetData(std::string label) {
  co_await Seconds(0.1);
  needData = true;
  // The wait after an attempt counts that attempt too.
  co_await RetryWithBackoff(
      RefetchWaits(row.quickRefetch),
      [this, label] {
        // OnGroups clears needData when an answer is good enough. The loop notices at its next
        // round, so it ends after the wait that is then running.
        if (!needData) return true;
        if (httpdata::IsNetwork()) {
          httpdata::Instance().Getgroupids(std::string(row.refetchLabel), GroupId(),
                                           {this, [this, label](GetNetDateType outcome) { OnGroups(outcome, label); }});
        }
        // Rounds without a network count too, so the waits also grow while the player is offline.
        ++GetNetCount;
        return false;
      },
      kUntilDone, GetNetCount + 1);
}

void HengActivity::OnGroups(GetNetDateType outcome, const std::string& label) {
  // With refetchUntilGroups, each outcome but an error leads to a reread, and asking goes on until
  // there are groups. Without it, only GetByNet leads to a reread, and the first answer ends the
  // loop whatever it was, an error included.
  const bool reread = row.refetchUntilGroups ? outcome != GetNetDateType::Error : outcome == GetNetDateType::GetByNet;
  if (reread) {
    CategorysList groups = GameConfiguration::Instance().GetActivityCategorys_All(GroupId());
    // A list with the same ids keeps the present objects and starts no build, so the cards and an
    // animation already under way are left alone.
    if (!CategoryIsSame(groups, Activity_Categorys)) {
      Activity_Categorys = std::move(groups);
      StartCreateItem("GetNetData  " + label);
    }
  }
  if (row.refetchUntilGroups && (!reread || Activity_Categorys.empty())) return;
  if (nonetPanel) nonetPanel->GetDataOver();
  needData = false;
}

void HengActivity::StartCreateItem(const std::string& label) {
  // CreateItem waits a frame before it does anything, so two requests in the same frame end in one
  // build, the later one.
  build.Stop();
  build = CoroutineManger::Start(this, CreateItem(label));
}

// The order matters. The points must exist before DoMovePerson, which takes a step of 0 when there
// are none, and the bar is set to its old width before StartAnimation moves it. The label is by
// value, as the routine goes on after its caller has returned.
Routine HengActivity::CreateItem(std::string label) {
  co_await NextFrame();
  DeBug_My::Log("{} CreateItem {}", row.thisName, label);
  const std::string_view cards =
      row.cardTemplate.empty() ? ShengDanJie_SelectCategroy_2021::kCardTemplate : row.cardTemplate;
  mScrollView->Create(cards, Activity_Categorys, NeedMoveIndex, NeedAnimation);
  mProcess_Slider_BG->SetActive(!Activity_Categorys.empty());
  NoNetShow();
  CreatePoints();
  DoMovePerson(NeedShowIndex, NeedShowIndex, {});
  StartAnimation();
  // The build has come through, so the timer must not free the input in the middle of the
  // animation. If one was started, its last callback does that.
  ChangeAllInPut_StopCorutine();
}

// The count is saved when the animation starts, not when it ends, so leaving halfway does not play
// it again on the next visit. NeedShowIndex keeps its value, so a second build in the same visit
// runs the fill and its callback again.
void HengActivity::StartAnimation() {
  if (NeedShowIndex >= NeedMoveIndex) return;
  DoMovePerson(NeedShowIndex, NeedMoveIndex, {this, [this] { StartOntTagAnimation(); }});
  (PlayerConfiguration::Instance().*row.animatedCount).Set(NeedMoveIndex);
  NeedAnimation = false;
}

// Runs when the bar has arrived: the cards unlock second, and only then is the page free to touch.
void HengActivity::StartOntTagAnimation() {
  mScrollView->StartUnLockAnimation(NeedMoveIndex, {this, [this] { ChangeAllInPut(true); }});
}

void HengActivity::NeedAutoShowOneCategorys(const std::string& whichCategorys, bool sendEvent) {
  // A pending unlock animation takes precedence: the grid would cover it, so the player stays on
  // the page.
  if (whichCategorys.empty() || NeedAnimation) return;
  GameConfiguration& game = GameConfiguration::Instance();
  int id = 0;
  if (row.hintIsGroupId) {
    // Text that is not a number leaves id at 0, and the test below then ends the call quietly.
    std::from_chars(whichCategorys.data(), whichCategorys.data() + whichCategorys.size(), id);
  } else {
    if (Activity_Categorys.empty()) return;
    // Here the hint only says that a grid is wanted; the group is the first unfinished one. With 6
    // groups and 2 finished that is index 2; with all 6 finished, the bound gives 5, the last
    // group.
    const int k = std::min(GetFinishGroup_Info(), static_cast<int>(Activity_Categorys.size()) - 1);
    id = Activity_Categorys[k]->categoryNetid;
  }
  if (id == 0) return;
  const CategorysPtr group = game.GetOneCategorie(id);
  if (!group) return DeBug_My::LogError("{} has no group {} to open", row.thisName, id);
  Current_Categorys = group;
  Current_Categorys_Index = GetIndexByOneCategorie(*group);
  ShowOneCategory(false, sendEvent);
}

void HengActivity::SetCurrentCategorys(int chooseindex) {
  const int count = static_cast<int>(Activity_Categorys.size());
  // An index outside the list is logged, and the earlier choice and buttons stay as they were.
  if (chooseindex < 0 || chooseindex >= count) {
    return DeBug_My::LogError("SetCurrentCategorys Activity_Categorys.Count:{0} <= chooseindex:{1}", count,
                              chooseindex);
  }
  // The finish count is also the index of the group in progress. With 2 finished, groups 0 to 2
  // can be played and group 3 can't: its Play button gives way to PlayPrevious, or stays in view
  // but dead on rows without that button.
  const bool reached = chooseindex <= GetFinishGroup_Info();
  if (row.playPrevious) {
    mPlay_Btn->object->SetActive(reached);
    mPlayPrevious_Btn->object->SetActive(!reached);
  } else {
    mPlay_Btn->interactable = reached;
  }
  Current_Categorys = Activity_Categorys[chooseindex];
  Current_Categorys_Index = chooseindex;
}

void HengActivity::PlayPrevious_BtnClick() {
  // Leads back to the group in progress and opens nothing: with group 4 chosen and 2 finished, the
  // carousel is sent to index 2.
  mScrollView->ChoseIndex(std::min(GetFinishGroup_Info(), static_cast<int>(Activity_Categorys.size())));
}

void HengActivity::EnterActivityPanel(int chooseindex) {
  SetCurrentCategorys(chooseindex);
  ShowOneCategory(true, true);
}

void HengActivity::ShowOneCategory(bool fromUser, bool sendEvent) {
  if (!Current_Categorys) DeBug_My::Log("{0} Play:{1}", row.thisName, true);
  mJieRi_Heng_One_Selection->ShowOneCateorie(GroupId(), Current_Categorys, Current_Categorys_Index, fromUser, "");
  // Comes after the grid is opened, because Send_PV_Event looks at whether the grid is shown to
  // decide what to report.
  if (sendEvent) Send_PV_Event();
}

void HengActivity::Hide() {
  // The page does not hide itself. The host closes as a whole, and under a parent of another type
  // nothing happens and no event is sent.
  if (const auto host = mHomePanelParent.As<Activity_Panel>()) {
    host->Back();
    Analytic::Activity_Page_Back();
  }
}

void HengActivity::Send_PV_Event() {
  if (mJieRi_Heng_One_Selection && mJieRi_Heng_One_Selection->IsShown()) {
    if (row.gridReportsListView) return mJieRi_Heng_One_Selection->Send_PV_Event();
    // Groups are reported from 1: index 2 goes out as 3.
    return Analytic::EventList_pv(Current_Categorys_Index + 1);
  }
  Analytic::Activity_Page_pv();
  if (mChunJiJieRi_2022_Collect) mChunJiJieRi_2022_Collect->ShowButton(true);
  if (row.pageReportsChests) ShowBoxReward_Event();
}

void HengActivity::HideOneSelection() {
  // Only rows that report chests with the page view repeat those reports here; the others have
  // sent theirs from SetPointsImage.
  if (!row.pageReportsChests) return;
  if (mChunJiJieRi_2022_Collect && mChunJiJieRi_2022_Collect->Chip_FullAndUnLock()) {
    Analytic::CanGetChipReward_ChunJiHuoDong();
  }
  ShowBoxReward_Event();
}

// Gives -100 for a group that is not on this page, so test the result before using it as an index.
// A null entry is compared as id 0.
int HengActivity::GetIndexByOneCategorie(const Categorys& categorys) const {
  const auto found = std::ranges::find(Activity_Categorys, categorys.categoryNetid,
                                       [](const CategorysPtr& group) { return group ? group->categoryNetid : 0; });
  return found == Activity_Categorys.end() ? -100 : static_cast<int>(found - Activity_Categorys.begin());
}

// Order and length count: ids 4, 7 differ from 7, 4. A null entry equals nothing, not even another
// null, so a list that holds one is taken as changed.
bool HengActivity::CategoryIsSame(const CategorysList& a, const CategorysList& b) {
  return std::ranges::equal(a, b, [](const CategorysPtr& x, const CategorysPtr& y) {
    return x && y && x->categoryNetid == y->categoryNetid;
  });
}

void HengActivity::GetGroupCount(int& maxGroupCount, int& finishGroupCount) const {
  maxGroupCount = static_cast<int>(Activity_Categorys.size());
  finishGroupCount = GetAllGroupFinishCount();
}

// Stops at the first group that is unfinished or null. With groups 0, 1 and 3 done the answer is
// 2, as 3 lies beyond the gap.
int HengActivity::GetAllGroupFinishCount() const {
  int count = 0;
  for (const CategorysPtr& group : Activity_Categorys) {
    if (!group || GetAllCateorItemByFinish(*group) < std::ssize(group->oneCategorys)) break;
    ++count;
  }
  return count;
}

// Clears thumbnails only, so the full-size pictures are not touched when the page closes.
void HengActivity::ReleaseThumbnails() {
  const GameConfiguration& game = GameConfiguration::Instance();
  for (const CategorysPtr& group : Activity_Categorys) {
    if (!group) continue;
    for (const OneCategory& entry : group->oneCategorys) {
      if (const auto picture = game.GetOnePuzzleInfo(entry.PuzzleSid))
        picture->ClearImage(PuzzleInfo::ImageType::Thumbnail);
    }
  }
}

// The bar

void HengActivity::InFactory_GroupPoints_One(Handle<Object> point) {
  // A point that the pool does not accept is left where it is, and stays active.
  if (!mGroupPoints_One_Factory.GiveBack(point)) return;
  point->SetActive(false);
  // Idle points are parked under the page, so that the group's children are the points in use.
  point->SetParent(object);
}

Handle<Object> HengActivity::OutFactory_GroupPoints_One() {
  Handle<Object> point = mGroupPoints_One_Factory.TakeIdle();
  if (point) {
    point->SetParent(mProcessPoint_Group);
  } else {
    if (!mPoint_Template) FindObject();
    point = mPoint_Template->Clone(mProcessPoint_Group);
  }
  // Both sources can give an inactive point: the pool switches its points off, and the template
  // was switched off when it was found.
  point->SetActive(true);
  return point;
}

void HengActivity::CreatePoints() {
  // Backwards, because giving a point back takes it out of the group and moves the later children
  // down by one.
  for (int i = mProcessPoint_Group->ChildCount() - 1; i >= 0; --i) {
    InFactory_GroupPoints_One(mProcessPoint_Group->ChildAt(i));
  }
  mProcessPoint_List.clear();
  // The offers belong to the bar being taken down. SetPointsImage makes new ones for the chests
  // that are still waiting, and a tap from before the rebuild is then settled against the new
  // offer.
  chestOffers.clear();
  // One point for the start and one after each group. With 4 groups on a bar 400 wide they stand
  // at 0, 100, 200, 300 and 400. Without groups there is one point, and the division by n - 1 is
  // skipped.
  const int n = static_cast<int>(Activity_Categorys.size()) + 1;
  for (int i = 0; i < n; ++i) mProcessPoint_List.push_back(OutFactory_GroupPoints_One());
  const float w = mProcess_Slider_BG->Width();
  for (int i = 0; i < n; ++i) {
    SetPointsImage(mProcessPoint_List[i], i);
    // Along the bar from the end that its points hang from, which is the right one in a right-to-left language.
    const float along = n > 1 ? w / static_cast<float>(n - 1) * static_cast<float>(i) : 0;
    mProcessPoint_List[i]->SetAnchoredPosition({ui::Mirror::Along(*mProcessPoint_List[i], along), 0});
  }
}

// Null for a point without a chest. The result points into the row, so it is not for the caller to
// free.
const HengFestival::Chest* HengActivity::ChestAt(int index) const {
  const auto chest = std::ranges::find(row.chests, index, &HengFestival::Chest::point);
  return chest == row.chests.end() ? nullptr : &*chest;
}

void HengActivity::SetPointsImage(Handle<Object> point, int index) {
  const auto button = point->Get<ui::Button>();
  const auto animator = point->Get<Animator>();
  const auto glow = point->Child("PointBG");
  const auto image = point->Child<ui::Image>("FirstImage");
  // A pooled point still has the handler, animation and glow of its last place, so all three are
  // cleared before the cases below set what this place needs.
  button->onClick.Clear();
  if (animator) animator->SetEnabled(false);
  glow->SetActive(false);
  const int f = GetFinishGroup_Info();
  const bool milestone = std::ranges::find(row.milestones, index) != row.milestones.end();
  const HengFestival::Chest* chest = ChestAt(index);
  // The cases are tried in order: a milestone at 0 replaces the start image, and a point that is
  // both milestone and chest is drawn as a milestone.
  if (index == 0 && !milestone) {
    image->object->SetActive(static_cast<bool>(startSprite));
    if (startSprite) image->sprite = startSprite;
  } else if (milestone) {
    image->object->SetActive(true);
    // Point 3 counts as reached once 3 groups are finished, the same test as for the chests below.
    image->sprite = f >= index ? reachedSprite : aheadSprite;
    image->object->SetAngle(0);
  } else if (chest) {
    image->object->SetActive(true);
    image->object->SetAngle(0);
    // A chest is closed while too few groups are finished, open once its picture is among the
    // rewards, and otherwise waiting. Only a waiting chest gets an Offer and a tap handler, so
    // PlayAnimation ignores the others.
    if (f < index) {
      image->sprite = closedSprite;
    } else if (GetPuzzleIsAlreadyHave(index)) {
      image->sprite = openSprite;
    } else {
      image->sprite = closedSprite;
      chestOffers[index] = std::make_unique<Offer>();
      if (animator) animator->SetEnabled(true);
      if (row.glow) glow->SetActive(true);
      // The chest takes taps until it opens: a tap that finds no picture, offline say, can be tried again.
      button->onClick.Set(this, [this, point, index] { ClickBox(point, index); });
      // Such rows report a waiting chest each time the bar is built; the rest do it in
      // ShowBoxReward_Event.
      if (!row.pageReportsChests) Analytic::BoxReward(chest->number);
    }
  }
  image->SetNativeSize();
}

void HengActivity::DoMovePerson(int needShowIndex, int needMoveIndex, Action finish) {
  // An older fill would go on writing the width over the one set below.
  fill.Kill();
  const int groups = static_cast<int>(Activity_Categorys.size());
  // With a bar 420 wide, an inset of 20 and 4 groups, a step is 100, so going from 1 to 3 fills
  // from 100 to 300. Without points or groups the step is 0.
  const float step =
      !mProcessPoint_List.empty() && groups > 0 ? (mProcess_Slider_BG->Width() - row.fillInset) / groups : 0;
  const float from = step * static_cast<float>(std::max(0, needShowIndex));
  mProcess_Slider->SetWidth(from);
  // Equal counts just place the bar, which is how CreateItem uses it; `finish` is then dropped
  // without being called.
  if (needShowIndex >= needMoveIndex) return;
  // From below 0 to 0 there is no distance to fill, so the callback runs at once and the unlock of
  // the first card is not delayed.
  if (needShowIndex < 0 && needMoveIndex == 0) {
    if (finish) finish();
    return;
  }
  fill = tween::Value<float>(this, from, step * static_cast<float>(needMoveIndex), 1,
                             [slider = mProcess_Slider](float width) { slider->SetWidth(width); })
             .Delay(0.75f)
             .OnComplete(std::move(finish));
}

std::string HengActivity::GetNeedRewardPuzzle(int index) const {
  const HengFestival::Chest* chest = ChestAt(index);
  std::string sid =
      chest ? GameConfiguration::Instance().GetActivityRewardPuzzleName(RewardTagId(), chest->reward) : "";
  if (sid.empty()) DeBug_My::Log("ClickBox:NeedReward_sid==null");
  return sid;
}

bool HengActivity::GetPuzzleIsAlreadyHave(int index) const {
  const std::string sid = GetNeedRewardPuzzle(index);
  // An unknown picture counts as not owned. The chest is therefore drawn as waiting, and a tap on
  // it leads to the toast in ClickBox until the id is known.
  if (sid.empty()) return false;
  const auto rows = GameConfiguration::Instance().GetActivityRewardPuzzleData();
  return std::ranges::any_of(rows, [&](const ActivityRewardPuzzle& reward) { return reward.PuzzleSid == sid; });
}

void HengActivity::ClickBox(Handle<Object> point, int index) {
  const std::string sid = GetNeedRewardPuzzle(index);
  if (sid.empty()) {
    if (mHomePanelParent) mHomePanelParent->ShowTotast(kNoNetToast, kNoNetToastDefault);
    return;
  }
  if (const auto animator = point->Get<Animator>()) animator->SetEnabled(false);
  point->Child("FirstImage")->SetAngle(0);
  const PuzzleInfoPtr info = GameConfiguration::Instance().GetOnePuzzleInfo(sid);
  if (!info) return DeBug_My::LogError("{} ClickBox: no picture {}", row.thisName, sid);
  // Two paths now race to PlayAnimation: the answer to this request and the OpenWhenHeld watch
  // started below. Whichever settles the Offer first opens the chest.
  info->GetImageUntilGet(strings::Fill(row.chestLabel, index), PuzzleInfo::ImageType::PuzzleImage_1024, true,
                         {this, [this, point, index](GetNetDateType outcome, PuzzleInfoPtr loaded) {
                            PlayAnimation(point, outcome, loaded, index);
                          }});
  // The chest stays tappable while its picture is away; the theme comes with the first tap of a visit only.
  const bool firstTap = !chestWatches.contains(index);
  // The lookup adds a missing entry, which is why firstTap is read before it. Stopping the old
  // watch leaves one per chest, however often it is tapped.
  chestWatches[index].Stop();
  chestWatches[index] = StartRoutine(OpenWhenHeld(point, index, info));
  if (firstTap && row.themeGift && index == 5 && PlayerConfiguration::Instance().Game_Collect_Test.Get() != "B") {
    GiveTheme();
  }
}

// Players outside the chip test get the collection's theme from the last chest: the chips are topped up to the full
// collection and spent on it, all in one go.
void HengActivity::GiveTheme() {
  const ChunJiJieRi_2022_Data& spring = ChunJiJieRi_2022_Data::Instance();
  const int chips = spring.GetNowChip();
  // A player who already holds the full number of chips gets nothing here.
  if (chips >= spring.AllPieceCount) return;
  // With a collection of 20 and 12 chips held, the call gets 20 and a top-up of 8. Rows without a
  // collection panel take the id from the data instead.
  spring.BuyTheme(mChunJiJieRi_2022_Collect ? mChunJiJieRi_2022_Collect->ThisActivityBGID : spring.CollectBGID,
                  spring.AllPieceCount, spring.AllPieceCount - chips);
}

// The request of the tap gives up after a few attempts, and another request of the same picture, such as the prefetch,
// takes its place: a tapped chest opens as soon as its picture is held, whichever request brought it.
Routine HengActivity::OpenWhenHeld(Handle<Object> point, int index, PuzzleInfoPtr info) {
  while (!info->HaveImage_ByCache(PuzzleInfo::ImageType::PuzzleImage_1024)) co_await NextFrame();
  // The outcome passed is AlreadyHave, so that PlayAnimation does not take this for a failed load.
  PlayAnimation(point, GetNetDateType::AlreadyHave, info, index);
}

void HengActivity::PlayAnimation(Handle<Object> point, GetNetDateType outcome, const PuzzleInfoPtr& info, int index) {
  if (!info) return;
  // A failure returns before the Offer is settled, so the chest can still open later. One more
  // request is sent, and the watch from the tap opens the chest if that brings the picture.
  if (outcome == GetNetDateType::Error || !info->puzzleImage) {
    if (mHomePanelParent) mHomePanelParent->ShowTotast(kNoNetToast, kNoNetToastDefault);
    info->GetImageOneTime(std::string(row.chestRetryLabel), PuzzleInfo::ImageType::PuzzleImage_1024, true);
    return;
  }
  const auto offer = chestOffers.find(index);
  // Everything below happens once per offer, so this test has to stay ahead of the analytics, the
  // stored reward and the overlay.
  if (offer == chestOffers.end() || !offer->second->Settle()) return;
  // The bar may have been built again since the tap, from pooled points in another order: the chest that opens is
  // the one at its place now.
  if (index < std::ssize(mProcessPoint_List) && mProcessPoint_List[index]) point = mProcessPoint_List[index];
  point->Get<ui::Button>()->onClick.Clear();
  if (const auto animator = point->Get<Animator>()) animator->SetEnabled(false);
  SendAnaltic_UnLock(index);
  const auto image = point->Child<ui::Image>("FirstImage");
  image->object->SetAngle(0);
  image->sprite = openSprite;
  image->SetNativeSize();

  GameConfiguration& game = GameConfiguration::Instance();
  const CategorysPtr rewards = game.GetOneCategorie(RewardTagId());
  // From here on GetPuzzleIsAlreadyHave finds the picture, and the next build draws the chest
  // open. It is stored before the overlay is made, so a missing template or an early exit does not
  // cost the player the reward. Without a cached reward group, the name is empty and the tag id
  // stands in.
  game.InTransaction([&] {
    game.SetActivityRewardPuzzleData_Activity(info->PuzzleSid, rewards ? rewards->categoryName : "",
                                              rewards ? rewards->categoryNetid : RewardTagId(), row.rewardSource);
  });

  const auto overlay = Instantiate<JieRiDongHua_2022>(row.overlayTemplate, object);
  if (!overlay) return;
  if (!row.overlayChest.empty()) overlay->SetBaoXiangImage(resources::LoadSprite(row.overlayChest));
  // Locked only once the overlay exists, since the overlay's callback is what unlocks it; locking
  // before the early return above would leave the carousel stuck.
  mScrollView->SetCanMove(false);
  const Vec2 at = point->Position();
  overlay->SetBaoXiangStartMove(at.x, at.y, 0, {this, [this] { mScrollView->SetCanMove(true); }}, info->puzzleImage);
}

void HengActivity::SendAnaltic_UnLock(int index) const {
  if (const HengFestival::Chest* chest = ChestAt(index)) Analytic::BoxRewardUnLock(chest->number);
}

void HengActivity::ShowBoxReward_Event() const {
  const int f = GetFinishGroup_Info();
  // From the last chest to the first, each one that is reached but not taken. With 5 groups
  // finished, chests at 3 and 5, and the one at 3 taken, only the one at 5 is reported.
  for (auto chest = row.chests.rbegin(); chest != row.chests.rend(); ++chest) {
    if (f >= chest->point && !GetPuzzleIsAlreadyHave(chest->point)) Analytic::BoxReward(chest->number);
  }
}

Routine HengActivity::GetRewardImage() {
  GameConfiguration& game = GameConfiguration::Instance();
  const auto hasPuzzles = [](const CategorysPtr& category) { return category && !category->oneCategorys.empty(); };
  CategorysPtr rewards = game.GetOneCategorie(RewardTagId());
  // Each round asks for the reward group after its wait, and tests the category that it read before the wait.
  co_await RetryWithBackoff(
      RefetchWaits(false),
      [this, &game, &rewards, hasPuzzles, waited = false]() mutable {
        // False in the first round, so a reward group already cached with puzzles is used without
        // a request.
        if (std::exchange(waited, true)) {
          ++TimeCount;
          httpdata::Instance().Getgroupids(std::string(row.prefetchGidLabel), httpdata::Instance().ActivityRewardGid,
                                           {this, [this](GetNetDateType outcome) {
                                              if (outcome == GetNetDateType::Error) return;
                                              httpdata& client = httpdata::Instance();
                                              // Asked for only after the group ids have come
                                              // without an error; the rounds go on until the
                                              // category has puzzles.
                                              client.GetImageData(std::string(row.prefetchTagLabel), RewardTagId(),
                                                                  client.ActivityRewardGid);
                                            }});
        }
        if (hasPuzzles(rewards)) return true;
        rewards = game.GetOneCategorie(RewardTagId());
        return false;
      },
      kUntilDone, TimeCount);
  // The next visit starts again from the short waits.
  TimeCount = 0;
  // All thumbnails go before the first large picture. The pauses spread the requests: 10 entries
  // take about 1 second for thumbnails, 1 second of rest and 1 more for the large ones.
  for (const auto type : {PuzzleInfo::ImageType::Thumbnail, PuzzleInfo::ImageType::PuzzleImage_1024}) {
    for (const OneCategory& entry : rewards->oneCategorys) {
      if (const auto picture = game.GetOnePuzzleInfo(entry.PuzzleSid)) {
        picture->GetImageUntilGet(std::string(row.prefetchPictureLabel), type, true);
      }
      co_await Seconds(0.1);
    }
    if (type == PuzzleInfo::ImageType::Thumbnail) co_await Seconds(1);
  }
}

}  // namespace devava
