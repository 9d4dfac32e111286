/*
 * Buys hint and preview packs in the shop panel, with coins alone or with an ad and fewer coins,
 * and checks the coin and tool rows that result. Begin sets an exact balance and then starts the
 * ledger watch, so the expected rows contain only what the test itself caused; it has to run
 * before anything reads the ledger. Single cases cover failed and late ads, too few coins, the
 * free coins panel and changed prices. The last test taps at random-looking moments under
 * different ad conditions and then matches every pack to its charge.
 */
#include <map>

#include "analytics/analytic_scene_data.h"
#include "config/coin_config.h"
#include "i18n/locale_forms.h"
#include "i18n/mulit_language_manager_text.h"
#include "model/game_configuration.h"
#include "rewards/coins/reward_panel.h"
#include "tests/support/ad_steps.h"
#include "tests/support/ad_weather.h"
#include "tests/support/board_steps.h"
#include "tests/support/journal_entries.h"
#include "tests/support/ledger_watch.h"

namespace devava {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Tool = GameConfiguration::Tool;

// Compared as exact text with the journal, so spacing and key order matter.
constexpr char kSuccess[] = R"({"result":"success"})";
constexpr char kFail[] = R"({"result":"fail"})";

class ToolPurchase : public Scenario {
 protected:
  static GameConfiguration& Model() { return GameConfiguration::Instance(); }

  /// In a game, with that many coins and no tools.
  void Begin(int coins) {
    StartPuzzle(game, {PiecesCount::P_4X4});
    // SetCoinData takes a change, not a total: from a balance of 100, Begin(400) passes 300. The
    // next line removes the tools in the same way, by adding the negative of their count.
    Model().SetCoinData(coins - Model().GetCoinData(), "");
    for (const Tool tool : {Tool::Tip, Tool::Preview}) Model().SetTooldata(tool, -Model().GetToolData_Count(tool), "");
    // Started last, so that the adjustments above do not show up as purchases.
    ledger.emplace(game);
  }

  void Open(const char* toolButton = "tipButton") {
    game.Tap(toolButton);
    game.Wait(0.5s);
  }

  // Taps every way out of the panel twice, by position. The coin button comes first, so it should
  // win and the later taps should do nothing.
  void TapEverything() {
    for (int round = 0; round < 2; ++round) {
      for (const char* button : {"NoADBuy", "ADBuy", "RewardPanel/ExitButton"}) game.TapAt(game.CentreOf(button));
    }
  }

