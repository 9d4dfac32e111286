/*
 * Runs the sale of one tool pack during play. ShowRewardPanel stores the tool, and each later step
 * rebuilds the pack from mToolType through PackOnOffer, so the tool has to stay set until the
 * panel hides. Both buy buttons end in Buy, which charges, settles the offer and starts the count
 * animation, whose end hides the panel. An ad wait is bracketed by ReadyShowAD and EndShowAD on
 * the game's button panel, so cancelling goes through CancelAdWait and not straight to the offer.
 */
#include "rewards/coins/reward_panel.h"

#include "analytics/analytic.h"
#include "config/coin_config.h"
#include "config/ledger_reasons.h"
#include "engine/scene/layout.h"
#include "engine/storage/resources.h"
#include "game_screen/game_button_panel.h"
#include "game_screen/top_bar_sprites.h"
#include "i18n/language_key.h"
#include "i18n/mulit_language_manager_text.h"
#include "model/game_configuration.h"
#include "model/payment.h"
#include "rewards/coins/add_coin.h"
#include "rewards/coins/coin_move.h"
#include "rewards/coins/earn_free_coins_panel.h"
#include "rewards/coins/notice.h"
#include "services/ad_manager.h"
#include "services/audio_manger.h"

namespace devava {
namespace {

constexpr std::string_view kPicture = "RrewardBackGround/ShowImageGroup/ShowImage";
constexpr std::string_view kSmallIcon = "ToolRightUp/ToolBackGround/ToolImage";
constexpr float kCountSeconds = 1;

}  // namespace

/// Everything in which the offers of the two tools differ.
struct RewardPanel::Pack {
  /// One way to pay.
  struct Route {
    // For the ad route, zero or less makes the ad button show "ShowGroupNoCoin" in place of the
    // priced face.
    int price;
    std::string_view reason;
    // Gets true from Buy once the charge has gone through, and false from the button handlers when
    // it has not or when the ad fails.
    void (*report)(bool isSuccess);
  };

