/*
 * Runs the top bar of a tab, with its coin count, its button for earning coins and its wheel
 * button. SetUpHeader finds the children and sends their clicks to the controller; the refresh
 * methods then write through the handles it stored.
 */
#include "home/home_tab.h"

#include <limits>

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "home/home_panel_controler.h"
#include "model/game_configuration.h"
#include "rewards/coins/coin_panel.h"

namespace devava {
namespace {

// No int is smaller, so no coin count can fall below it.
constexpr int kNeverShortOfCoins = std::numeric_limits<int>::min();

}  // namespace

void HomeTab::SetUpHeader(std::string wheelScene) {
  CoinCount = Child<ui::Text>("CoinRightUp/CoinBackGround/CoinCount");
  Child<ui::Button>("CoinRightUp/CoinBackGround/CoinButton")->onClick.Set(this, [this] {
    // The coin panel is looked up at the click, so it may be set after this wiring, or be missing.
    if (const auto coins = homePanelControler->mCoinPanel) coins->ShowEarnCoins("freecoin", kNeverShortOfCoins, {});
  });
  WheelButton = Child<ui::Button>("WheelButton");
  WheelButton->onClick.Set(this, [this, scene = std::move(wheelScene)] { homePanelControler->ShowWheel(scene); });
}

void HomeTab::RefreshCoin(int coins) {
  if (CoinCount) CoinCount->SetText(std::to_string(coins));
}

void HomeTab::RefreshWheelRedPoint() {
  if (!WheelButton) return;
  const GameConfiguration& game = GameConfiguration::Instance();
  // One spin of either kind is enough: 0 and 1 show the dot, 0 and 0 hide it.
  const int spinsLeft = game.GetTurnTableResidue_Free() + game.GetTurnTableResidue_ADFree();
  WheelButton->Child("Image/RedPoint")->SetActive(spinsLeft > 0);
}

void HomeTab::RefreshWheelButtonInteractable(bool isOpen) {
  if (WheelButton) WheelButton->interactable = isOpen;
}

}  // namespace devava