  // Optional because it needs a game in progress, so Begin fills it in.
  std::optional<LedgerWatch> ledger;
};

TEST_F(ToolPurchase, CoinsBuyOnePackAtEachOpening) {
  Begin(400);
  Open();
  game.Shot("buy-hints");
  // The balance stands clear of the top bar's buttons and their badges.
  EXPECT_FALSE(game.Get<Object>("RewardPanel/CoinRightUp")
                   ->WorldBounds()
                   .Overlaps(game.Get<Object>("ButtonPanel")->WorldBounds()));
  TapEverything();
  game.Wait(0.35s);
  game.Shot("buy-hints-flying");
  game.WaitUntilGone("RewardPanel");
  EXPECT_EQ(game.TextOf("tipText"), "3");

  Open("PreviewImageButton");
  game.Shot("buy-previews");
  // 400 coins less 90 for the hints.
  EXPECT_EQ(game.TextOf("RewardPanel/CoinCount"), "310");
  TapEverything();
  game.WaitUntilGone("RewardPanel");
  // Buying previews must only add them, not open one.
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
  // Closing at once leaves the ad unfinished, so the panel shows its notice and no coins are
  // taken.
  game.Tap("AdCard/Close");
  game.WaitFor("RewardPanel/ADNoticeImage");
  EXPECT_THAT(ledger->Coins(), IsEmpty());

  game.Tap("ADBuy");
  WatchAd(game);
  // Of 120 coins, 30 go to the ad price and 90 remain, exactly the price of the coin pack. A
  // second purchase by these taps would therefore be affordable and would show in the ledger.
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
  // The failed ad must release the button, so the player can try again.
  EXPECT_TRUE(game.IsInteractable("ADBuy"));
  EXPECT_THAT(ledger->Coins(), IsEmpty());
  EXPECT_THAT(ledger->Tools(), IsEmpty());
}

TEST_F(ToolPurchase, ClosingOrPayingCancelsALateAd) {
  game.platform["ads"]["rewarded"]["load_seconds"] = 9;
  Begin(400);
  // Both ways out are tried while the ad is loading: leaving the panel, then paying the full
  // price.
  for (const char* button : {"RewardPanel/ExitButton", "NoADBuy"}) {
    Open();
    game.Tap("ADBuy");
    ASSERT_TRUE(game.IsShown("ADBuy/LoadingGroup"));
    game.Tap(button);
    EXPECT_EQ(AnalyticSceneData::Instance().TypeData, "onresume");
    game.WaitUntilGone("RewardPanel");
  }
  // Outlasts the nine seconds of loading, so either ad would have appeared by now had it not been
  // cancelled.
  game.Wait(10s);
  EXPECT_FALSE(game.IsShown("AdCard"));
  EXPECT_THAT(ledger->Coins(), ElementsAre("-90 NoADBuyTip"));
}

TEST_F(ToolPurchase, WithNoFreeCoinsLeftItOnlySaysSo) {
  // 50 coins are less than the 90 needed, and the loop below uses up the day's free coin ads, so
  // there is nothing to offer instead.
  Begin(50);
  while (Model().GetEveryDaySeeADData_Today_Residue() > 0) Model().SetEveryDaySeeADData();
  Open();
  game.Tap("NoADBuy");
  EXPECT_EQ(game.TextOf("RewardPanel/ADNoticeImage"),
            Localised(LanguageKey::Game_Rreward_NotEnough_Coins, "Not enough coins"));
  EXPECT_FALSE(game.IsInteractable("NoADBuy"));
  EXPECT_THAT(JournalEvents("game_hint_coin"), ElementsAre(kFail));
  game.Tap("RewardPanel/ExitButton");
  Open();
  // The button is disabled only until the panel is opened again.
  EXPECT_TRUE(game.IsInteractable("NoADBuy"));
  EXPECT_THAT(ledger->Tools(), IsEmpty());
}

TEST_F(ToolPurchase, ShortOfCoinsTheFreeCoinsPanelTopsUpAndTheShopSellsAfterIt) {
  Begin(50);
  // The first free ad pays 50, which brings the balance to 100: enough for the pack at 90, with 10
  // left over.
  CoinConfig::Instance().mCoinData.EveryDatAd = {50, 100};
  Open();
  game.Tap("NoADBuy");
  game.Wait(0.5s);
  game.Shot("buy-free-coins");
  game.Wait(3s);
  game.Shot("buy-free-coins-after");
  EXPECT_EQ(game.TextOf("EarnFreeCoinsPanel/ResidueCount"),
            LocalisedCount("EarnFreeCoin_Reward_Count", 50, "{0} Coin", "{0} Coins"));
  game.Tap("EarnFreeCoinsPanel/RewardButton");
  WatchAd(game);
  game.WaitUntilGone("EarnFreeCoinsPanel");
  EXPECT_EQ(game.TextOf("RewardPanel/CoinCount"), "100");
  EXPECT_TRUE(game.IsInteractable("ADBuy"));
  TapEverything();
  game.WaitUntilGone("RewardPanel");
  EXPECT_THAT(ledger->Coins(), ElementsAre("50 EarnFreeCoins", "-90 NoADBuyTip"));
  EXPECT_THAT(ledger->Tools(), ElementsAre("Tip 3 noADbuy"));
}

TEST_F(ToolPurchase, ASingleToolCanBeFreeForAnAd) {
  Begin(0);
  // A reference, so the changes below reach the configuration itself.
  CoinData& prices = CoinConfig::Instance().mCoinData;
  prices.BuyTool_Preview_Count = 1;
  prices.BuyTool_Preview_ADCost = 0;
  Open("PreviewImageButton");
  EXPECT_FALSE(game.IsShown("ToolCount"));
  EXPECT_THAT(game.Texts("ADBuy"), ElementsAre(Localised("Game_Rreward_Free", "Free")));
  game.Tap("ADBuy");
  WatchAd(game);
  game.WaitUntilGone("RewardPanel");
  // A price of zero still writes a coin row, so a free pack keeps its pair of entries.
  EXPECT_THAT(ledger->Coins(), ElementsAre("0 ADBuyPreview"));
  EXPECT_THAT(ledger->Tools(), ElementsAre("Preview 1 ADbuy"));
}

}  // namespace
}  // namespace devava

