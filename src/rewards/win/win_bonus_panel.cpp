/*
 * Plays the win bonus from flying fragments to the opened chest. Control passes from one animation
 * callback to the next: the first fragment starts the scrollbar, the scrollbar starts the shake,
 * and the shake either ends the panel or opens the chest. For a full stage the chest number is
 * booked before anything is shown, and the prizes are rolled later from that number. Both endings
 * lead to Finish, as does a missing stage table.
 */
#include "rewards/win/win_bonus_panel.h"

#include "analytics/analytic.h"
#include "app/debug_my.h"
#include "config/design_tables.h"
#include "engine/anim/tween.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "model/game_configuration.h"
#include "rewards/win/five_pieces_one.h"
#include "rewards/win/win_bonus_panel_enough.h"
#include "services/audio_manger.h"

namespace devava {
namespace {

constexpr char kShakeClip[] = "yuandidoudong";
constexpr char kOpenClip[] = "dakai";
constexpr char kRewardsOutEvent[] = "chujiangli";

/// The box's scale once it has popped in.
constexpr float kBoxScale = 0.75f;
constexpr Vec2 kOpeningPlace{0, 450};
constexpr float kFadeSeconds = 0.5f;

Tween FadeTo(Handle<Object> group, float alpha, float seconds) {
  return tween::Fade(group->Get<ui::CanvasGroup>(), alpha, seconds);
}

// Starts small, overshoots or peaks, then settles at `rest`. The box grows from 0.2 to 1 and falls
// back to 0.75.
void Pop(Handle<Object> part, float peak, float rest) {
  part->SetScale(0.2f);
  tween::Sequence(part).Append(tween::Scale(part, peak, 0.25f)).Append(tween::Scale(part, rest, 0.1f));
}

}  // namespace

void WinBonusPanel::FindParts() {
  boxGroup = Child("Reward_lihe");
  mBoxAnimation = boxGroup->Child<Animator>("BoxAnimation");
  mWin_Scrollbar = boxGroup->Child<Win_Scrollbar>("Scrollbar");
  mWinBonusPanel_Enough = Child<WinBonusPanel_Enough>("EnoughPanel");
  rewardList = Child("RewardList");
}

void WinBonusPanel::ShowPanel_Start(int winsBefore) {
  const GameSettingModel* setting = GameSettingModelMgr::Instance().GetModel(GameSettingModel::kWinBonusRow);
  const auto found = setting ? WinBonusStage::After(winsBefore, setting->Values_Ints) : std::nullopt;
  if (!found) {
    DeBug_My::LogError("The win bonus has no stages");
    return Finish();
  }
  stage = *found;
  // Booked before the animations, so that the chest is counted even if they are not played to the
  // end. It also sets the number that GetRewardData needs.
  if (stage.IsFilledByNextWin()) BookChest();

  object->SetActive(true);
  // The methods below use the handles found here, so this has to come before them.
  FindParts();
  ShowGiftBox();
  FlyFragments();
}

void WinBonusPanel::BookChest() {
  auto& game = GameConfiguration::Instance();
  const int opened = game.GetWinReward_Bonus_AllCount();
  // Chest ids start at 1 and repeat: with 5 chests, 7 already opened give 7 % 5 + 1 = 3. The
  // maximum keeps an empty table from causing a division by zero. The count is read before the new
  // chest is added to it, or the id would be one too far.
  Reward_NowShift = opened % std::max(WinTreasureChestModelMgr::Instance().GetAllModleCount(), 1) + 1;
  game.SetWinRewardData(0, 1);
  Analytic::GameWinGetReward_Bonus(opened + 1);
}

void WinBonusPanel::ShowGiftBox() {
  mWin_Scrollbar->ShowPanel(stage);
  FadeTo(boxGroup, 1, kFadeSeconds);
  Pop(boxGroup->Child("Light"), 1.1f, 1);
  Pop(mBoxAnimation->object, 1, kBoxScale);
}

void WinBonusPanel::FlyFragments() {
  // Activated before the search below, which doesn't ask for inactive fragments.
  Child("FivePieces")->SetActive(true);
  int index = 0;
  for (const auto& fragment : Child("FivePieces")->GetAllInDescendants<FivePieces_One>()) {
    const auto arrived = [this, first = index == 0] {
      const Handle<Object> box = mBoxAnimation->object;
      tween::Sequence(this)
          .Append(tween::Scale(box, 0.8f * kBoxScale, 0.1f))
          .Append(tween::Scale(box, kBoxScale, 0.1f));
      AudioManger::Play(AudioManger::SuiPianJinLiHe_Effect);
      // Each arrival bumps the box, but the sequence goes on from the first one alone, so the bar
      // is filled once. At least one fragment is therefore needed for the panel to go on.
      if (first) mWin_Scrollbar->DoScrollbarAnimation({this, [this] { ShakeBox(); }});
    };
    fragment->Fly(index++, boxGroup->Child("Light")->Position(), {this, arrived});
  }
}

void WinBonusPanel::ShakeBox() {
  const auto shaken = [this] {
    // The same stage decided in ShowPanel_Start whether a chest was booked, so a chest is opened
    // exactly when one was counted.
    if (!stage.IsFilledByNextWin()) return HidePanel_EndByNoEnough();
    boxGroup->Child("Light")->SetActive(false);
    tween::MoveAnchored(mBoxAnimation->object, kOpeningPlace, 0.5f).OnComplete(this, [this] { OpenChest(); });
  };
  mBoxAnimation->Play(kShakeClip, {this, shaken});
}

void WinBonusPanel::OpenChest() {
  const std::vector<payment::Prize> prizes = GetRewardData();
  mWinBonusPanel_Enough->ShowPanel(prizes, {this, [this](bool afterAd) { HidePanel_EndByEnough(afterAd); }});
  mWin_Scrollbar->HidePanel(true);
  // Set before the clip starts, so its event can't be missed. The rewards come out at that event,
  // not at the end of the clip.
  mBoxAnimation->onEvent.Set(this, [this, count = std::ssize(prizes)](const std::string& event) {
    if (event == kRewardsOutEvent) RevealRewards(count);
  });
  mBoxAnimation->Play(kOpenClip);
}

std::vector<payment::Prize> WinBonusPanel::GetRewardData() const {
  const WinTreasureChestModel* chest = WinTreasureChestModelMgr::Instance().GetModel(Reward_NowShift);
  if (!chest) {
    DeBug_My::LogError("There is no win chest {}", Reward_NowShift);
    return {};
  }
  const auto views = rewardList->GetAllInDescendants<RewardData_WinBonus>(Inactive::Include);
  std::vector<payment::Prize> prizes;
  for (const int boxId : chest->Boxid) {
    const payment::Prize prize = payment::RollBox(boxId);
    // Boxes without an item are skipped, and so are those beyond the last view. Views are filled
    // by the number of prizes so far, so a skipped box leaves no gap: if the second of three has
    // no item, the third goes into view 1.
    if (!prize.item || prizes.size() == views.size()) continue;
    views[prizes.size()]->Show(prize);
    prizes.push_back(prize);
  }
  return prizes;
}

void WinBonusPanel::RevealRewards(int count) {
  FadeTo(rewardList, 1, kFadeSeconds);
  // With no prizes there is no clip to play, but the buttons still appear, so the player can
  // leave.
  if (count > 0) rewardList->Get<Animator>()->Play(fmt::format("Count{}", count));
  mWinBonusPanel_Enough->ShowButtonGroup();
}

// Ends a stage that isn't full: a still image takes the place of the animated box while the group
// fades, and Finish runs when the scrollbar has hidden itself.
void WinBonusPanel::HidePanel_EndByNoEnough() {
  boxGroup->Child<ui::Image>("ReplaceImage")->SetEnabled(true);
  mBoxAnimation->object->SetActive(false);
  mWin_Scrollbar->HidePanel(true, {this, [this] { Finish(); }});
  FadeTo(boxGroup, 0, kFadeSeconds).Delay(0.5f);
}

void WinBonusPanel::HidePanel_EndByEnough(bool afterAd) {
  mWin_Scrollbar->HidePanel(false);
  if (afterAd) {
    for (const auto& view : rewardList->GetAllInDescendants<RewardData_WinBonus>()) {
      // Multiplies what the views show; this method grants nothing itself.
      view->ShowMutilNumb(WinBonusPanel_Enough::kAdFactor);
    }
  }
  // After an ad the amounts need time to count up.
  const float delay = afterAd ? 1.5f : 0;
  FadeTo(boxGroup, 0, 1).Delay(delay);
  FadeTo(rewardList, 0, 1).Delay(delay);
  // The three fades share delay and length, so Finish on the last one comes when all are done:
  // after 1 second, or 2.5 after an ad.
  FadeTo(mWinBonusPanel_Enough->object, 0, 1).Delay(delay).OnComplete(this, [this] { Finish(); });
}

void WinBonusPanel::Finish() {
  ClosePanel();
  mFinishAction();
}

}  // namespace devava
