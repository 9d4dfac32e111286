/*
 * Claims the prizes of an opened gift box, either as they are or multiplied after a rewarded ad.
 * ShowPanel stores the prizes and the callback that DoClamp later needs, so it has to run before a
 * button can be used; ShowButtonGroup brings the buttons in as a separate step. The cancel button
 * and a watched ad both end in DoClamp, which settles the shared offer, grants the prizes and
 * reports back.
 */
#include "rewards/win/win_bonus_panel_enough.h"

#include "analytics/analytic.h"
#include "app/debug_my.h"
#include "config/coin_data.h"
#include "config/design_tables.h"
#include "engine/storage/resources.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "rewards/coins/add_coin.h"
#include "rewards/coins/notice.h"
#include "services/audio_manger.h"

namespace devava {
namespace {

constexpr char kIconFolder[] = "UITexture/Game/Win/WinRewardIcon/";
constexpr float kFadeSeconds = 0.5f;

}  // namespace

void RewardData_WinBonus::Show(const payment::Prize& prize) {
  ShowNumber = prize.amount;
  Child<ui::Image>("icon")->sprite = resources::LoadSprite(kIconFolder + prize.item->icon);
  Child<AddCoin>("numb")->Show(ShowNumber, "+");
}

// Passes the amount to start from and the increase, not the end value: 20 with a factor of 2 gives
// 20 and 20 * (2 - 1) = 20, so the label ends at 40.
void RewardData_WinBonus::ShowMutilNumb(int factor) const {
  Child<AddCoin>("numb")->ChangeCoin_Text(ShowNumber, ShowNumber * (factor - 1), 1, "+");
}

void WinBonusPanel_Enough::OnWake() {
  CancelButton = Child<ui::Button>("Button_Group/CancelButton");
  CancelButton->onClick.Set(this, [this] {
    Analytic::GameWinGetReward_Claim();
    DoClamp(false);
  });
  const auto adButton = Child<ui::Button>("Button_Group/ADButton");
  adButton->onClick.Set(this, [this] { DoAD(); });
  offer.SetAdButton(adButton);
}

void WinBonusPanel_Enough::ShowPanel(std::vector<payment::Prize> contents, Callback<bool> whenGranted) {
  prizes = std::move(contents);
  granted = std::move(whenGranted);
  object->SetActive(true);
  tween::Fade(Get<ui::CanvasGroup>(), 1, kFadeSeconds);
}

void WinBonusPanel_Enough::ShowButtonGroup() {
  const auto buttons = Child<ui::CanvasGroup>("Button_Group");
  buttons->object->SetActive(true);
  tween::Fade(buttons, 1, kFadeSeconds);
}

void WinBonusPanel_Enough::DoAD() {
  Analytic::GameWinrGetReward_ADClaim();
  const auto failed = [this] {
    ShowNotice(Child<AuToFade>("../ADNoticeImage"), "Network fail, please try again.", 0.5f, 0.5f);
  };
  try {
    offer.WatchAd("rewarded_winbonus", {this, [this] { DoClamp(true); }}, {this, failed});
  } catch (...) {
    // Asking for an ad never throws: whatever did is a fault, counted, and the player goes on.
    ReportEscapedException(this);
    offer.CancelAd();
    failed();
  }
}

// An offer that does not settle ends here, before anything is granted. An empty prize list is
// logged but not stopped, so that `granted` still runs and the owner can go on.
void WinBonusPanel_Enough::DoClamp(bool afterAd) {
  if (!offer.Settle()) return;
  CancelButton->interactable = false;
  if (prizes.empty()) DeBug_My::LogError("Box Clamp ERROR");
  payment::Grant(prizes, afterAd ? kAdFactor : 1, reasons::kWinBounsCoin, reasons::kWinBouns);
  AudioManger::Play(AudioManger::Round_Audio_Effect);
  granted(afterAd);
}

}  // namespace devava