namespace devava {
namespace {

class ToolRapidTaps : public ToolPurchase, public testing::WithParamInterface<AdWeather> {};

TEST_P(ToolRapidTaps, NeverChargeTwiceNorGoBelowZero) {
  GetParam().Apply(game);
  // 40 coins cover either ad price (30 or 20) but neither coin price (90 or 60). Without a
  // finished ad, nothing can be bought at all.
  Begin(40);
  CoinConfig::Instance().mCoinData.EveryDatAd = {50, 100, 150};
  Open();
  // Taken while the panel is open, so that the loop can reopen it directly; odd rounds ask for
  // hints, even ones for previews.
  const Handle<RewardPanel> panel = game.Get<RewardPanel>("RewardPanel");
  for (int round = 0; round < 1500; ++round) {
    // A round in which the ad was answered does nothing else.
    if (GetParam().Answer(game)) continue;
    if (!game.IsShown("RewardPanel")) panel->ShowRewardPanel(round % 2 ? Game_ToolType::Tip : Game_ToolType::Preview);
    for (const char* button : {"NoADBuy", "ADBuy", "EarnFreeCoinsPanel/RewardButton", "NoADBuy", "ADBuy"}) {
      if (game.IsShown(button)) game.TapAt(game.CentreOf(button));
    }
    // First true at round 69, then every 70 rounds, so open panels are also closed now and then in
    // the middle of things.
    if (round % 70 == 69) {
      for (const char* exit : {"EarnFreeCoinsPanel/ExitButton", "RewardPanel/ExitButton"}) {
        if (game.IsShown(exit)) game.TapAt(game.CentreOf(exit));
      }
    }
    // Moves on by one to five frames in turn, so that taps fall at differing points of animations
    // and loading.
    game.Step(round % 5 + 1);
    ASSERT_GE(Model().GetCoinData(), 0);
  }
  // A late ad may still come, and is answered as the others.
  for (int frame = 0; frame < 900; ++frame) {
    if (!GetParam().Answer(game)) game.Step();
  }

  // Each pack is one tool row and one charge at the price of its way; each free ad pays the next amount of the day.
  const std::map<std::string, std::string> charges = {{"Tip 3 noADbuy", "-90 NoADBuyTip"},
                                                      {"Tip 3 ADbuy", "-30 ADBuyTip"},
                                                      {"Preview 3 noADbuy", "-60 NoADBuyPreview"},
                                                      {"Preview 3 ADbuy", "-20 ADBuyPreview"}};
  std::vector<std::string> expected, paid;
  // A tool row missing from the table makes at() throw, which fails the test.
  for (const std::string& row : ledger->Tools()) expected.push_back(charges.at(row));
  std::vector<std::string> free;
  for (const std::string& row : ledger->Coins()) (row.ends_with(" EarnFreeCoins") ? free : paid).push_back(row);
  // Compares in order, so each charge must match the pack at the same position, and neither may
  // lack its partner.
  EXPECT_EQ(paid, expected);
  const std::vector<std::string> ladder = {"50 EarnFreeCoins", "100 EarnFreeCoins", "150 EarnFreeCoins"};
  // Has to stop the test here: std::equal below takes its length from the first list and would
  // read past the end of a shorter ladder.
  ASSERT_LE(free.size(), ladder.size());
  EXPECT_TRUE(std::equal(free.begin(), free.end(), ladder.begin()));
  if (!GetParam().fills || GetParam().closedEarly) {
    EXPECT_THAT(ledger->Coins(), IsEmpty());
  } else {
    // Guards against a run in which nothing was bought, where the comparisons above would hold for
    // empty lists.
    EXPECT_THAT(free, testing::Not(IsEmpty()));
    EXPECT_THAT(paid, testing::Not(IsEmpty()));
  }
}

// Names each instance after its ad condition; GoogleTest needs these names to be unique and free
// of spaces.
INSTANTIATE_TEST_SUITE_P(ToolPurchase, ToolRapidTaps, kAdWeathers, [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace devava
