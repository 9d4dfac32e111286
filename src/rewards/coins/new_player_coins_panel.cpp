/*
 * Pays a coin gift and plays it out on the panel. OnWake finds the parts and prepares the fades,
 * SetData fixes the amount, and a press of the button books the coins, flies the icons and counts
 * the label up, after which Close fades the panel out. SetData has to come before the press, as
 * GetCoin pays the amount stored there. The variant adds its own title, text place and fade around
 * the same steps.
 */
#include "rewards/coins/new_player_coins_panel.h"

#include "analytics/analytic.h"
#include "config/coin_config.h"
#include "config/coin_data.h"
#include "engine/anim/tween.h"
#include "engine/scene/layout.h"
#include "engine/ui/graphic.h"
#include "home/home_panel_controler.h"
#include "model/game_configuration.h"
#include "rewards/coins/add_coin.h"
#include "rewards/coins/coin_move.h"
#include "services/audio_manger.h"

namespace devava {
namespace {

constexpr int kFlyingCoins = 10;

}  // namespace

void NewPlayerCoinsPanel::OnWake() {
  FingObject();
  // Translucent parts keep their own alpha.
  Elements faded = PartsOf(object);
  // The root stays in even when translucent, since mFadedata has an entry of its own for it.
  std::erase_if(faded, [this](const Handle<Object>& part) {
    const Handle<ui::Graphic> graphic = part->Get<ui::Graphic>();
    return part != object && graphic && graphic->color.a < 1;
  });
  mFadeScene.SetData(faded);
  mFadeScene.SetSpecialData(mFadedata);
}

void NewPlayerCoinsPanel::OnEnable() { mFadeScene.In_Scene(nullptr, 0, 0.2f); }

void NewPlayerCoinsPanel::FingObject() {
  NewPlayerCoinsBackGround = Child("NewPlayerCoinsBackGround");
  GetRewardButton = NewPlayerCoinsBackGround->Child<ui::Button>("RewardButton");
  // The variant shows the amount beside its gift instead, and looks it up there.
  GetRewardText = GetRewardButton->FindChild<ui::Text>("RewardText");
  CoinImage = NewPlayerCoinsBackGround->Child("CoinImage");
  CoinLight = NewPlayerCoinsBackGround->Child("CoinLight");
  CoinCount = Child<AddCoin>("RightUp/CoinBackGround/CoinCount");
  CoinCount->FollowBalance();
  GetRewardButton->onClick.Add(this, [this] { GetCoin(); });
  if (!mCoinMove) {
    mCoinMove = Instantiate<CoinMove>(CoinMove::kTemplate, NewPlayerCoinsBackGround);
    mCoinMove->object->SetSiblingIndex(CoinImage->SiblingIndex());
  }
  if (mFadedata.empty()) mFadedata.push_back({object, 0, 0.2f, 0.8f});
}

void NewPlayerCoinsPanel::SetData(Action finish, bool isNewPlayer_) {
  mFinishAction = std::move(finish);
  isNewPlayer = isNewPlayer_;
  CoinCount->Show(GameConfiguration::Instance().GetCoinData());
  SendAnalytic_Pv();
  const CoinData& coins = CoinConfig::Instance().mCoinData;
  willChange = isNewPlayer ? coins.NewPlayer : coins.NewPlayer_Old;
  GetRewardText->SetText(fmt::format("+ {}", willChange));
}

void NewPlayerCoinsPanel::SendAnalytic_Pv() { Analytic::NewPlayerGetCoin_SkipOrOld_PV(); }

void NewPlayerCoinsPanel::GetCoin() {
  // Set on the first press, so a second one returns before it can book the coins again.
  if (std::exchange(claimed, true)) return;
  GetRewardButton->interactable = false;
  auto& game = GameConfiguration::Instance();
  if (game.GetHaveNewPlayerData()) return Close();

  // Read before the booking, because the count needs the old value: 200 held and 500 paid runs
  // from 200 to 700.
  const int balance = game.GetCoinData();
  game.SetCoinData(willChange, reasons::kNewPlayer);
  mCoinMove->SetAudio(AudioManger::Round_Audio_Effect, AudioManger::Get_Audio_Effect);
  mCoinMove->DoAnimation(kFlyingCoins, object->Position(), CoinCount->object->Parent()->Child("Coin")->Position());
  // Close comes 0.5 + 1 + 0.25 = 1.75 s later, once the count is over.
  CoinCount->ChangeCoin_Text(balance, willChange, 1, "", {this, [this] { Close(); }});
  SendAnalytic_GetCoin(willChange);
}

void NewPlayerCoinsPanel::SendAnalytic_GetCoin(int amount) { Analytic::NewPlayerGetCoin_SkipOrOld_Claim(amount); }

void NewPlayerCoinsPanel::Close() {
  if (std::exchange(closing, true)) return;
  InScene<HomePanelControler>("Panel")->ReFreshCoin();
  mFadeScene.Out_Scene({this,
                        [this] {
                          // Taken out before it runs, so it runs at most once. With a finish
                          // action the panel is not hidden here; that is left to the action.
                          if (Action finish = std::exchange(mFinishAction, {})) return finish();
                          object->SetActive(false);
                        }},
                       0, 0.2f);
}

// The variant

void NewPlayerCoinsPanel_FinishNewPlayer::FingObject() {
  // Asked before the base call, which fills the list itself; afterwards the test would be false
  // and the title would lose its entry.
  const bool first = mFadedata.empty();
  NewPlayerCoinsPanel::FingObject();
  GetRewardText = CoinImage->Child<ui::Text>("RewardText");
  if (first) mFadedata.push_back({NewPlayerCoinsBackGround->Child("Title"), 0.5f, 0.5f, 1, 0.5f, 0.5f});
}

void NewPlayerCoinsPanel_FinishNewPlayer::GetCoin() {
  // Tested before the base call, since that switches the button off; afterwards this would return
  // on the first press too.
  if (!GetRewardButton->interactable) return;
  NewPlayerCoinsPanel::GetCoin();
  Elements faded = PartsOf(GetRewardButton->object);
  for (const Handle<Object>& part : {NewPlayerCoinsBackGround->Child("Title"), CoinLight}) {
    const Elements more = PartsOf(part);
    faded.insert(faded.end(), more.begin(), more.end());
  }
  mClaimedFade.SetData(faded);
  mClaimedFade.Out_Scene(nullptr, 0, 0.5f);
  // The burst hangs beside CoinImage, not under it, so hiding the image leaves the flying icons in
  // view.
  CoinImage->SetActive(false);
}

void NewPlayerCoinsPanel_FinishNewPlayer::SendAnalytic_GetCoin(int /*amount*/) {
  Analytic::NewPlayerGetCoin_NoSkip_Claim();
}

}  // namespace devava
