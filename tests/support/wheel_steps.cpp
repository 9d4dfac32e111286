/*
 * Puts the spin wheel or the newcomer's gift on the home screen straight from its prefab, without
 * waiting for the popup queue, and plays a spin through real taps. A test opens the wheel, spins
 * it, claims the prize itself and then polls WheelSettled, which looks once and does not wait.
 */
#include "tests/support/wheel_steps.h"

#include "engine/scene/layout.h"
#include "home/home_panel_controler.h"
#include "model/game_configuration.h"
#include "rewards/coins/new_player_coins_panel.h"
#include "rewards/wheel/wheel.h"
#include "tests/support/ad_steps.h"

namespace devava {

Handle<Wheel> OpenWheel(TestGame& game, const std::string& origin, Action finish) {
  // A second call finds the wheel of the first and leaves its placing alone.
  Handle<Wheel> wheel = InScene("Canvas")->FindChild<Wheel>("BigWheel");
  if (!wheel) {
    const Handle<Object> made = Instantiate("Prefabs/HomeScene/BigWheel");
    made->SetParent(InScene("Canvas"));
    made->SetAnchoredPosition({});
    made->SetSizeDelta({});
    made->SetScale(1);
    wheel = made->Get<Wheel>();
  }
  // The spin total is read on each call, so a reused wheel gets the count as it stands now.
  wheel->SetData(InScene<HomePanelControler>("Panel"),
                 GameConfiguration::Instance().GetTurnTableLastData().NowTurnCount, std::move(finish));
  wheel->ShowUI(origin);
  game.Wait(0.5s);
  return wheel;
}

Handle<NewPlayerCoinsPanel> OpenGift(TestGame& game, bool afterTutorial, bool isNewPlayer, Action finish) {
  const Handle<Object> home = InScene("Panel");
  const auto panel = Instantiate<NewPlayerCoinsPanel>(
      afterTutorial ? "Prefabs/HomeScene/NewPlayerCoinsPanel_FinishNewPlayer" : "Prefabs/HomeScene/NewPlayerCoinsPanel",
      home);
  const Handle<Object> made = panel->object;
  panel->SetData({made,
                  [made, finish] {
                    // The caller's action may be empty; it runs while the panel still exists.
                    if (finish) finish();
                    made->Destroy();
                  }},
                 isNewPlayer);
  game.Wait(0.3s);
  return panel;
}

void SpinAndWait(TestGame& game, const Handle<Wheel>& wheel) {
  // With no plain spin button on show, the next spin has to be paid for with an ad.
  if (game.IsShown("spinbutton")) {
    game.Tap("spinbutton");
  } else {
    game.Tap("adAgain");
    WatchAd(game);
  }
  game.WaitUntil([&] { return wheel->State() == Wheelstate::max; });
  game.Wait(0.4s);
}

bool WheelSettled(TestGame& game) {
  return game.IsShown("BoxspinePanel") ||
         (game.IsShown("BigWheel/Spin") && !game.IsShown("ScrollBarBG") && !game.IsShown("RewardShow"));
}

}  // namespace devava
