/*
 * Walks one new player from the privacy page past the tutorial and the coin gift, through a first
 * puzzle and its win, back to the home scene. It then checks that the reward on the coin panel is
 * what the ledger, the balance and the win count recorded.
 */
#include "model/game_configuration.h"
#include "tests/support/board_steps.h"
#include "tests/support/home_steps.h"
#include "tests/support/ledger_watch.h"
#include "tests/support/win_steps.h"

namespace devava {
namespace {

using testing::ElementsAre;

using FirstWin = Scenario;

// The whole way of a new player, by taps and drags alone.
TEST_F(FirstWin, ANewPlayerGoesFromTheFirstStartThroughAPuzzleAndItsWinBackHome) {
  game.Start();
  game.WaitFor("PrivacyScene/Accept");
  game.Tap("PrivacyScene/Accept");
  game.WaitForScene("Home");
  game.WaitFor("SkipButton");
  game.Tap("SkipButton");
  game.WaitFor("NewPlayerCoinsPanel/RewardButton");
  game.Tap("NewPlayerCoinsPanel/RewardButton");
  game.WaitUntil([] { return !FindInScene("NewPlayerCoinsPanel"); }, 10s);
  WaitForHome(game);
  // Ledger and balance are read after the gift has been paid, so the win's coins stand alone in
  // both.
  const LedgerWatch ledger(game);
  const int balance = GameConfiguration::Instance().GetCoinData();

  TapFeedPicture(game, FirstFreeFeedPicture());
  game.Wait(0.8s);
  game.Tap(Labelled("9"));
  game.Wait(0.5s);
  game.Tap("StartButton");
  WaitForPlay(game);
  SolvePuzzle(game);
  game.WaitForScene("C_3WinScene");
  game.WaitFor("CoinPanel/CancelButton");
  const std::string reward = game.TextOf("GetCoin");
  ClaimWin(game);
  game.Tap("TopBottomGroup/CloseButton");
  WaitForHome(game);

  // The amount follows the sign and a blank: "+ 10" gives the number 10 from position 2.
  ASSERT_EQ(reward.substr(0, 2), "+ ");
  EXPECT_THAT(ledger.Coins(), ElementsAre(reward.substr(2) + " Win_NoAD"));
  EXPECT_EQ(GameConfiguration::Instance().GetCoinData(), balance + std::stoi(reward.substr(2)));
  EXPECT_EQ(GameConfiguration::Instance().GetWinRewarddata_Win_AllCount(), 1);
}

}  // namespace
}  // namespace devava
