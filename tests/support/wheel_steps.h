#pragma once

#include <string>

#include "engine/core/callback.h"
#include "tests/support/scenario.h"

namespace devava {

class Wheel;
class NewPlayerCoinsPanel;

/// Opens the spin wheel as the home popups do: made once under "Canvas", then given the running spin total and
/// shown. Waits until it has come in. The home screen must be showing.
Handle<Wheel> OpenWheel(TestGame& game, const std::string& origin = "GalleryPanel_Btn", Action finish = {});

/// Spins with the button on show, watching the ad for an ad spin, and waits until the wheel shows its prize.
void SpinAndWait(TestGame& game, const Handle<Wheel>& wheel);

/// Whether the wheel has settled after a claim: a chest has opened, or the wheel is back with nothing over it.
bool WheelSettled(TestGame& game);

/// Makes the new-player gift as the home popups do, under "Panel": the plain gift, or the one that ends the tutorial.
Handle<NewPlayerCoinsPanel> OpenGift(TestGame& game, bool afterTutorial, bool isNewPlayer, Action finish = {});

}  // namespace devava
