/*
 * Offers the coins of one block through two buttons, a plain one and one that multiplies them
 * after an ad. ShowPanel reads the amounts, and both buttons end in Pay, which passes the offer's
 * Settle, books the coins and starts the counting animation. When the count is done, HidePanel
 * closes the panel and runs the finish action.
 */
#include "rewards/win/one_step_finish_panel.h"

#include "app/debug_my.h"
#include "config/coin_data.h"
#include "i18n/mulit_language_manager_text.h"
#include "model/game_configuration.h"
#include "rewards/coins/add_coin.h"
#include "rewards/coins/coin_move.h"
#include "rewards/coins/notice.h"

namespace devava {
namespace {

constexpr char kBalance[] = "CoinRightUp/CoinBackGround/CoinCount";

}  // namespace

void OneStepFinishPanel::OnWake() {
  plainButton = Child<ui::Button>("BackGround/NoADGetCoin");
  plainButton->onClick.Set(this, [this] { Pay(baseCount, reasons::kWin_NoAD_OneStep, plainButton); });
  adButton = Child<ui::Button>("BackGround/ADGetCoin");
  adButton->onClick.Set(this, [this] { DoAD(); });
  offer.SetAdButton(adButton);
  transition.SetUp(object, Child("BackGround"), {Child("ADNoticeImage")});
  Child<AddCoin>(kBalance)->FollowBalance();
}

void OneStepFinishPanel::ShowPanel(int blockIndex, Action finish) {
  object->SetActive(true);
  transition.Open();
  mFinishAction = std::move(finish);
  // Must come before the buttons are labelled. A reward of 20 at rate 3 shows "+ 20" on one and "+
  // 60" on the other.
  ReadReward(blockIndex);
  offer.Open();
  plainButton->interactable = true;
  plainButton->Child<AddCoin>("NoADText")->Show(baseCount, "+ ");
  adButton->Child<AddCoin>("ADText")->Show(baseCount * ADRate, "+ ");
  Child<AddCoin>(kBalance)->Show(GameConfiguration::Instance().GetCoinData());
}

// The index is unsigned here, so a negative one from ShowPanel becomes huge and fails the first
// range check.
void OneStepFinishPanel::ReadReward(size_t blockIndex) {
  const std::vector<int> rewards = GameConfiguration::Instance().GetThisReward();
  const std::vector<int> rates = GameConfiguration::Instance().GetWinRate();
  // Cleared first, so a failed check can't leave the amounts of the block before. A missing rate
  // also leaves baseCount at 0, since both are set only after both checks.
  baseCount = ADRate = 0;
  if (blockIndex >= rewards.size()) {
    return DeBug_My::LogError("OneStepFinishPanel  ShowPanel  tmpreward:{}   {}", rewards.size(), blockIndex);
  }
  if (blockIndex >= rates.size()) {
    return DeBug_My::LogError("OneStepFinishPanel  ShowPanel tmprate: {}   {}", rates.size(), blockIndex);
  }
  baseCount = rewards[blockIndex];
  ADRate = rates[blockIndex];
}

void OneStepFinishPanel::DoAD() {
  // The amount is worked out when the ad has been watched, from the fields as they are then.
  const auto rewarded = [this] { Pay(baseCount * ADRate, reasons::kWin_AD_OneStep, adButton); };
  const auto failed = [this] {
    ShowNotice(Child<AuToFade>("ADNoticeImage"),
               Localised("EarnFreeCoin_Net_Fail_TryAgain", "Network fail, please try again."), 1.5f, 1.5f);
  };
  offer.WatchAd("rewarded_windouble_onestep", {this, rewarded}, {this, failed});
}

void OneStepFinishPanel::Pay(int coins, std::string_view reason, Handle<ui::Button> from) {
  // Both buttons and the ad's callback come through here; if Settle refuses, nothing is booked or
  // animated.
  if (!offer.Settle()) return;
  plainButton->interactable = false;
  auto& game = GameConfiguration::Instance();
  // Read before the booking, because the counter starts from the old balance.
  const int before = game.GetCoinData();
  // Takes the coins won, not the new total. They are booked before the animation, so the payment
  // doesn't depend on its being played to the end.
  game.SetCoinData(coins, reason);

  const auto balance = Child<AddCoin>(kBalance);
  Child<CoinMove>("AnimationGroup")
      ->DoAnimation(coins, from->object->WorldBounds().Centre(), balance->Child("../Coin")->Position());
  balance->ChangeCoin_Text(before, coins, 1, "", {this, [this] { HidePanel(true); }});
}

void OneStepFinishPanel::HidePanel(bool animated) {
  offer.Settle();
  const Action hide{this, [this] {
                      object->SetActive(false);
                      // The action is taken out of the field before it runs, so if it opens the
                      // panel again, the new action isn't lost.
                      std::exchange(mFinishAction, nullptr)();
                    }};
  // A panel that is already inactive is closed without the transition, and the finish action still
  // runs.
  if (animated && object->IsActive()) return transition.Close(hide);
  hide();
}

}  // namespace devava
