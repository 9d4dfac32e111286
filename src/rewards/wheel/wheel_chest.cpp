/*
 * Turns the running spin total and the number of collected chests into a progress bar, and opens
 * the chest when the bar is full. SetSpinData works out the standing and either shows it at once
 * or lets UpdateChest fill the bar over several frames; both ways end in SetChestButton, which
 * starts OpenChest. The routine rolls the prizes into idlist and itemcountlist, and
 * OnClickBoxClamp books them and sets bDisableAnimal. UpdateChest then fades the panel and calls
 * SetSpinData again, which closes the circle with the new collected count.
 */
#include "analytics/analytic.h"
#include "app/debug_my.h"
#include "config/coin_data.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/ui/mirror.h"
#include "home/home_panel_controler.h"
#include "model/game_configuration.h"
#include "rewards/wheel/wheel.h"
#include "rewards/wheel/wheel_rules.h"
#include "services/audio_manger.h"

// The chest that the wheel's spins fill, on the wheel's panel.

namespace devava {
namespace {

constexpr Vec2 kChestButtonPlace{350, -400};
constexpr size_t kSlots = 3;
constexpr float kFadeSpeed = 1.5f;

std::optional<wheel_rules::ChestProgress> ChestFor(int spins) {
  const int collected = GameConfiguration::Instance().GetTurnTableLastData().NowBounsCount;
  return wheel_rules::ChestAt(TreasureChestModelMgr::Instance().GetAllModel(), spins, collected);
}

}  // namespace

// Picks the gear for a given spin total without touching the bar or the button. If no standing can
// be worked out, the gear chosen earlier stays.
void Wheel::GetGearsByWheelcount(int spins) {
  const auto progress = ChestFor(spins);
  if (!progress) return;
  gear = &TreasureChestModelMgr::Instance().GetAllModel()[progress->gear];
  WheelConfigData::Instance().SetTreasureModel(gear);
}

void Wheel::SetSpinData() {
  const auto progress = ChestFor(WheelCount);
  if (!progress) return;
  gear = &TreasureChestModelMgr::Instance().GetAllModel()[progress->gear];
  WheelConfigData::Instance().SetTreasureModel(gear);

  const float fraction = static_cast<float>(progress->filled) / progress->size;
  // A negative value marks the first call: the bar then starts at its present fraction, so opening
  // the panel plays no filling.
  if (mLastProgressValue < 0) mLastProgressValue = fraction;
  CheckBoxReward = progress->full;
  IsBoxRewardGet = progress->collected;
  progressFilled = progress->filled;
  progressSize = progress->size;

  // Going from 3/5 to 4/5, the bar keeps its width of 0.6 while the label already reads 4/5, and
  // UpdateChest moves it on to 0.8. SetChestButton is left to UpdateChest here, so a chest doesn't
  // open before its bar has arrived. A fraction that is equal or lower, as after a collected
  // chest, is set at once.
  if (fraction > mLastProgressValue) {
    scrollBarBG->SetActive(true);
    SetProgressBar(mLastProgressValue, progressFilled, progressSize);
    mCurrentProgressValue = fraction;
    mInitProgress = true;
    return;
  }
  mInitProgress = false;
  mLastProgressValue = fraction;
  scrollBarBG->SetActive(false);
  SetProgressBar(fraction, progressFilled, progressSize);
  SetChestButton(CheckBoxReward, IsBoxRewardGet);
}

// The width follows `fraction` and the label follows the counts, so the two may differ while the
// bar is moving. At 3/5 the width is 0.6 * 822 = 493.2.
void Wheel::SetProgressBar(float fraction, int filled, int size) {
  handle->SetWidth(fraction * mProgressToatle);
  const std::string text = fmt::format("{}/{}", filled, size);
  for (const char* label : {"Text", "Textout"}) scrollbar->Child<ui::Text>(label)->SetText(text);
}

void Wheel::SetChestButton(bool full, bool collected) {
  const Handle<Animator> attention = boxRewardButton->Get<Animator>();
  if (full && !collected) {
    attention->SetEnabled(true);
    // SetSpinData can come here again while the chest is open; chestOpening keeps a second routine
    // from rolling other prizes over the first.
    if (!chestOpening) StartRoutine(OpenChest());
    return;
  }
  attention->SetEnabled(false);
  // At the end of the bar, which is its left end in a right-to-left language.
  boxRewardButton->SetAnchoredPosition(kChestButtonPlace * Vec2(ui::Mirror::RightToLeft() ? -1 : 1, 1));
  // Place, angle and scale are put back after the animator is off, so that it can't write over
  // them.
  boxRewardButton->SetAngle(0);
  boxRewardButton->SetScale(1);
  // Full and collected together occur at the end of a round, when the first gear is next but the
  // reduced count still exceeds it. With gears of 3, 5 and 7 spins, spin 15 gives 3/3 for that
  // gear, and the bar is shown as 0/3 instead.
  if (full) SetProgressBar(0, 0, progressSize);
  // These three were hidden by OpenChest and come back here, once no chest waits to be opened.
  scrollbar->SetActive(true);
  common->SetActive(true);
  spinGroup->SetActive(true);
}

// The chest button and the prize panel take turns. The last three parts are switched on whatever
// `show` is.
void Wheel::ShowBoxReward(bool show) {
  boxRewardButton->SetActive(!show);
  boxspinePanel->object->SetActive(show);
  claimButton->object->SetActive(true);
  descrip->object->SetActive(true);
  rewardName->object->SetActive(true);
}

Routine Wheel::OpenChest() {
  // Set before the first wait, so that a refresh during the two seconds finds the opening under
  // way.
  chestOpening = true;
  scrollbar->SetActive(false);
  common->SetActive(false);
  spinGroup->SetActive(false);
  co_await RealSeconds(2);

  boxRewardstate = 1;
  ShowBoxReward(true);
  boxspinePanel->alpha = 1;
  idlist.clear();
  itemcountlist.clear();
  // Without a gear the list is empty, so the log line below reads `gear` only when it is set.
  const std::vector<int>& boxes = gear ? gear->Boxid : std::vector<int>{};
  if (boxes.size() > kSlots) DeBug_My::LogError("Chest {} holds more prizes than it can show", gear->GearsID);
  const size_t shown = std::min(boxes.size(), kSlots);
  for (size_t j = 0; j < shown; ++j) {
    slots[j]->object->SetActive(false);
    // The item may be null when the tables lack the box or its item. It is pushed all the same,
    // which keeps idlist, itemcountlist and the slots in step.
    const payment::Prize prize = slots[j]->SetBoxid(boxes[j]);
    idlist.push_back(prize.item);
    itemcountlist.push_back(prize.amount);
  }
  // `slots` must hold at least kSlots entries, since the unused ones are switched off here by
  // index.
  for (size_t j = shown; j < kSlots; ++j) slots[j]->object->SetActive(false);

  boxAnimation->speed = 1.5f;
  boxAnimation->object->SetActive(true);
  boxAnimation->Play("animation");
  StartRoutine(RevealChestSlots());
  chestCollectable = true;
  Analytic::Spin_BonusClaim(boxes);
}

// Keeps the claim button hidden for 1.6 seconds while the prizes appear. The clip is chosen by the
// number of prizes, "Count1" to "Count3"; with none, no clip is played but the button still comes
// back.
Routine Wheel::RevealChestSlots() {
  rewardList->Stop();
  boxClamp->object->SetActive(false);
  co_await RealSeconds(0.6);
  if (!idlist.empty()) rewardList->Play(fmt::format("Count{}", idlist.size()));
  co_await RealSeconds(1);
  boxClamp->object->SetActive(true);
}

void Wheel::OnClickBoxClamp() {
  if (!chestCollectable || bDisableAnimal) return;
  // Cleared before anything is booked, so a second tap on the same chest grants nothing more.
  chestCollectable = false;
  // An empty chest is logged but still counted as collected below, so the player moves on to the
  // next gear.
  if (idlist.empty()) DeBug_My::LogError("Box Clamp ERROR");

  auto& game = GameConfiguration::Instance();
  std::vector<payment::Prize> prizes;
  for (size_t i = 0; i < idlist.size(); ++i) prizes.push_back({idlist[i], itemcountlist[i]});
  // The prizes and the collected count go into one transaction, so that a chest is not paid
  // without being counted, or counted without being paid.
  const bool written = game.InTransaction([&] {
    payment::Grant(prizes, 1, reasons::kTurbtableBounsCoin, reasons::kTurbtableBouns);
    for (const payment::Prize& prize : prizes) {
      if (!prize.item || prize.item->Kind() != ItemKind::puzzle) continue;
      std::vector<std::string> left = game.GetWheelRewardNoHaveCategorys().value_or(std::vector<std::string>{});
      Random::Shuffle(left);
      // The amount is capped by what is left: 2 out of 5 gives two random ids, 3 out of 1 gives
      // one.
      left.resize(std::clamp<size_t>(prize.amount, 0, left.size()));
      for (const std::string& sid : left) game.AddTools(GrantType::WheelPuzzle, 1, reasons::kTurbtable, sid);
    }
    game.AddTurnTableData(0, 0, 1);
  });
  if (!written) DeBug_My::LogError("The chest could not be booked");

  AudioManger::Play(AudioManger::Round_Audio_Effect);
  // Starts the fade in UpdateChest even when the booking failed; SetSpinData reads the collected
  // count afresh after it.
  bDisableAnimal = true;
  if (homePanelControler) homePanelControler->ReFreshCoin();
}

void Wheel::UpdateChest(float frame) {
  if (mInitProgress) {
    mLastProgressValue += mProgressSpeed * frame;
    // The last step may overshoot, so the value is set to the target exactly before it is drawn
    // and kept for the next comparison.
    if (mLastProgressValue >= mCurrentProgressValue) {
      mLastProgressValue = mCurrentProgressValue;
      mInitProgress = false;
      scrollBarBG->SetActive(false);
      SetProgressBar(mCurrentProgressValue, progressFilled, progressSize);
      SetChestButton(CheckBoxReward, IsBoxRewardGet);
    } else {
      handle->SetWidth(mLastProgressValue * mProgressToatle);
    }
  }
  if (bDisableAnimal) {
    boxspinePanel->alpha -= kFadeSpeed * frame;
    if (boxspinePanel->alpha > 0) return;
    boxspinePanel->alpha = 0;
    bDisableAnimal = false;
    // Must be cleared before SetSpinData below, which may find another full chest and has to be
    // able to open it.
    chestOpening = false;
    boxRewardstate = 0;
    ShowBoxReward(false);
    SetSpinData();
    // The fade left the panel at zero; it is already switched off here, so restoring the alpha is
    // not seen.
    boxspinePanel->alpha = 1;
  }
}

}  // namespace devava
