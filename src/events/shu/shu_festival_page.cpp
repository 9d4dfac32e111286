/*
 * Builds and drives one scrolling list of festival stages. Showing the page builds the list from
 * the stages already held and, with a network, asks the server for them; an answer re-reads the
 * stages and starts another build. A build waits until there are stages, lays out the list,
 * indexes each stage's puzzles and then scrolls if the rules say so. The lock tests work on that
 * index, which they rebuild from the current stages at each call. The two festivals at the end
 * supply their rules and the stage to scroll to, and Christmas adds the loading of its reward
 * pictures and the opening of a chest.
 */
#include "events/shu/shu_festival_page.h"

#include <cmath>
#include <utility>

#include "analytics/analytic.h"
#include "app/coroutine_manger.h"
#include "app/debug_my.h"
#include "catalogue/client/httpdata.h"
#include "catalogue/client/retry.h"
#include "engine/core/random.h"
#include "engine/scene/layout.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/mirror.h"
#include "events/core/activity_panel.h"
#include "events/heng/jie_ri_dong_hua_2022.h"
#include "events/shu/shu_puzzle_cell.h"
#include "events/shu/shu_stage_header.h"
#include "home/home_panel_controler.h"
#include "model/game_configuration.h"
#include "screen_kit/lists/expand_circular_scroll_view.h"
#include "start/loading/loading_big.h"
#include "ui_kit/no_net_panel.h"

