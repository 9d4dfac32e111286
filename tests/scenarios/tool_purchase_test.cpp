#include "config/coin_config.h"
#include "model/game_configuration.h"
#include "services/analytic_scene_data.h"
#include "tests/support/board_steps.h"
#include "tests/support/journal_entries.h"
#include "tests/support/ledger_watch.h"

namespace devava {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Tool = GameConfiguration::Tool;

constexpr char kSuccess[] = R"({"result":"success"})";
constexpr char kFail[] = R"({"result":"fail"})";

class ToolPurchase : public Scenario {
 protected:
  static GameConfiguration& Model() { return GameConfiguration::Instance(); }

  /// In a game, with that many coins and no tools.
  void Begin(int coins) {
    StartPuzzle(game, {PiecesCount::P_4X4});
    Model().SetCoinData(coins - Model().GetCoinData(), "");
    for (const Tool tool : {Tool::Tip, Tool::Preview}) Model().SetTooldata(tool, -Model().GetToolData_Count(tool), "");
    ledger.emplace(game);
  }

  void Open(const char* toolButton = "tipButton") {
    game.Tap(toolButton);
    game.Wait(0.5s);
  }

  void WatchAd() {
    game.WaitFor("AdCard");
    game.Wait(3.2s);
    game.Tap("AdCard/Close");
  }

  void TapEverything() {
    for (int round = 0; round < 2; ++round) {
      for (const char* button : {"NoADBuy", "ADBuy", "RewardPanel/ExitButton"}) game.TapAt(game.CentreOf(button));
    }
  }

  std::optional<LedgerWatch> ledger;
};

TEST_F(ToolPurchase, CoinsBuyOnePackAtEachOpening) {
  Begin(400);
  Open();
  game.Shot("buy-hints");
  TapEverything();
  game.Wait(0.35s);
  game.Shot("buy-hints-flying");
  game.WaitUntilGone("RewardPanel");
  EXPECT_EQ(game.TextOf("tipText"), "3");

  Open("PreviewImageButton");
  game.Shot("buy-previews");
  EXPECT_EQ(game.TextOf("RewardPanel/CoinCount"), "310");
  TapEverything();
  game.WaitUntilGone("RewardPanel");
  EXPECT_FALSE(game.IsShown("ShowImagePanel"));
  EXPECT_THAT(ledger->Coins(), ElementsAre("-90 NoADBuyTip", "-60 NoADBuyPreview"));
  EXPECT_THAT(ledger->Tools(), ElementsAre("Tip 3 noADbuy", "Preview 3 noADbuy"));
  EXPECT_THAT(JournalEvents("game_hint_coin"), ElementsAre(kSuccess));
  EXPECT_THAT(JournalEvents("game_preview_coin"), ElementsAre(kSuccess));
}

TEST_F(ToolPurchase, OnlyAFinishedAdGivesTheLowerPrice) {
  Begin(120);
  Open();
  game.Tap("ADBuy");
  game.Tap("AdCard/Close");
  game.WaitFor("RewardPanel/ADNoticeImage");
  EXPECT_THAT(ledger->Coins(), IsEmpty());

  game.Tap("ADBuy");
  WatchAd();
  TapEverything();
  game.WaitUntilGone("RewardPanel");
  EXPECT_THAT(ledger->Coins(), ElementsAre("-30 ADBuyTip"));
  EXPECT_THAT(ledger->Tools(), ElementsAre("Tip 3 ADbuy"));
  EXPECT_THAT(JournalEvents("game_hint_ad"), ElementsAre(kFail, kSuccess));
}

TEST_F(ToolPurchase, AnAdThatNeverComesChargesNothing) {
  game.platform["ads"]["rewarded"]["fill"] = false;
  Begin(120);
  Open();
  game.Tap("ADBuy");
  game.WaitFor("RewardPanel/ADNoticeImage", 11s);
  game.Shot("buy-ad-failed");
  EXPECT_TRUE(game.IsInteractable("ADBuy"));
  EXPECT_THAT(ledger->Coins(), IsEmpty());
  EXPECT_THAT(ledger->Tools(), IsEmpty());
}

TEST_F(ToolPurchase, ClosingOrPayingCancelsALateAd) {
  game.platform["ads"]["rewarded"]["load_seconds"] = 9;
  Begin(400);
  for (const char* button : {"RewardPanel/ExitButton", "NoADBuy"}) {
    Open();
    game.Tap("ADBuy");
    ASSERT_TRUE(game.IsShown("ADBuy/LoadingGroup"));
    game.Tap(button);
    EXPECT_EQ(AnalyticSceneData::Instance().TypeData, "onresume");
    game.WaitUntilGone("RewardPanel");
  }
  game.Wait(10s);
  EXPECT_FALSE(game.IsShown("AdCard"));
  EXPECT_THAT(ledger->Coins(), ElementsAre("-90 NoADBuyTip"));
}

TEST_F(ToolPurchase, WithNoFreeCoinsLeftItOnlySaysSo) {
  Begin(50);
  while (Model().GetEveryDaySeeADData_Today_Residue() > 0) Model().SetEveryDaySeeADData();
  Open();
  game.Tap("NoADBuy");
  EXPECT_EQ(game.TextOf("RewardPanel/ADNoticeImage"), "Not enough coins");
  EXPECT_FALSE(game.IsInteractable("NoADBuy"));
  EXPECT_THAT(JournalEvents("game_hint_coin"), ElementsAre(kFail));
  game.Tap("RewardPanel/ExitButton");
  Open();
  EXPECT_TRUE(game.IsInteractable("NoADBuy"));
  EXPECT_THAT(ledger->Tools(), IsEmpty());
}

TEST_F(ToolPurchase, ASingleToolCanBeFreeForAnAd) {
  Begin(0);
  CoinData& prices = CoinConfig::Instance().mCoinData;
  prices.BuyTool_Preview_Count = 1;
  prices.BuyTool_Preview_ADCost = 0;
  Open("PreviewImageButton");
  EXPECT_FALSE(game.IsShown("ToolCount"));
  EXPECT_THAT(game.Texts("ADBuy"), ElementsAre("Free"));
  game.Tap("ADBuy");
  WatchAd();
  game.WaitUntilGone("RewardPanel");
  EXPECT_THAT(ledger->Coins(), ElementsAre("0 ADBuyPreview"));
  EXPECT_THAT(ledger->Tools(), ElementsAre("Preview 1 ADbuy"));
}

}  // namespace
}  // namespace devava
