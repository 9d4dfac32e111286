/*
 * Fills a festival stage's header and, while the stage has no puzzles, asks the net for them.
 * SetTagName binds the stage, page and index and then calls InitShow, which reads all three, so
 * they must be set first. The two festival classes extend FindObject and InitShow and call the
 * base version before their own work. The Christmas header adds a chest: InitShow opens its offer,
 * a tap fetches the reward picture, and a good answer settles the offer and records the reward.
 */
#include "events/shu/shu_stage_header.h"

#include <cmath>

#include "analytics/analytic.h"
#include "app/debug_my.h"
#include "catalogue/client/httpdata.h"
#include "catalogue/client/retry.h"
#include "config/ledger_reasons.h"
#include "engine/anim/animator.h"
#include "engine/core/strings.h"
#include "engine/core/time.h"
#include "engine/storage/resources.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "events/shu/shu_festival_page.h"
#include "home/categories/category_rules.h"
#include "i18n/mulit_language_manager_text.h"
#include "model/game_configuration.h"
#include "screen_kit/home_panel_parent.h"
#include "screen_kit/lists/expand_circular_scroll_view.h"

namespace devava {
namespace {

/// The cells' rows, two puzzles each, follow one another at this pitch.
constexpr float kRowPitch = 440;
constexpr float kConnectorWidth = 5;

GameConfiguration& Model() { return GameConfiguration::Instance(); }

}  // namespace

// Looks up only the handles that are still empty, so it can run again at no cost. SetTagName calls
// it too, so that binding does not rely on OnWake having run.
void ShuStageHeader::FindObject() {
  if (!mTitleImage) mTitleImage = Child<ui::Image>("TitleImage");
  if (!mTitleName) mTitleName = Child<ui::Text>("TitleImage/Title");
  if (!mStageName) mStageName = Child<ui::Text>("TitleImage/Title/Stage");
  if (!mShuImage) mShuImage = Child<ui::Image>("TitleImage/ShuImage");
}

void ShuStageHeader::OnEnable() {
  FindObject();
  // At zero the first request goes out on the first update in view. Enabling the header again also
  // starts the back-off anew.
  timer = 0;
  getNetCount = 0;
}

void ShuStageHeader::SetTagName(int groupIndex, CategorysPtr stage, Handle<ShuFestivalPage> owner) {
  FindObject();
  // The name reads as it does on the grid: the language's own, else the catalogue's.
  if (stage) mTitleName->SetText(GetCateiorsName(*stage));
  // The move comes after the name has been read, since `stage` is empty from here on. A null stage
  // leaves the old title standing and stops OnUpdate from asking for puzzles.
  mCategorys = std::move(stage);
  page = owner;
  mGroup_Index = groupIndex;
  // The index counts from 0 and the text from 1: index 2 fills in 3.
  mStageName->SetText(
      strings::Fill(MulitLanguageManagerText::Instance().GetStringByID("Activity_Stage", "Stage {0}"), groupIndex + 1));
  InitShow();
}

void ShuStageHeader::InitShow() {
  if (!mShuImage) return;
  // The fifth stage is the last: no line runs on from it.
  mShuImage->object->SetActive(mGroup_Index != 4);
  // The connector has been shown or hidden by now, which needs only the index; its length needs
  // the stage.
  if (!mCategorys) return;
  // An odd puzzle takes a row of its own: 5 puzzles give (5 + 1) / 2 = 3 rows, and with 140 extra
  // a connector of 3 * 440 + 140 = 1460. With no puzzles only the extra is left.
  const auto rows = static_cast<float>((mCategorys->oneCategorys.size() + 1) / 2);
  mShuImage->object->SetSize({kConnectorWidth, rows * kRowPitch + rules.connectorExtra});
}

// World bounds put header and list in the same space. Without a page or list the answer is false,
// so nothing is requested.
bool ShuStageHeader::InView() const {
  if (!page || !page->List()) return false;
  return object->WorldBounds().Overlaps(page->List()->object->WorldBounds());
}

void ShuStageHeader::OnUpdate() {
  // Out of view the timer stands still; it is not reset, so scrolling away and back does not bring
  // the next request forward.
  if (!mCategorys || !mCategorys->oneCategorys.empty() || !InView()) return;
  timer -= Time::Delta();
  if (timer > 0) return;
  ++getNetCount;
  // The wait runs from the asking, not from the answer. A failed request therefore needs no
  // handling of its own: OnUpdate asks again when the time is up and the stage is still empty.
  timer = static_cast<float>(Backoff{}.Wait(getNetCount));
  httpdata::Instance().GetImageData(std::string(rules.fetchKey), mCategorys->categoryNetid, page->GroupId(),
                                    {this, [this](GetNetDateType outcome) {
                                       // InView has vouched for the page when the request is made,
                                       // but it may be gone by the time of the answer, so it is
                                       // tested again.
                                       if (outcome != GetNetDateType::Error && page) page->StartCreateItem();
                                     }});
}

// Halloween

namespace {

// InitShow picks by index, 0 for unlocked and 1 for locked, so the order matters.
constexpr std::string_view kPumpkins[] = {"UITexture/Home/Activity/WanShengJie_2021/unlock",
                                          "UITexture/Home/Activity/WanShengJie_2021/lock"};
constexpr Color kLockedLine{1, 1, 1, 0.5f}, kOpenLine{1, 1, 1, 1};
constexpr Color kLockedNumber{0.2f, 0.2f, 0.2f, 1}, kOpenNumber{0.45f, 0.19f, 0, 1};
constexpr Color kLockedText{0.73f, 0.73f, 0.73f, 1}, kOpenText{1, 1, 1, 1};

}  // namespace

WanShengJie_2021_Activity_PuzzleGroup::WanShengJie_2021_Activity_PuzzleGroup()
    : ShuStageHeader({.connectorExtra = 140, .fetchKey = "WanShengJie_2021_Activity_Group Get"}) {}

void WanShengJie_2021_Activity_PuzzleGroup::FindObject() {
  ShuStageHeader::FindObject();
  if (!mFirstImage) mFirstImage = Child("TitleImage/Title/FirstImage");
  if (!mGroupText) mGroupText = Child<ui::Text>("TitleImage/GourpText");
}

void WanShengJie_2021_Activity_PuzzleGroup::InitShow() {
  ShuStageHeader::InitShow();
  mGroupText->SetText(std::to_string(mGroup_Index + 1));
  mFirstImage->SetActive(mGroup_Index == 0);
  // Without a page the stage is drawn as unlocked.
  const bool locked = page && page->IsAllLock(mGroup_Index);
  // Both looks are written out in full each time, because a header bound to another stage must
  // lose the look of the former one.
  mShuImage->color = locked ? kLockedLine : kOpenLine;
  mGroupText->color = locked ? kLockedNumber : kOpenNumber;
  mGroupText->object->SetActive(!locked);
  for (const auto& text : {mTitleName, mStageName}) {
    text->color = locked ? kLockedText : kOpenText;
  }
  mTitleImage->sprite = resources::LoadSprite(kPumpkins[locked ? 1 : 0]);
  // The medal bears a lock in place of the number.
  Child("TitleImage/Medal/Lock")->SetActive(locked);
}

// Christmas

namespace {

constexpr std::string_view kChestClosed = "UITexture/Home/Activity/ShengDanJie_2021/All/ShengDanLiHe_Xiao_Guan";
constexpr std::string_view kChestOpened = "UITexture/Home/Activity/ShengDanJie_2021/All/ShengDanLiHe_Xiao_Kai";
constexpr int kTitlePictures = 5;

}  // namespace

ShengDanJie_Shu_2021_Activity_PuzzleGroup::ShengDanJie_Shu_2021_Activity_PuzzleGroup()
    : ShuStageHeader({.connectorExtra = 180, .fetchKey = "ShengDanJie_2021_Activity_Group Get"}) {}

void ShengDanJie_Shu_2021_Activity_PuzzleGroup::FindObject() {
  ShuStageHeader::FindObject();
  // The button stands for all three handles, which are found together.
  if (!mBaoXiang_Btn) {
    mBaoXiang_Btn = Child<ui::Button>("TitleImage/Title/Stage/Button");
    mBaoXiang_Img = mBaoXiang_Btn->Child<ui::Image>("FirstImage");
    shake = mBaoXiang_Btn->Child<Animator>(".");
  }
}

// The result can be empty, so callers test it before use.
Handle<ShengDanJie_Shu_2021_Activity> ShengDanJie_Shu_2021_Activity_PuzzleGroup::Christmas() const {
  return page.As<ShengDanJie_Shu_2021_Activity>();
}

// Index 2 (stage 3) gives chest 1, index 4 (stage 5) gives chest 2, and other stages give 0.
int ShengDanJie_Shu_2021_Activity_PuzzleGroup::Chest() const {
  return mGroup_Index == 2 ? 1 : mGroup_Index == 4 ? 2 : 0;
}

void ShengDanJie_Shu_2021_Activity_PuzzleGroup::InitShow() {
  ShuStageHeader::InitShow();
  // Handlers are dropped on each redraw; only a chest that is reached and still closed gets one
  // again below.
  mBaoXiang_Btn->onClick.Clear();
  const int number = Chest();
  mBaoXiang_Btn->object->SetActive(number > 0);
  shake->Stop();
  if (number > 0 && Christmas() && Christmas()->LastAllUnLockGroup() >= mGroup_Index) {
    // Owning the reward picture is what marks a chest as opened. While the picture's sid is
    // unknown the chest counts as closed and can be tapped.
    if (GetPuzzleIsAlreadyHave()) {
      mBaoXiang_Img->sprite = resources::LoadSprite(kChestOpened);
      mBaoXiang_Img->SetNativeSize();
    } else {
      mBaoXiang_Img->sprite = resources::LoadSprite(kChestClosed);
      mBaoXiang_Btn->onClick.Set(this, [this] { ClickBox(); });
      shake->Play();
      // Open settles this offer later, and ClickBox's callback ignores answers once it is no
      // longer open.
      chest.Open();
      Christmas()->SendBoxReward(number);
    }
  } else if (number > 0) {
    // A header that showed an opened chest for another stage shows this one closed.
    mBaoXiang_Img->sprite = resources::LoadSprite(kChestClosed);
  }
  // The pictures are numbered 1 to 5, so index 4 is the last that has one. Beyond it the header
  // keeps the picture it had.
  if (mGroup_Index < kTitlePictures) {
    mTitleImage->sprite = resources::LoadSprite(
        strings::Fill("UITexture/Home/Activity/ShengDanJie_2021/Shu/BiaoQian/{0}", mGroup_Index + 1));
  } else {
    DeBug_My::LogError("ShengDanJie_Shu_2021_Activity_PuzzleGroup: no title picture for stage {}", mGroup_Index + 1);
  }
}

std::string ShengDanJie_Shu_2021_Activity_PuzzleGroup::GetNeedRewardPuzzle() const {
  const int number = Chest();
  // Chests count from 1 but the reward list from 0, so chest 2 asks for entry 1.
  const std::string sid = number == 0 ? std::string()
                                      : Model().GetActivityRewardPuzzleName(
                                            httpdata::Instance().ActivityReward_ShengDanJie_2021_TagID, number - 1);
  if (sid.empty()) DeBug_My::Log("ClickBox:NeedReward_sid==null");
  return sid;
}

bool ShengDanJie_Shu_2021_Activity_PuzzleGroup::GetPuzzleIsAlreadyHave() const {
  const std::string sid = GetNeedRewardPuzzle();
  // An unknown reward counts as not owned.
  if (sid.empty()) return false;
  const auto owned = Model().GetActivityRewardPuzzleData();
  return std::ranges::any_of(owned, [&](const ActivityRewardPuzzle& row) { return row.PuzzleSid == sid; });
}

void ShengDanJie_Shu_2021_Activity_PuzzleGroup::ClickBox() {
  // The callback below takes a copy of this, since it runs after ClickBox has returned.
  const auto toast = [this] {
    if (page && page->mHomePanelParent) {
      page->mHomePanelParent->ShowTotast("Home_NotNet_Retry_Content", "Please check your internet.");
    }
  };
  const std::string sid = GetNeedRewardPuzzle();
  const PuzzleInfoPtr picture = sid.empty() ? nullptr : Model().GetOnePuzzleInfo(sid);
  // The button keeps its handler here, so the player can tap again.
  if (!picture) return toast();
  shake->Stop();
  // The shake can stop in mid-swing, so the picture is set upright.
  mBaoXiang_Img->object->SetAngle(0);
  const std::string key = strings::Fill("ShengDanJie_Shu_2021_Activity_PuzzleGroup {0} ClickBox", mGroup_Index);
  picture->GetImageUntilGet(key, PuzzleImageType::PuzzleImage_1024, true,
                            {this, [this, sid, key, toast](GetNetDateType outcome, PuzzleInfoPtr loaded) {
                               // A request that retries answers each time; the chest opens at the first good answer.
                               if (!chest.IsOpen()) return;
                               // An answer without an actual image is treated like an error, and
                               // the offer stays open for a later one.
                               if (outcome != GetNetDateType::Error && loaded && loaded->puzzleImage) return Open(sid);
                               toast();
                               if (loaded) loaded->GetImageOneTime(key, PuzzleImageType::PuzzleImage_1024, true);
                             }});
}

void ShengDanJie_Shu_2021_Activity_PuzzleGroup::Open(const std::string& sid) {
  // The ownership test comes first, so an owned reward leaves the offer alone. Settling then lets
  // only one answer through to the lines below.
  if (GetPuzzleIsAlreadyHave() || !chest.Settle()) return;
  mBaoXiang_Btn->onClick.Clear();
  mBaoXiang_Img->sprite = resources::LoadSprite(kChestOpened);
  mBaoXiang_Img->SetNativeSize();
  Analytic::BoxRewardUnLock_ShengDanJie_2021(Chest());
  const CategorysPtr reward = Model().GetOneCategorie(httpdata::Instance().ActivityReward_ShengDanJie_2021_TagID);
  // The reward is recorded even if its category is not found, with an empty name and id 0.
  // Recording comes before the animation, so a page that has gone costs only the animation.
  Model().SetActivityRewardPuzzleData_Activity(sid, reward ? reward->categoryName : "",
                                               reward ? reward->categoryNetid : 0, reasons::kActivity_ShengDan_2021);
  const PuzzleInfoPtr picture = Model().GetOnePuzzleInfo(sid);
  const Vec2 at = mBaoXiang_Btn->object->Position();
  if (const auto christmas = Christmas()) {
    christmas->PlayAnimation(at.x, at.y, 0, {}, picture ? picture->puzzleImage : Texture());
  }
}

}  // namespace devava
