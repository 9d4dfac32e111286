/*
 * Pays the coins of a win, once, through a list of reward lines that each know how to read, book
 * and show one kind of reward. ShowCoinPanel fills the lines and offers two buttons; the plain
 * claim leads straight to Pay, while a watched ad first counts the amounts up and then calls Pay
 * with the rate. Pay books all lines in one transaction, animates what was paid and closes the
 * panel after a pause, which tells the win scene to go on.
 */
#include "rewards/win/win_coin_panel.h"

#include <numeric>

#include "analytics/analytic.h"
#include "app/debug_my.h"
#include "config/coin_data.h"
#include "engine/scene/layout.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "i18n/mulit_language_manager_text.h"
#include "model/game_configuration.h"
#include "model/jie_ri_data.h"
#include "rewards/win/win_scene_script.h"
#include "services/audio_manger.h"
#include "ui_kit/au_to_fade.h"

namespace devava {
namespace {

constexpr char kAmountPrefix[] = "+ ";
constexpr float kBackdropAlpha = 0.7f;
constexpr float kFadeInSeconds = 0.4f;
constexpr float kFadeOutSeconds = 0.8f;
/// The plain claim comes late, so that the ad is seen first.
constexpr float kClaimDelay = 1.5f;
constexpr float kCloseDelay = 2;

}  // namespace

void WinCoinPanel_Normal::OnWake() {
  // Asked here and not in a constructor, where a derived panel's override would not be reached.
  lines = Rewards();
  ClaimButton = Child<ui::Button>("CancelButton");
  ClaimButton->onClick.Set(this, [this] { ClaimButton_Click(); });
  ADButton = Child<ui::Button>("ADButton");
  ADButton->onClick.Set(this, [this] { DoAD(); });
  offer.SetAdButton(ADButton);
  object->SetActive(false);
}

// The functions of the line read the game's data anew at each call, so a balance asked for after
// booking differs from one asked for before. `book` answers its amount unchanged, since coins are
// paid in full.
WinRewardLine WinCoinPanel_Normal::CoinLine(std::string_view totalPath) const {
  auto& game = GameConfiguration::Instance();
  return {.group = Child("CoinGroup"),
          .icon = Child("CoinGroup/Coin"),
          .amount = Child<AddCoin>("CoinGroup/GetCoin"),
          .total = Child<AddCoin>(totalPath),
          .balance = [&game] { return game.GetCoinData(); },
          .base =
              [&game] {
                // The reward comes in parts, and their sum is the base: parts of 10 and 5 pay 15.
                const std::vector<int> blocks = game.GetThisReward();
                return std::reduce(blocks.begin(), blocks.end());
              },
          .book =
              [&game](int coins, std::string_view reason) {
                game.SetCoinData(coins, reason);
                Analytic::GameWinGetCoin_Claim(coins);
                return coins;
              }};
}

void WinCoinPanel_Normal::ShowCoinPanel() {
  object->SetActive(true);
  const std::vector<int> rates = GameConfiguration::Instance().GetWinRate();
  // The last rate of the list counts. Without rates the multiple is 1, so the ad pays the same as
  // the plain claim.
  Rate_get = rates.empty() ? 1 : rates.back();
  ADButton->Child<ui::Text>("ADGroup/Label")->SetText(Localised("Game_Finish_ClaimTimes", "Claim x{0}", Rate_get));
  for (const WinRewardLine& line : lines) {
    line.total->Show(line.balance());
    line.amount->Show(line.base(), kAmountPrefix);
    line.Enter();
  }

  tween::Fade(Get<ui::CanvasGroup>(), 1, kFadeInSeconds);
  tween::Fade(Get<ui::Image>(), kBackdropAlpha, 0.2f).Delay(0.1f);
  // The plain claim stays locked until its fade ends, 1.5 + 0.4 = 1.9 seconds after the panel
  // appears. The ad can be taken in the meantime, so the offer is asked again at that point
  // instead of simply unlocking the button.
  ClaimButton->interactable = false;
  tween::Fade(ClaimButton->Get<ui::CanvasGroup>(), 1, kFadeInSeconds).Delay(kClaimDelay).OnComplete(this, [this] {
    ClaimButton->interactable = offer.IsOpen();
  });
  ADButton->object->SetScale(0);
  tween::Scale(ADButton->object, 1, 0.2f).Delay(0.5f);
  mWinSceneScript->PlayParticle_Star(true);
  AudioManger::Play(AudioManger::ShengLiCoinShow_Effect);
}

void WinCoinPanel_Normal::ClaimButton_Click() {
  // Whichever claim settles the offer goes on to pay; the other one stops here.
  if (!offer.Settle()) return;
  AfterClaimHide();
  Pay(1, reasons::kWin_NoAD);
}

void WinCoinPanel_Normal::DoAD() {
  Analytic::GameWinrGetCoin_AD();
  const Action failed{this, [this] { Child<AuToFade>("ADNoticeImage")->StartFade(1, 0, 0.5f, 0.5f); }};
  try {
    offer.WatchAd("rewarded_windouble", {this, [this] { GetReward_Succeed(); }}, failed);
  } catch (...) {
    // Asking for an ad never throws: whatever did is a fault, counted, and the player goes on.
    ReportEscapedException(this);
    offer.CancelAd();
    failed();
  }
}

// The payment waits for the count to end, so the player sees the multiplied amount before it flies
// off. With a base of 20 and a rate of 3 the label starts at 20 and grows by 20 * 2 = 40 to 60.
// `Rewards` must give at least one line, because the last line's count is what starts Pay.
void WinCoinPanel_Normal::GetReward_Succeed() {
  if (!offer.Settle()) return;
  AfterClaimHide();
  ClaimButton->object->SetActive(false);
  // The counts are equally long, so the last one pays for all.
  const Action pay{this, [this] { Pay(Rate_get, reasons::kWin_AD); }};
  for (const WinRewardLine& line : lines) {
    const int base = line.base();
    line.amount->ChangeCoin_Scale(base, base * (Rate_get - 1), 1, kAmountPrefix,
                                  &line == &lines.back() ? pay : nullptr);
  }
}

void WinCoinPanel_Normal::AfterClaimHide() {
  ClaimButton->interactable = false;
  for (const auto& button : {ClaimButton, ADButton}) tween::Fade(button->Get<ui::CanvasGroup>(), 0, kFadeOutSeconds);
  for (const WinRewardLine& line : lines) tween::Fade(line.group->Child<ui::Image>("Light"), 0, kFadeOutSeconds);
}

// The balances are read before the transaction, as they are the starting points of the count that
// ShowPaid runs. The booked amounts are used only if the transaction was written; otherwise each
// line shows 0, so that the screen does not promise coins the ledger lacks.
void WinCoinPanel_Normal::Pay(int multiple, std::string_view reason) {
  std::vector<int> before;
  std::vector<int> paid;
  for (const WinRewardLine& line : lines) before.push_back(line.balance());
  const bool written = GameConfiguration::Instance().InTransaction([&] {
    for (const WinRewardLine& line : lines) paid.push_back(line.book(line.base() * multiple, reason));
  });
  for (size_t i = 0; i < lines.size(); ++i) lines[i].ShowPaid(before[i], written ? paid[i] : 0);

  const auto backdrop = Get<ui::Image>();
  tween::Fade(backdrop, 0, 0.2f).OnComplete(this, [backdrop] { backdrop->SetEnabled(false); });
  tween::After(this, kCloseDelay, [this] { HideWinCoinPanel(); });
}

// The settled action runs as the fade begins, not when it ends, so the scene's own page comes up
// while this panel disappears. Hits are turned off first, because the fading panel still lies over
// that page for 0.8 seconds.
void WinCoinPanel_Normal::HideWinCoinPanel() {
  const auto group = Get<ui::CanvasGroup>();
  group->takesHits = false;
  tween::Fade(group, 0, kFadeOutSeconds).OnComplete(this, [this] { object->SetActive(false); });
  _FinishADAction();
  mWinSceneScript->PlayParticle_Star(false);
}

// A panel is made on first need and handed out again while its handle holds; `parent` matters only
// when one is made. The festival panel is chosen by the picture being played, so chooseMapname
// must still be that of the won game.
Handle<WinCoinPanel_Base> WinCoinPanelManger::GetCoinPanel_Base(Handle<Object> parent) {
  const GameConfiguration& game = GameConfiguration::Instance();
  if (ChunJiJieRi_2022_Data::Instance().NeedShowChip_FullAndLock(game.chooseMapname)) {
    if (!mWinCoinPanel_ChunJiJieRi) {
      mWinCoinPanel_ChunJiJieRi = Instantiate<WinCoinPanel_Base>("Prefabs/Win/CoinPanel/CoinPanel_ChunJiJieRi", parent);
    }
    return mWinCoinPanel_ChunJiJieRi;
  }
  if (!mWinCoinPanel_Normal) {
    mWinCoinPanel_Normal = Instantiate<WinCoinPanel_Base>("Prefabs/Win/CoinPanel/CoinPanel_Normal", parent);
  }
  return mWinCoinPanel_Normal;
}

}  // namespace devava