namespace devava {
namespace {

constexpr float kTopPadding = 414;
constexpr float kBottomPadding = 640;
/// The content leans this far to the right of centre, and a header lies this far below the top of the view.
constexpr float kLean = 50;
/// The stages are asked for at a steady pace.
constexpr Backoff kEverySecond{.first = 1, .growth = 1};

GameConfiguration& Model() { return GameConfiguration::Instance(); }

}  // namespace

// The rules hold a pointer to a member, so the id is read from the client at each call rather than
// copied when the page is made. The pointer must not be null.
int ShuFestivalPage::GroupId() const { return httpdata::Instance().*rules.groupId; }

void ShuFestivalPage::OnWake() {
  Activity_Name = std::string(Activity_DataManger::PageName(rules.festival));
  FindObject();
}

// Takes what the model holds now and sends no request, so the result may be empty.
void ShuFestivalPage::ReadStages() { Activity_Categorys = Model().GetActivityCategorys_All(GroupId()); }

// Runs on waking, on SetData and on each Show. The handles guard the lookups, so the handlers are
// set once, while the stages are read again every time.
void ShuFestivalPage::FindObject() {
  if (!mBackButton) {
    mBackButton = Child<ui::Button>("BackButton");
    mBackButton->onClick.Set(this, [this] { Back(); });
  }
  if (!mcircluarScrollview) {
    mcircluarScrollview = Child<ExpandCircularScrollView>("ExpandScrollView");
    mcircluarScrollview->SetTopPadding(kTopPadding);
    mcircluarScrollview->SetBottomPadding(kBottomPadding);
    ExpandContent = mcircluarScrollview->Content();
  }
  ReadStages();
  if (!hero) {
    hero = Child("Hero");
    // Taken once, before OnLayout first moves the scene. Read later, it would include the scroll,
    // and the scene would drift.
    heroY = hero->AnchoredPosition().y;
    topBar = Child<ui::CanvasGroup>("TopBar");
  }
  if (!nonetPanel) {
    nonetPanel = Child<NoNetPanel>(rules.noNetChild);
    const auto retry = [this] {
      RequestStages();
      NoNetShow();
    };
    nonetPanel->SetData(rules.retryAtOnce, {this, retry}, HaveStages());
  }
}

void ShuFestivalPage::SetData(Handle<HomePanelParent> homePanelParent) {
  FindObject();
  Activity_Base::SetData(homePanelParent);
}

void ShuFestivalPage::NoNetShow() {
  if (nonetPanel) nonetPanel->AutoShow(HaveStages(), httpdata::IsNetwork());
}

// Each enabling arms the automatic scroll again, so the next build to finish may move the list to
// the current stage.
void ShuFestivalPage::OnEnable() {
  Model().GetBuildingPuzzleInfo();
  Model().GetFinishPuzzleInfo();
  adaptation = StartRoutine(AdaptLayout());
  isNeedAutoSetPos = true;
}

// The scene moves up as far as the list has scrolled, so no header ever lies over it. The bar fades in while the
// scene's lower edge comes from two of its heights below it to one, so that it is whole before the art at the foot of
// the scene reaches the title.
void ShuFestivalPage::OnLayout() {
  if (!hero || !ExpandContent) return;
  // A list pulled down past its top has a negative position, which counts as 0 and leaves the
  // scene at rest.
  const float scrolled = std::max(0.0f, ExpandContent->AnchoredPosition().y);
  hero->SetAnchoredPosition({hero->AnchoredPosition().x, heroY + scrolled});
  if (!topBar) return;
  const Rect bar = topBar->object->WorldBounds();
  // With a bar 100 high, a scene edge 200 below the bar's lower edge gives alpha 0, 150 gives 0.5,
  // and 100 or less gives 1. A bar without height is shown whole, which also avoids dividing by
  // zero.
  const float below = bar.min.y - hero->WorldBounds().min.y;
  topBar->alpha = bar.Height() > 0 ? std::clamp(2 - below / bar.Height(), 0.0f, 1.0f) : 1;
}

Routine ShuFestivalPage::AdaptLayout() {
  co_await EndOfFrame();
  FitColumns();
  // Pages that do not scroll after a build scroll here instead, at each enabling, whether or not a
  // build has finished.
  if (!rules.scrollsAfterBuild) SetContentPos(0);
}

// Centres the two columns, and leans them away from the side where the headers' connectors run: the left, or the
// right in a right-to-left language. The list anchors its content as it first lays out, so a build fits them again.
void ShuFestivalPage::FitColumns() {
  if (!mcircluarScrollview->m_CellGameObject)
    return logging::Fault(fmt::format("{}: the list has no cell", Activity_Name));
  // Measured before the offsets below narrow the content. Measuring at every fit would start from
  // the narrowed width; 0 means not yet measured.
  if (content_weight == 0) content_weight = ExpandContent->Width();
  const Handle<Object> cell = mcircluarScrollview->m_CellGameObject;
  const float cellW = cell->Width();
  const float itemW = cell->Child("EveryItem")->Width();
  // For a content of 1000, cells of 450 and items of 400, the margin is (1000 - 900 + 50) / 2 =
  // 75. Left to right, the offsets become 125 and -25. Cells too wide for the content give a
  // margin of 0, and just the lean remains.
  const float margin = std::max(0.0f, content_weight - 2 * cellW + (cellW - itemW)) * 0.5f;
  const float lean = ui::Mirror::RightToLeft() ? -kLean : kLean;
  ExpandContent->SetOffsetMin({margin + lean, ExpandContent->OffsetMin().y});
  ExpandContent->SetOffsetMax({lean - margin, ExpandContent->OffsetMax().y});
}

void ShuFestivalPage::Show(bool isOpen) {
  FindObject();
  if (!isOpen) {
    for (const CategorysPtr& stage : Activity_Categorys) {
      for (const OneCategory& entry : stage->oneCategorys) {
        // Hiding frees the thumbnails of the stages' puzzles; one that the model does not know is
        // skipped.
        if (const auto picture = Model().GetOnePuzzleInfo(entry.PuzzleSid)) {
          picture->ClearImage(PuzzleImageType::Thumbnail);
        }
      }
    }
    object->SetActive(false);
    return;
  }
  object->SetActive(true);
  NoNetShow();
  Model().GetBuildingPuzzleInfo();
  Model().GetFinishPuzzleInfo();
  // Stages already held are shown without waiting for the server. Without any, the first build
  // starts when an answer arrives.
  if (HaveStages()) StartCreateItem();
  if (httpdata::IsNetwork()) {
    RequestStages();
    NoNetShow();
  }
  OnShown();
}

void ShuFestivalPage::RequestStages() {
  // Without a network no callback follows, so callers refresh the overlay themselves with
  // NoNetShow.
  if (!httpdata::IsNetwork()) return;
  httpdata::Instance().Getgroupids(std::string(rules.requestKey), GroupId(),
                                   {this, [this](GetNetDateType outcome) { StagesArrived(outcome); }});
}

void ShuFestivalPage::StagesArrived(GetNetDateType outcome) {
  // A failed request ends the loading: the overlay offers to retry rather than load for ever.
  if (outcome == GetNetDateType::Error) {
    if (nonetPanel) nonetPanel->GetData_NoNet(HaveStages());
    return;
  }
  // The model may still hold no stages after an answer; the build started next then goes on
  // asking.
  ReadStages();
  StartCreateItem();
}

void ShuFestivalPage::StartCreateItem() {
  if (rules.stopsRunningBuild) CreateItemCoroutine.Stop();
  // Started on the manager, unlike AdaptLayout, because a build must go on while the page is
  // hidden.
  CreateItemCoroutine = CoroutineManger::Start(this, CreateItem());
}

Routine ShuFestivalPage::CreateItem() {
  if (rules.firstWait > 0) co_await Seconds(rules.firstWait);
  NoNetShow();
  // Until the stages arrive, ask for them again every second; a failed answer does not end the wait.
  co_await RetryWithBackoff(kEverySecond, [this] {
    // Tested before the read below, so stages found by that read end the wait one round later, and
    // this round still sends its request.
    if (HaveStages()) return true;
    ReadStages();
    if (httpdata::IsNetwork()) {
      httpdata::Instance().Getgroupids(std::string(rules.requestKey), GroupId(),
                                       {this, [](GetNetDateType outcome) {
                                          // The answer itself does not fill the stage list; the
                                          // next round's ReadStages does.
                                          if (outcome == GetNetDateType::GetByNet) {
                                            Model().GetEveryPuzzleInfo();
                                          }
                                        }});
    }
    DeBug_My::Log("Activity_Categorys.Count <= 0");
    return false;
  });

  // The callbacks are set before ShowList, so that they are in place when the list fills its
  // headers and cells.
  mcircluarScrollview->Init({this, [this](Handle<Object> header, Handle<Object> cell, int index, int childIndex) {
                               ExpandCallBack(header, cell, index, childIndex);
                             }});
  mcircluarScrollview->SetClearCallBack({this, ClearPuzzleImage});
  // Stages of 6, 4 and 8 puzzles give "6|4|8"; a stage without puzzles adds a 0, which keeps the
  // later stages in their places.
  std::string counts;
  for (const CategorysPtr& stage : Activity_Categorys) {
    counts += (counts.empty() ? "" : "|") + std::to_string(stage->oneCategorys.size());
  }
  mcircluarScrollview->ShowList(counts);
  FitColumns();
  if (rules.settleAtRandom) co_await Seconds(Random::Real());
  Model().GetEveryPuzzleInfo();
  ReSetPuzzle();
  if (nonetPanel) nonetPanel->GetDataOver();
  // The flag falls at the end of a build. A build stopped early thus leaves the scroll to its
  // successor, while a rebuild after a finished one keeps the player's position.
  if (rules.scrollsAfterBuild && isNeedAutoSetPos) SetContentPos(0);
  isNeedAutoSetPos = false;
}

// Both numbers count from 1, and a child below 1 means that there is no puzzle to fill. Index 2
// with child 3 shows entry 2 of Activity_Categorys[1]. The ranges are checked because the stages
// can be read again after the list was laid out.
void ShuFestivalPage::ExpandCallBack(Handle<Object> header, Handle<Object> cell, int index, int childIndex) {
  if (index >= 1 && index <= std::ssize(Activity_Categorys) && header) {
    if (const auto stage = header->Get<ShuStageHeader>()) {
      stage->SetTagName(index - 1, Activity_Categorys[index - 1], this);
    }
  }
  if (childIndex < 1 || index < 1 || index > std::ssize(Activity_Categorys)) return;
  const CategorysPtr& stage = Activity_Categorys[index - 1];
  if (childIndex > std::ssize(stage->oneCategorys)) return;
  if (const auto view = Object::Part<ShuPuzzleCell>(cell)) {
    view->SetData(childIndex - 1, stage->oneCategorys[childIndex - 1].PuzzleSid, this, mHomePanelParent);
  }
}

void ShuFestivalPage::ClearPuzzleImage(Handle<Object> cell) {
  if (const auto view = Object::Part<ShuPuzzleCell>(cell)) view->ClearImage();
}

void ShuFestivalPage::ReSetPuzzle() {
  if (Activity_Categorys.empty()) return DeBug_My::LogError("ReSetPuzzle _activity_Categorys==null");
  Activity_Puzzle.clear();
  for (int k = 0; k < std::ssize(Activity_Categorys); ++k) {
    // Indexing the map creates an entry even for a stage without puzzles, whose empty list then
    // counts as finished. A puzzle that the model does not know is kept as null.
    PuzzleInfoList& puzzles = Activity_Puzzle[k];
    for (const OneCategory& entry : Activity_Categorys[k]->oneCategorys) {
      puzzles.push_back(Model().GetOnePuzzleInfo(entry.PuzzleSid));
    }
  }
}

// Tells whether the stage is finished, despite the name. A stage missing from the index counts as
// finished, a null puzzle as unfinished. The index is rebuilt first, so puzzle records that came
// in since the last call count.
bool ShuFestivalPage::IsAllUnLock(int stage) {
  ReSetPuzzle();
  const auto found = Activity_Puzzle.find(stage);
  if (found == Activity_Puzzle.end()) return true;
  return std::ranges::all_of(found->second, [](const PuzzleInfoPtr& puzzle) {
    return puzzle && Model().GetOneIsFinishOver(puzzle->PuzzleSid);
  });
}

// Looks just one stage back: stage 2 is open once stage 1 is finished, even if stage 0 is not.
bool ShuFestivalPage::IsAllLock(int stage) { return stage > 0 && !IsAllUnLock(stage - 1); }

bool ShuFestivalPage::IsLock(std::string_view sid) {
  ReSetPuzzle();
  // The first stage that holds the puzzle decides, and the first stage is never locked.
  for (int k = 0; k < std::ssize(Activity_Categorys); ++k) {
    const auto& entries = Activity_Categorys[k]->oneCategorys;
    if (std::ranges::any_of(entries, [&](const OneCategory& entry) { return entry.PuzzleSid == sid; })) {
      return k > 0 && !IsAllUnLock(k - 1);
    }
  }
  // A puzzle that is in no stage counts as open, and so does every puzzle while there are no
  // stages.
  return false;
}

float ShuFestivalPage::GetFirstItemIndex() const { return ExpandContent ? ExpandContent->AnchoredPosition().y : 0; }

void ShuFestivalPage::SetContentPos(float /*content_pos*/) {
  const int stage = ScrollStage();
  // A header at -1200 gives -1150, so the list scrolls by 1150 and the header stays 50 below the
  // top.
  const float y = stage < 0 ? 0 : mcircluarScrollview->GetExpandPosInfo(stage).y + kLean;
  mcircluarScrollview->ShowItem(std::abs(y));
  // The home panel's loading screen ends here, also when the page opens at the top.
  if (mHomePanelParent && mHomePanelParent->homePanelControler) {
    if (const auto loading = mHomePanelParent->homePanelControler->mLoadingBig) loading->ShowLoading(false);
  }
}

void ShuFestivalPage::Back() {
  // Under any other kind of host nothing is closed, but the event below is still sent.
  if (const auto host = mHomePanelParent.As<Activity_Panel>()) host->Back();
  Analytic::Activity_Page_Back();
}

void ShuFestivalPage::Send_PV_Event() { Analytic::Activity_Page_pv(); }

// Halloween

WanShengJie_2021_Activity::WanShengJie_2021_Activity()
    : ShuFestivalPage({.festival = Activity_type::ActivityName_WanShengJie_2021,
                       .groupId = &ServerIds::Activity_WanShengJie_2021_GID,
                       .noNetChild = "WanShengJie_NoNet",
                       .retryAtOnce = true,
                       .requestKey = "GetWanShengJieActivityInfo",
                       .stopsRunningBuild = false,
                       .firstWait = 0,
                       .settleAtRandom = true,
                       .scrollsAfterBuild = false}) {}

int WanShengJie_2021_Activity::LastAllUnLockGroup() {
  for (int k = 0; k < std::ssize(Activity_Categorys); ++k) {
    if (IsAllLock(k)) return k;
  }
  return 0;
}

int WanShengJie_2021_Activity::ScrollStage() {
  const int locked = LastAllUnLockGroup();
  // If stage 3 is the first locked one, stage 2 is being played and is scrolled to. A result of 0
  // or 1 opens the page at the top.
  return locked >= 2 ? locked - 1 : -1;
}

// Christmas

ShengDanJie_Shu_2021_Activity::ShengDanJie_Shu_2021_Activity()
    : ShuFestivalPage({.festival = Activity_type::ActivityName_ShengDanJie_2021,
                       .groupId = &ServerIds::Activity_ShengDanJie_2021_GID,
                       .noNetChild = "ShengDanJie_NoNet",
                       .retryAtOnce = false,
                       .requestKey = "GetShengDanJie_ShuActivityInfo",
                       .stopsRunningBuild = true,
                       .firstWait = 0.1f,
                       .settleAtRandom = false,
                       .scrollsAfterBuild = true}) {}

int ShengDanJie_Shu_2021_Activity::LastAllUnLockGroup() {
  if (Activity_Puzzle.empty()) ReSetPuzzle();
  int last = -1;
  // The run ends at the first unfinished stage. With stages 0 and 1 finished and 2 not, the result
  // is 1 and ScrollStage gives 2, even if a later stage is finished.
  for (int k = 0; k < std::ssize(Activity_Categorys) && IsAllUnLock(k); ++k) last = k;
  return last;
}

int ShengDanJie_Shu_2021_Activity::ScrollStage() {
  const int finished = LastAllUnLockGroup();
  return finished < 0 ? -1 : finished + 1;
}

void ShengDanJie_Shu_2021_Activity::OnShown() {
  NeedSendNotGet_1 = NeedSendNotGet_2 = true;
  CoroutineManger::Start(this, GetRewardImage());
}

void ShengDanJie_Shu_2021_Activity::SendBoxReward(int chest) {
  bool* const pending = chest == 1 ? &NeedSendNotGet_1 : chest == 2 ? &NeedSendNotGet_2 : nullptr;
  // The exchange clears the flag as it tests it, so a repeated call sends nothing until OnShown
  // sets it again. Other chest numbers have no flag and are ignored.
  if (!pending || !std::exchange(*pending, false)) return;
  Analytic::BoxReward_ShengDanJie_2021(chest);
}

// The chests' pictures are fetched ahead, so that a chest opens without a wait.
Routine ShengDanJie_Shu_2021_Activity::GetRewardImage() {
  httpdata& client = httpdata::Instance();
  CategorysPtr reward = Model().GetOneCategorie(client.ActivityReward_ShengDanJie_2021_TagID);
  // Each round asks for the reward group after its wait, and tests the category that it read before the wait.
  co_await RetryWithBackoff(
      Backoff{},
      [this, &client, &reward, waited = false]() mutable {
        // The first round just tests, so a reward group already held costs no request.
        if (std::exchange(waited, true)) {
          // Kept in a field, so a run that starts while another still waits hands the count so far
          // to its own retry; the end of a run resets it.
          TimeCount += 1;
          client.Getgroupids("ShengDanJie_Shu_2021_Activity GetRewardImage Gid", client.ActivityRewardGid,
                             {this, [](GetNetDateType outcome) {
                                if (outcome == GetNetDateType::Error) return;
                                httpdata& again = httpdata::Instance();
                                again.GetImageData("ShengDanJie_Shu_2021_Activity GetRewardImage Tagid",
                                                   again.ActivityReward_ShengDanJie_2021_TagID,
                                                   again.ActivityRewardGid);
                              }});
        }
        if (reward && !reward->oneCategorys.empty()) return true;
        reward = Model().GetOneCategorie(client.ActivityReward_ShengDanJie_2021_TagID);
        return false;
      },
      kUntilDone, static_cast<int>(TimeCount));
  TimeCount = 0;
  PuzzleInfoList pictures;
  // The test above returns true only for a category that exists and has entries, so the pointer
  // can be followed here.
  for (const OneCategory& entry : reward->oneCategorys) {
    if (auto picture = Model().GetOnePuzzleInfo(entry.PuzzleSid)) pictures.push_back(std::move(picture));
  }
  // The type is the outer loop so that every thumbnail is asked for before the first large
  // picture.
  for (const auto type : {PuzzleImageType::Thumbnail, PuzzleImageType::PuzzleImage_1024}) {
    for (const PuzzleInfoPtr& picture : pictures) {
      picture->GetImageUntilGet("ShengDanJie_Shu_2021_Activity GetRewardImage PuzzleInfo", type, true);
    }
  }
}

void ShengDanJie_Shu_2021_Activity::PlayAnimation(float x, float y, float z, Action onDone, Texture photo) {
  constexpr std::string_view kOverlay =
      "Prefabs/Activity/ActivityPrefabs/ShengDanJie2021/All/ShengDanJieBaoXiang_Panel";
  const auto list = List();
  if (list) list->SetCanMove(false);
  const auto overlay = Instantiate<ShengDanJieDongHua_2021>(kOverlay, object);
  if (!overlay) {
    logging::Fault("ShengDanJie_Shu_2021_Activity PlayAnimation: no overlay");
    // Without the overlay the caller's continuation still runs and the list is released, so a
    // missing prefab does not leave the page stuck.
    onDone();
    if (list) list->SetCanMove(true);
    return;
  }
  overlay->SetBaoXiangStartMove(x, y, z,
                                {this,
                                 [this, onDone] {
                                   // The callback holds its own copy of `onDone`, as it may run
                                   // after this method has returned, and the list moves again only
                                   // after `onDone`.
                                   onDone();
                                   if (const auto list = List()) list->SetCanMove(true);
                                 }},
                                photo);
}

}  // namespace devava