  GameConfiguration::Tool tool;
  int size;
  Route withCoins;
  Route afterAd;
  std::string_view placement;
  std::string title;
  std::string_view picture;
  std::string_view icon;
  Vec2 buttonPosition;
  void (*reportView)();
};

RewardPanel::Pack RewardPanel::PackOnOffer() const {
  const CoinData& coins = CoinConfig::Instance().mCoinData;
  // Whatever is not Preview gets the hint pack, MAX included, so a tool must have been chosen
  // before this is called.
  if (mToolType == Game_ToolType::Preview) {
    return {GameConfiguration::Tool::Preview,
            coins.BuyTool_Preview_Count,
            {coins.BuyTool_Preview_BaseCost, reasons::kNoADBuyPreview, Analytic::GameWinrGetCoin_Preview_NoAD},
            {coins.BuyTool_Preview_ADCost, reasons::kADBuyPreview, Analytic::GameWinrGetCoin_Preview_AD},
            "rewarded_preview",
            Localised("Game_Rreward_Title_Preview", "More previews"),
            "UITexture/Game/Game/All/Tool_Preview",
            top_bar::kPreview.off,
            mGameButtonPanel->PreviewButtonPosition(),
            Analytic::GameToolPreview_PV};
  }
  return {GameConfiguration::Tool::Tip,
          coins.BuyTool_Tip_Count,
          {coins.BuyTool_Tip_BaseCost, reasons::kNoADBuyTip, Analytic::GameWinrGetCoin_Hint_NoAD},
          {coins.BuyTool_Tip_ADCost, reasons::kADBuyTip, Analytic::GameWinrGetCoin_Hint_AD},
          "rewarded_hint",
          Localised("Game_Rreward_Title_Tip", "More hints"),
          "UITexture/Game/Game/All/Tool_Tip",
          top_bar::kTip.off,
          mGameButtonPanel->TipButtonPosition(),
          Analytic::GameToolHint_PV};
}

void RewardPanel::OnWake() {
  mGameButtonPanel = InScene<GameButtonPanel>("ButtonPanel");
  box = Child("RrewardBackGround");
  coinButton = box->Child<ui::Button>("NoADBuy");
  adButton = box->Child<ui::Button>("ADBuy");
  exitButton = box->Child<ui::Button>("ExitButton");
  coinLabel = Child<AddCoin>("CoinRightUp/CoinBackGround/CoinCount");
  coinLabel->FollowBalance();
  toolLabel = Child(kSmallIcon)->Child<AddCoin>("ToolTextImage/ToolText");

  coinButton->onClick.Add(this, [this] { BuyWithCoins(); });
  adButton->onClick.Add(this, [this] { BuyAfterAd(); });
  exitButton->onClick.Add(this, [this] { HideRewardPanel(true); });
  offer.SetAdButton(adButton);
  // The offer switches only the faces whose names it knows. The two priced faces of this button
  // have other names, so they follow the wait through this callback.
  offer.onWaiting = {this, [this](bool waiting) { SetADLoading(waiting); }};

  transition.SetUp(object, box, {Child("ADNoticeImage")});
  // Last, so that the icons fly over the tool balance.
  mToolMove = Instantiate<CoinMove>(CoinMove::kTemplate, object);

  mEarnFreeCoinsPanel = Instantiate<EarnFreeCoinsPanel>(EarnFreeCoinsPanel::kTemplate, object->Parent());
  mEarnFreeCoinsPanel->object->SetSiblingIndex(object->SiblingIndex() + 1);
  // One balance on screen, whichever dialog is in front: the same corner too, as the two may read by different sides.
  mEarnFreeCoinsPanel->object->Child("RightUp")->SetPlacement(Child("CoinRightUp")->GetPlacement());
  // Inactive parts are included, or one that is switched on later would still be on the template's
  // layer.
  for (const Handle<Object>& part : mEarnFreeCoinsPanel->object->Descendants(Inactive::Include)) {
    part->layer = object->layer;
  }
  mEarnFreeCoinsPanel->SetData({this, [this] { RefreshCoinAction(); }}, {this, [this] { EnableBuyButtons(); }});
}

void RewardPanel::ShowRewardPanel(Game_ToolType tool) {
  // MAX would otherwise be sold as hints, since PackOnOffer falls through to them.
  if (tool == Game_ToolType::MAX) return;
  mToolType = tool;
  object->SetActive(true);
  transition.Open();
  // Comes before EnableBuyButtons, which reads IsOpen: after an earlier sale or close the offer is
  // still settled, and both buttons would stay disabled.
  offer.Open();
  EnableBuyButtons();
  exitButton->interactable = true;
  DoToolsShow(false);
  const Pack pack = PackOnOffer();
  Fill(pack);
  pack.reportView();
}

void RewardPanel::Fill(const Pack& pack) {
  box->Child<ui::Text>("RrewardTitle")->SetText(pack.title);
  Child<ui::Image>(kPicture)->sprite = resources::LoadSprite(pack.picture);
  const auto packSize = box->Child<ui::Text>("ShowImageGroup/Image/ToolCount");
  packSize->SetText(strings::Fill("+ {0}", pack.size));
  // The badge is hidden for a single tool: a size of 3 shows "+ 3", a size of 1 shows nothing.
  packSize->object->Parent()->SetActive(pack.size > 1);

  RefreshCoinAction();
  Child<ui::Image>(kSmallIcon)->sprite = resources::LoadSprite(pack.icon);
  toolLabel->Show(GameConfiguration::Instance().GetToolData_Count(pack.tool));
  Child("ToolRightUp")->SetPosition(pack.buttonPosition);

  // Set before SetADLoading, which picks the button's face by it: 50 shows "ShowGroupHaveCoin", 0
  // shows "ShowGroupNoCoin".
  ADNeedCoins = pack.afterAd.price;
  coinButton->Child<ui::Text>("NoADBuyText")->SetText(std::to_string(pack.withCoins.price));
  adButton->Child<ui::Text>("ShowGroupHaveCoin/+/ADBuyText")->SetText(std::to_string(ADNeedCoins));
  SetADLoading(false);
}

void RewardPanel::HideRewardPanel(bool animated) {
  mGameButtonPanel->ChangeReward();
  // Has to precede Settle. Settle ends the wait too, and CancelAdWait would then find nothing
  // awaited and skip EndShowAD, leaving ReadyShowAD unmatched.
  CancelAdWait();
  offer.Settle();
  mToolMove->Stop();
  coinLabel->Stop();
  toolLabel->Stop();
  mToolType = Game_ToolType::MAX;
  if (!animated) return object->SetActive(false);
  // The tool is MAX by now, so the end of the fade deactivates the panel. If ShowRewardPanel has
  // set a tool again in the meantime, the same test keeps the panel active.
  transition.Close({this, [this] { object->SetActive(mToolType != Game_ToolType::MAX); }}, 0.15f);
}

void RewardPanel::RefreshCoinAction() { coinLabel->Show(GameConfiguration::Instance().GetCoinData()); }

// While loading, both faces are hidden; otherwise exactly one shows, chosen by ADNeedCoins.
void RewardPanel::SetADLoading(bool loading) {
  adButton->Child("ShowGroupHaveCoin")->SetActive(!loading && ADNeedCoins > 0);
  adButton->Child("ShowGroupNoCoin")->SetActive(!loading && ADNeedCoins <= 0);
}

// Sets both buttons to what the offer allows, so a callback from the free-coins panel can't revive
// a settled sale or an ad button that is still waiting.
void RewardPanel::EnableBuyButtons() {
  coinButton->interactable = offer.IsOpen();
  adButton->interactable = offer.IsOpen() && !offer.IsWaiting();
}

// Exactly one of the two balances is visible: coins while the player chooses, tools once the pack
// is paid.
void RewardPanel::DoToolsShow(bool showTools) {
  Child("ToolRightUp")->SetActive(showTools);
  Child("CoinRightUp")->SetActive(!showTools);
}

void RewardPanel::OpenFreeCoins(const std::string& reason, int neededCoins) {
  mEarnFreeCoinsPanel->Show(reason, true, neededCoins, nullptr);
}

void RewardPanel::BuyWithCoins() {
  if (!offer.IsOpen()) return;
  coinButton->interactable = false;
  // Choosing coins gives up a pending ad, so its answer can't start a second purchase. The wait
  // stays cancelled even if the coin payment then fails.
  CancelAdWait();
  const Pack pack = PackOnOffer();
  if (Buy(pack, false)) return;
  pack.withCoins.report(false);
  // Buy doesn't say why it failed, so the balance tells the cases apart: 100 coins against a price
  // of 80 is no shortage, 60 coins is.
  if (payment::CanAfford(pack.withCoins.price)) {
    // The store could not be written.
    EnableBuyButtons();
  } else if (GameConfiguration::Instance().GetEveryDaySeeADData_Today_Residue() > 0) {
    // The coin button stays disabled here until the free-coins panel runs the EnableBuyButtons
    // action it was given in OnWake.
    OpenFreeCoins("nocoin", pack.withCoins.price);
  } else {
    ShowNotice(Child<AuToFade>("ADNoticeImage"),
               Localised(LanguageKey::Game_Rreward_NotEnough_Coins, "Not Enouth Coins"), 1.5f, 1.5f);
  }
}

void RewardPanel::BuyAfterAd() {
  // Every ReadyShowAD must be matched by an EndShowAD, so no second wait is begun.
  if (!offer.IsOpen() || offer.IsWaiting()) return;
  // Checked before the ad starts, so that nobody watches one and then lacks the coins for the
  // reduced price.
  if (!payment::CanAfford(ADNeedCoins)) {
    adButton->interactable = false;
    return OpenFreeCoins("ad", ADNeedCoins);
  }
  // Which side of the result the ad ends on decides the type that the resumed game reports.
  const bool cached = ADManager::HadCachedReward();
  // Builds the action for either outcome. With a cached ad EndShowAD comes before OnAdResult,
  // otherwise after it; the flag is captured by value, so the order is fixed by what held before
  // the request.
  const auto answer = [this, cached](bool rewarded) {
    return Action(this, [this, cached, rewarded] {
      if (cached) mGameButtonPanel->EndShowAD();
      OnAdResult(rewarded);
      if (!cached) mGameButtonPanel->EndShowAD();
    });
  };
  // Precedes WatchAd because the answer may arrive inside that call, and EndShowAD would then run
  // ahead of its ReadyShowAD.
  mGameButtonPanel->ReadyShowAD();
  offer.WatchAd(PackOnOffer().placement, answer(true), answer(false));
}

void RewardPanel::OnAdResult(bool rewarded) {
  // The tool is still set here: HideRewardPanel cancels the wait before it resets mToolType, and a
  // cancelled wait never gets this far.
  const Pack pack = PackOnOffer();
  if (rewarded) {
    mGameButtonPanel->ADResume();
    // The ad earns only the lower price, which is still charged here, so the purchase can fail
    // after a rewarded ad. The offer then stays open for another try.
    if (!Buy(pack, true)) pack.afterAd.report(false);
    return;
  }
  pack.afterAd.report(false);
  ShowNotice(Child<AuToFade>("ADNoticeImage"),
             Localised(LanguageKey::Game_Rreward_NetError_AD, "Network error. Please try later."), 0.5f, 0.5f);
  mGameButtonPanel->ADResume();
}

// Makes the EndShowAD call that the dropped answer would have made. Without a wait it does
// nothing, so callers needn't check first.
void RewardPanel::CancelAdWait() {
  if (!offer.IsWaiting()) return;
  offer.CancelAd();
  mGameButtonPanel->EndShowAD();
}

bool RewardPanel::Buy(const Pack& pack, bool afterAd) {
  GameConfiguration& game = GameConfiguration::Instance();
  const Pack::Route& route = afterAd ? pack.afterAd : pack.withCoins;
  // Both balances are read before Charge changes them, because the labels are given the old value
  // and the change: 500 coins and a price of 120 are passed as 500 and -120.
  const int coinsBefore = game.GetCoinData();
  const int toolsBefore = game.GetToolData_Count(pack.tool);
  // Handed to Charge instead of being run after it. The reason given here is for the tools;
  // route.reason goes with the coins.
  const auto deliver = [&] { game.SetTooldata(pack.tool, pack.size, afterAd ? reasons::kADbuy : reasons::kNoADbuy); };
  if (payment::Charge(route.price, route.reason, "", deliver) != payment::Result::Paid) return false;

  offer.Settle();
  route.report(true);
  // Settle has already disabled the ad button. The exit goes dead as well, because the end of the
  // tool count closes the panel.
  coinButton->interactable = exitButton->interactable = false;
  coinLabel->ChangeCoin_Text(coinsBefore, -route.price, kCountSeconds);
  PlayPackAnimation(pack, toolsBefore);
  return true;
}

void RewardPanel::PlayPackAnimation(const Pack& pack, int toolsBefore) {
  DoToolsShow(true);
  // This callback is what closes the panel after a sale, so the count must be started on each paid
  // purchase.
  toolLabel->ChangeCoin_Text(toolsBefore, pack.size, kCountSeconds, "", {this, [this] { HideRewardPanel(true); }});
  mToolMove->SetSprite(resources::LoadSprite(pack.picture));
  mToolMove->SetAudio("", AudioManger::Round_Audio_Effect);
  mToolMove->DoAnimation(pack.size, Child(kPicture)->Position(), Child(kSmallIcon)->Position());
}

}  // namespace devava
