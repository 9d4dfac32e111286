#include "rewards/coins/earn_free_coins_panel.h"

#include "analytics/analytic.h"
#include "app/debug_my.h"
#include "config/coin_config.h"
#include "config/ledger_reasons.h"
#include "engine/scene/layout.h"
#include "i18n/language_key.h"
#include "i18n/locale_forms.h"
#include "i18n/mulit_language_manager_text.h"
#include "model/game_configuration.h"
#include "rewards/coins/add_coin.h"
#include "rewards/coins/coin_move.h"
#include "rewards/coins/notice.h"

namespace devava {
namespace {

constexpr char kPlacement[] = "rewarded_freecoin";
constexpr char kFreeCoins[] = "freecoin";
constexpr int kFlyingCoins = 10;
constexpr float kCountSeconds = 1;
constexpr float kToastSeconds = 1.5f;

/// What the next ad of today pays, or nothing once the day's list is used up.
struct TodaysOffer {
  TodaysOffer() {
    const GameConfiguration& game = GameConfiguration::Instance();
    all = game.GetEveryDaySeeADData_Today_AllCount();
    watched = game.GetEveryDaySeeADData_Today_Count();
    reward = CoinConfig::Instance().GetEverySeeADThisReward(watched);
  }
  bool Pays() const { return watched < all && reward >= 0; }

