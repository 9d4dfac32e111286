/*
 * Brings a test to the win scene without solving a puzzle, by writing the stored results of a win
 * and then jumping there, and walks through the panels that follow. The data is written before the
 * jump, so the scene finds it when it loads.
 */
#include "tests/support/win_steps.h"

#include "app/scene_utils.h"
#include "config/player_configuration.h"
#include "model/game_configuration.h"
#include "model/recommendation_algorithm.h"

namespace devava {

void JumpToWin(TestGame& game, const PuzzleSetup& setup, int winsBefore, PuzzleInfoList next) {
  auto& model = GameConfiguration::Instance();
  const auto won = std::make_shared<BuildingPuzzleInfo>();
  won->SetData(setup.Sid(), "", "", 0, 60, setup.rotation, PiecesShape::RABET, setup.referrer, setup.mode, setup.size,
               100, 1);
  model.SetNowPlayGameInfo(won);
  model.SaveFinish(*won);
  // The call takes a difference, not a total: with 3 wins counted and `winsBefore` 10, it is given
  // 7. The count is read after SaveFinish, so whatever that call adds is allowed for.
  model.SetWinRewardData(winsBefore - model.GetWinRewarddata_Win_AllCount(), 0);
  PlayerConfiguration::Instance().WinGameCount.Set(winsBefore + 1);
  RecommendationAlgorithm::Instance().SetPuzzleInfo(std::move(next));
  SceneUtils::JumpScene(SceneUtils::WinScene);
  game.WaitForScene(SceneUtils::WinScene);
}

void WaitForWinCoins(TestGame& game) {
  game.WaitFor("CoinPanel/CancelButton");
  game.WaitUntil([&] { return game.IsInteractable("CoinPanel/CancelButton"); });
}

void ClaimWin(TestGame& game) {
  game.WaitForScene(SceneUtils::WinScene);
  // Either panel may be absent, so both buttons are tried on each check until the coin panel
  // shows.
  game.WaitUntil([&] {
    for (const char* button : {"EnoughPanel/CancelButton", "EvaluatePanel/Canel_Button"}) {
      if (game.CanTap(button) && game.IsInteractable(button)) game.Tap(button);
    }
    return game.IsShown("CoinPanel");
  });
  WaitForWinCoins(game);
  game.Tap("CoinPanel/CancelButton");
  WaitForWinPage(game);
}

void WaitForWinPage(TestGame& game) {
  game.WaitFor("TopBottomGroup/CloseButton");
  game.Wait(0.5s);
}

}  // namespace devava