  int all = 0;
  int watched = 0;
  int reward = -1;
};

}  // namespace

void EarnFreeCoinsPanel::OnWake() {
  FindParts();
  rewardButton->onClick.Set(this, [this] { DoAD(); });
  exitButton->onClick.Set(this, [this] { HideEarnCoins(true, true); });
  offer.SetAdButton(rewardButton);
  transition.SetUp(object, box, {toast->object});
  mAnimationGroup = Instantiate<CoinMove>(CoinMove::kTemplate, box->Child("CoinImage"));
}

void EarnFreeCoinsPanel::FindParts() {
  if (box) return;
  box = Child("EarnFreeCoinsBackGround");
  exitButton = box->Child<ui::Button>("ExitButton");
  rewardButton = box->Child<ui::Button>("RewardButton");
  getCoins = rewardButton->Child<ui::Text>("ShowGroup/Text/GetCoins");
  residueCount = box->Child<ui::Text>("ResidueCount");
  toast = box->Child<AuToFade>("ADNoticeImage");
  coinLabel = Child<AddCoin>("RightUp/CoinBackGround/CoinCount");
  coinLabel->FollowBalance();
}

void EarnFreeCoinsPanel::SetData(Action refresh, Action exit) {
  mRefresh_Action = std::move(refresh);
  mExit_Action = std::move(exit);
  FindParts();
}

void EarnFreeCoinsPanel::Show(const std::string& reason, bool first, int neededCoins, Action enoughCoins) {
  mShowScene = reason;
  mNeedCoins = neededCoins;
  mEnoughCoinsAction = std::move(enoughCoins);
  offer.Open();
  if (first) {
    Open();
    return Analytic::EveryDayGetCoin_PV(mShowScene);
  }
  if (GameConfiguration::Instance().GetCoinData() < mNeedCoins) return HideEarnCoins(true);
  Open();
}

void EarnFreeCoinsPanel::Open() {
  NowCoins = GameConfiguration::Instance().GetCoinData();
  coinLabel->Show(NowCoins);
  if (!opened) {
    ++openings;
    opened = true;
    object->SetActive(true);
    transition.Open();
    residueCount->object->SetActive(true);
    toast->StopFade(0);
    toast->object->SetActive(false);
  }
  ShowOffer();
  if (mShowScene == kFreeCoins) return;
  if (NowCoins < mNeedCoins) {
    return ShowToast(Localised(LanguageKey::EarnFreeCoin_NotEnoughCoins, "Sorry, you do not have enough coins."));
  }
  // Taken before it runs, so that it runs once whatever it does.
  const Action enough = std::exchange(mEnoughCoinsAction, {});
  enough();
  HideEarnCoins(true);
}

void EarnFreeCoinsPanel::ShowOffer() {
  const TodaysOffer today;
  if (!today.Pays()) offer.Settle();
  ThisReward = today.Pays() ? today.reward : 0;
  NowResidueCount = today.watched;
  residueCount->SetText(LocalisedCount("EarnFreeCoin_Reward_Count", ThisReward, "{0} Coin", "{0} Coins"));
  getCoins->SetText(strings::Fill("({0}/{1})", std::max(today.all - today.watched, 0), today.all));
}

void EarnFreeCoinsPanel::DoAD() {
  if (!IsOpen()) return;
  // The amount on show may be stale: another panel may have paid an ad since, or the day may have changed.
  const TodaysOffer today;
  if (!today.Pays()) return ShowOffer();
  Analytic::EveryDayGetCoin_Click(today.watched + 1);
  const auto failed = [this] {
    ShowToast(Localised(LanguageKey::EarnFreeCoin_Net_Fail_TryAgain, "Network fail, please try again."));
  };
  offer.WatchAd(kPlacement, {this, [this] { PayOut(); }}, {this, failed});
}

void EarnFreeCoinsPanel::PayOut() {
  if (!offer.Settle()) return;
  GameConfiguration& game = GameConfiguration::Instance();
  const int before = game.GetCoinData();
  // Booked at the count of the moment, and counted with it, so that no amount of the list is paid twice.
  const TodaysOffer today;
  if (!today.Pays()) {
    DeBug_My::LogError("EarnFreeCoins_DoAD no coins left to pay today");
    return ShowOffer();
  }
  const bool written = game.InTransaction([&] {
    game.SetEveryDaySeeADData();
    game.SetCoinData(today.reward, reasons::kEarnFreeCoins);
  });
  if (!written) {
    DeBug_My::LogError("EarnFreeCoins_DoAD the reward of {} coins could not be booked", today.reward);
    offer.Open();
    return ShowToast(Localised(LanguageKey::EarnFreeCoin_Net_Fail_TryAgain, "Network fail, please try again."));
  }
  ThisReward = today.reward;
  Analytic::EveryDayGetCoin_Success();

  const Handle<Object> coinImage = box->Child("CoinImage");
  mAnimationGroup->object->SetParent(coinImage);
  mAnimationGroup->object->SetAnchoredPosition({});
  mAnimationGroup->object->SetScale(1);
  mAnimationGroup->SetAudio("Round_Audio", "Get_Audio");
  mAnimationGroup->DoAnimation(kFlyingCoins, coinImage->Position(), Child("RightUp/CoinBackGround/Coin")->Position());

  counting = true;
  coinLabel->ChangeCoin_Text(before, ThisReward, kCountSeconds, "",
                             {this, [this, opening = openings] { AfterCount(opening); }});
}

void EarnFreeCoinsPanel::AfterCount(int opening) {
  // A close during the count has refreshed the balances already.
  if (!std::exchange(counting, false)) return;
  mRefresh_Action();
  if (opening == openings && opened) Show(mShowScene, false, mNeedCoins, mEnoughCoinsAction);
}

void EarnFreeCoinsPanel::ShowToast(std::string text) {
  ShowNotice(toast, std::move(text), kToastSeconds, kToastSeconds);
}

void EarnFreeCoinsPanel::HideEarnCoins(bool animated, bool /*fromUser*/) {
  offer.CancelAd();
  offer.Settle();
  // What the caller asked for ends with the panel; the balances on show still catch up with the payout.
  mEnoughCoinsAction = {};
  mShowScene.clear();
  mNeedCoins = 0;
  const bool wasOpen = std::exchange(opened, false);
  if (std::exchange(counting, false)) {
    coinLabel->Stop();
    mRefresh_Action();
  }
  mExit_Action();
  residueCount->object->SetActive(false);
  // A second close while the first still fades lets that fade end.
  if (animated && !wasOpen && object->IsActive()) return;
  if (!animated || !wasOpen || !object->IsActive()) {
    // Not yet woken when its host closes it before the first opening.
    if (mAnimationGroup) mAnimationGroup->Stop();
    return object->SetActive(false);
  }
  transition.Close({this, [this, opening = openings] {
                      if (opening != openings || opened) return;
                      mAnimationGroup->Stop();
                      object->SetActive(false);
                    }});
}

}  // namespace devava
