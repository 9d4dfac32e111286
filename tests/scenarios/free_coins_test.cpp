/*
 * Drives the free-coins panel through the real UI: a player watches ads for a daily list of
 * amounts, alone or to cover a purchase they are short of. The fixture boots to the home scene,
 * fixes the list and the balance, then starts a ledger watch, so the bookings checked afterwards
 * are the ones made by play. Tests tap buttons by path, close the ad after a chosen time, and
 * compare panel texts, model balance and ledger rows. Later tests cover the win scene, layout in
 * several locales, a wheel spin over an open panel, and rapid tapping under different ad
 * conditions.
 */
#include "config/coin_config.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "i18n/locale_forms.h"
#include "i18n/mulit_language_manager_text.h"
#include "model/game_configuration.h"
#include "model/payment.h"
#include "rewards/wheel/wheel.h"
#include "tests/support/ad_steps.h"
#include "tests/support/ad_weather.h"
#include "tests/support/home_steps.h"
#include "tests/support/journal_entries.h"
#include "tests/support/ledger_watch.h"
#include "tests/support/wheel_steps.h"
#include "tests/support/win_steps.h"

namespace devava {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

GameConfiguration& Model() { return GameConfiguration::Instance(); }

/// Texts as the panels show them in the language of the run.
std::string CoinsOffered(int coins) {
  // The expected text goes through the localisation lookup, so the comparisons hold in whatever
  // language the run uses.
  return LocalisedCount("EarnFreeCoin_Reward_Count", coins, "{0} Coin", "{0} Coins");
}
// Several tests wait for this label as the sign that a purchase went through and the picture can
// be started.
std::string StartLabel() { return Localised("Home_SelectionDifficulty_Start", "Start"); }

class FreeCoins : public Scenario {
 protected:
  /// At home with that many coins and a daily list of 50, 100 and 150.
  void Boot(int coins) {
    BootToHome(game);
    // Fixing the list here keeps the expected amounts independent of the shipped configuration. A
    // test that wants another list has to set it after Boot, or this line overwrites it.
    CoinConfig::Instance().mCoinData.EveryDatAd = {50, 100, 150};
    // SetCoinData adds its argument to the balance rather than replacing it, hence the
    // subtraction: Boot(200) with 30 coins in hand books 170.
    Model().SetCoinData(coins - Model().GetCoinData(), "Test");
    // Starts after the "Test" booking, so that the set-up does not show up among the ledger rows a
    // test compares.
    ledger.emplace(game);
  }

  void OpenFromHeader() {
    game.Tap("GalleryPanel/CoinButton");
    game.Wait(0.5s);
  }

  /// Opens the unlock dialog of the first priced picture of the feed.
  PuzzleInfoPtr OpenUnlock() {
    // The same index addresses the model's home list and the tapped feed picture, so both must be
    // in the same order for the returned picture to be the one whose dialog opens.
    const int index = FirstLockedFeedPicture();
    const PuzzleInfoPtr picture = Model().GetOnePuzzleInfo(Model().showHomePuzzleInfos[index]->puzzleName);
    TapFeedPicture(game, index);
    game.Wait(0.5s);
    return picture;
  }

  /// Opens the unlock dialog 50 coins short of its price and asks to buy it with coins.
  PuzzleInfoPtr BuyWhileShortBy50() {
    Boot(0);
    const PuzzleInfoPtr picture = OpenUnlock();
    // Boot left the balance at 0, so adding the price less 50 gives exactly that balance. The
    // first ad of the day pays 50 and closes the gap to the coin.
    Model().SetCoinData(picture->BasePrice - 50, "Test");
    // Replaces the watch begun in Boot, dropping the second "Test" booking from the rows.
    ledger.emplace(game);
    game.Tap("UnlockthePuzzlePanel/NoADButton");
    return picture;
  }

  // The amount comes first and the remaining count second. The object names suggest the reverse:
  // ResidueCount shows the coins, such as "50 Coins", and GetCoins shows the counter, such as
  // "(3/3)".
  std::vector<std::string> Offer() const {
    return {game.TextOf("EarnFreeCoinsPanel/ResidueCount"), game.TextOf("EarnFreeCoinsPanel/GetCoins")};
  }

  // Optional so that emplace can restart the watch whenever a test has finished changing the
  // balance by hand. It is empty until Boot has run.
  std::optional<LedgerWatch> ledger;
};

TEST_F(FreeCoins, EachAdOfTheDayPaysTheNextAmountUntilTheListEnds) {
  Boot(200);
  OpenFromHeader();
  game.Shot("free-coins");
  EXPECT_THAT(Offer(), ElementsAre(CoinsOffered(50), "(3/3)"));
  // Checks against literal text in English, since CoinsOffered uses the localisation itself and
  // could share a mistake with the panel.
  if (MulitLanguageManagerText::Instance().CurrentLanguage() == "English") {
    EXPECT_THAT(Offer(), ElementsAre("50 Coins", "(3/3)"));
  }
  EXPECT_EQ(game.TextOf("EarnFreeCoinsPanel/CoinCount"), "200");
  // Each pair is the offer expected after one more ad: 50 is paid and 100 is next, then 100 and
  // 150, then 150 and nothing. From 200 coins that ends at 500.
  for (const auto& [next, left] : {std::pair{100, "(2/3)"}, {150, "(1/3)"}, {0, "(0/3)"}}) {
    Hammer(game, "EarnFreeCoinsPanel/RewardButton");
    CloseAdAfter(game, 3.2s);
    // Hammering again right after the ad closes, while the payment is still being shown, must not
    // start another ad or pay twice.
    Hammer(game, "EarnFreeCoinsPanel/RewardButton");
    game.Wait(0.4s);
    if (std::string_view(left) == "(2/3)") game.Shot("free-coins-paying");
    game.Wait(2s);
    EXPECT_THAT(Offer(), ElementsAre(CoinsOffered(next), left));
  }
  EXPECT_FALSE(game.IsInteractable("EarnFreeCoinsPanel/RewardButton"));
  EXPECT_EQ(game.TextOf("EarnFreeCoinsPanel/CoinCount"), "500");
  EXPECT_EQ(game.TextOf("GalleryPanel/CoinCount"), "500");
  EXPECT_THAT(ledger->Coins(), ElementsAre("50 EarnFreeCoins", "100 EarnFreeCoins", "150 EarnFreeCoins"));
  EXPECT_THAT(game.Journal("firebase", "event", "daily_coin_success").size(), 3);

  game.Tap("EarnFreeCoinsPanel/ExitButton");
  game.WaitUntilGone("EarnFreeCoinsPanel");
  // On another day the list starts over at its first amount, with all three ads available again.
  game.SetClock({2022, 6, 16, 9, 0, 0});
  OpenFromHeader();
  EXPECT_THAT(Offer(), ElementsAre(CoinsOffered(50), "(3/3)"));
}

TEST_F(FreeCoins, TheButtonReadsTheDayAgainAndAFailedAdPaysNothing) {
  Boot(0);
  OpenFromHeader();
  // Another panel has used up the day meanwhile.
  while (Model().GetEveryDaySeeADData_Today_Residue() > 0) Model().SetEveryDaySeeADData();
  game.Tap("EarnFreeCoinsPanel/RewardButton");
  game.Wait(1s);
  EXPECT_FALSE(game.IsShown("AdCard"));
  EXPECT_THAT(Offer(), ElementsAre(CoinsOffered(0), "(0/3)"));
  EXPECT_FALSE(game.IsInteractable("EarnFreeCoinsPanel/RewardButton"));

  game.Tap("EarnFreeCoinsPanel/ExitButton");
  game.WaitUntilGone("EarnFreeCoinsPanel");
  game.SetClock({2022, 6, 16, 9, 0, 0});
  OpenFromHeader();
  EXPECT_THAT(Offer(), ElementsAre(CoinsOffered(50), "(3/3)"));
  game.Tap("EarnFreeCoinsPanel/RewardButton");
  // Closing after 1 second counts as a failed ad, whereas the tests that expect payment close
  // after 3.2 seconds.
  CloseAdAfter(game, 1s);
  EXPECT_TRUE(game.IsShown(
      Labelled(Localised(LanguageKey::EarnFreeCoin_Net_Fail_TryAgain, "Network fail, please try again."))));
  EXPECT_TRUE(game.IsInteractable("EarnFreeCoinsPanel/RewardButton"));
  EXPECT_THAT(ledger->Coins(), IsEmpty());
}

TEST_F(FreeCoins, AnUnlockShortOfCoinsIsBoughtOnceTheAdCoversIt) {
  const PuzzleInfoPtr picture = BuyWhileShortBy50();
  game.Wait(0.5s);
  EXPECT_TRUE(game.IsShown(
      Labelled(Localised(LanguageKey::EarnFreeCoin_NotEnoughCoins, "Sorry, you do not have enough coins."))));
  game.Shot("free-coins-short");
  Hammer(game, "EarnFreeCoinsPanel/RewardButton");
  CloseAdAfter(game, 3.2s);
  Hammer(game, "EarnFreeCoinsPanel/RewardButton");
  // The ad has made the balance equal to the price. Tapping the dialog's own button as well must
  // not book the purchase a second time, which the two ledger rows below confirm.
  Hammer(game, "UnlockthePuzzlePanel/NoADButton");
  game.WaitFor(Labelled(StartLabel()));
  EXPECT_EQ(Model().chooseMapname, picture->PuzzleSid);
  EXPECT_EQ(Model().GetCoinData(), 0);
  EXPECT_THAT(ledger->Coins(), ElementsAre("50 EarnFreeCoins", fmt::format("-{} NoADBuyPuzzle", picture->BasePrice)));
}

TEST_F(FreeCoins, ClosingDuringTheCountDropsTheRequestButNotTheBalance) {
  const PuzzleInfoPtr picture = BuyWhileShortBy50();
  game.Wait(0.5s);
  game.Tap("EarnFreeCoinsPanel/RewardButton");
  CloseAdAfter(game, 3.2s);
  // Leaves the panel after the ad has been paid but before the pending purchase is carried out.
  game.Tap("EarnFreeCoinsPanel/ExitButton");
  game.WaitUntilGone("EarnFreeCoinsPanel");
  // Gives a purchase that was wrongly kept alive time to happen, so that the checks below would
  // notice it.
  game.Wait(3s);
  EXPECT_FALSE(game.IsShown("EarnFreeCoinsPanel"));
  EXPECT_TRUE(game.IsShown("UnlockthePuzzlePanel"));
  // The balance was the price less 50 and the ad added 50, so both displays must read the full
  // price, unspent.
  EXPECT_EQ(game.TextOf("UnlockthePuzzlePanel/CoinCount"), std::to_string(picture->BasePrice));
  EXPECT_EQ(game.TextOf("GalleryPanel/CoinCount"), std::to_string(picture->BasePrice));
  EXPECT_THAT(ledger->Coins(), ElementsAre("50 EarnFreeCoins"));
  EXPECT_TRUE(game.IsInteractable("UnlockthePuzzlePanel/ADButton"));

  // The dialog's own buttons still buy, once.
  Hammer(game, "UnlockthePuzzlePanel/NoADButton");
  game.WaitFor(Labelled(StartLabel()));
  EXPECT_THAT(ledger->Coins(), ElementsAre("50 EarnFreeCoins", fmt::format("-{} NoADBuyPuzzle", picture->BasePrice)));
}

TEST_F(FreeCoins, StillShortAfterTheAdTheUnlockDialogIsBackInFront) {
  Boot(0);
  // Small amounts keep the player short: one ad pays 10, and the assertion on ADPrice below makes
  // sure that is not enough.
  CoinConfig::Instance().mCoinData.EveryDatAd = {10, 20};
  const PuzzleInfoPtr picture = OpenUnlock();
  ASSERT_GT(picture->ADPrice, 10);
  game.Tap("UnlockthePuzzlePanel/ADButton");
  game.Wait(0.5s);
  game.Tap("EarnFreeCoinsPanel/RewardButton");
  CloseAdAfter(game, 3.2s);
  // Nobody taps the exit button here; the panel has to close by itself once the ad has paid.
  game.WaitUntilGone("EarnFreeCoinsPanel");
  EXPECT_TRUE(game.IsInteractable("UnlockthePuzzlePanel/ADButton"));
  EXPECT_TRUE(game.IsInteractable("UnlockthePuzzlePanel/NoADButton"));
  EXPECT_EQ(game.TextOf("UnlockthePuzzlePanel/CoinCount"), "10");
  EXPECT_FALSE(Model().GetOneIsUnLock(picture->PuzzleSid));
}

TEST_F(FreeCoins, TheWinScenePanelTopsUpAndBuysTheNextPuzzle) {
  Boot(0);
  const PuzzleInfoPtr priced =
      Model().GetOnePuzzleInfo(Model().showHomePuzzleInfos[FirstLockedFeedPicture()]->puzzleName);
  JumpToWin(game, {}, 0, {priced});
  ClaimWin(game);
  // Subtracts the current balance because claiming the win may already have changed it. The result
  // is 40 short of the price, so the 50 from the ad leaves 10 after the purchase.
  Model().SetCoinData(priced->BasePrice - 40 - Model().GetCoinData(), "Test");
  ledger.emplace(game);
  game.Tap("Node_1");
  game.Wait(0.5s);
  game.Tap("UnlockthePuzzleBackGround/NoADButton");
  game.Wait(0.5s);
  game.Shot("win-free-coins");
  EXPECT_TRUE(game.IsShown("Win_EarnFreeCoinsPanel"));
  Hammer(game, "Win_EarnFreeCoinsPanel/RewardButton");
  CloseAdAfter(game, 3.2s);
  WaitForHome(game);
  EXPECT_THAT(ledger->Coins(), ElementsAre("50 EarnFreeCoins", fmt::format("-{} NoADBuyPuzzle", priced->BasePrice)));
  // Asking to buy the picture again must report it as owned, which shows that the unlock was
  // recorded and not merely charged.
  EXPECT_EQ(payment::BuyPuzzle(*priced, false), payment::Result::Owned);
}

TEST_F(FreeCoins, NoTextOverflowsInOtherLanguages) {
  for (const std::string locale : {"de_DE", "es_ES", "ar_EG"}) {
    // The locale is set before booting, and each pass quits the game at its end, so every language
    // starts from a fresh run.
    game.options.locale = locale;
    Boot(0);
    OpenUnlock();
    game.Tap("UnlockthePuzzlePanel/NoADButton");
    game.Wait(1.6s);
    game.Shot("free-coins-" + locale);
    for (const Handle<ui::Text>& text : game.All<ui::Text>()) EXPECT_FALSE(text->Overflows()) << text->GetText();
    game.Quit();
  }
}

Rect BoundsOf(const TestGame& game, const char* path) { return game.Get<Object>(path)->WorldBounds(); }

TEST_F(FreeCoins, TheBalanceLiesOnTheHeadersPillAndTheNoticeTakesTheCaptionsPlace) {
  for (const std::string locale : {"en_US", "es_ES", "ar_EG"}) {
    SCOPED_TRACE(locale);
    game.options.locale = locale;
    Boot(0);
    OpenUnlock();
    const Rect header = BoundsOf(game, "GalleryPanel/CoinRightUp/CoinBackGround");
    // The order matters: the unlock dialog is measured first, then its button opens the free-coins
    // panel on top, which the test on the first letter 'E' triggers.
    for (const char* balance : {"UnlockthePuzzlePanel/RightUp", "EarnFreeCoinsPanel/RightUp"}) {
      if (balance[0] == 'E') {
        game.Tap("UnlockthePuzzlePanel/NoADButton");
        game.Wait(0.5s);
      }
      const Rect pill = BoundsOf(game, balance);
      // Comparing both corners checks size as well as position, with half a unit of tolerance for
      // rounding.
      for (const auto& [own, under] : {std::pair{pill.min, header.min}, {pill.max, header.max}}) {
        EXPECT_NEAR(own.x, under.x, 0.5) << balance;
        EXPECT_NEAR(own.y, under.y, 0.5) << balance;
      }
    }
    // Short of coins, the panel opens with its notice, which stands over the caption while the caption makes way.
    ASSERT_TRUE(game.IsShown("EarnFreeCoinsPanel/ADNoticeImage"));
    const Rect notice = BoundsOf(game, "EarnFreeCoinsPanel/ADNoticeImage");
    const Rect card = BoundsOf(game, "EarnFreeCoinsBackGround");
    // An intersection equal to the notice itself means that the notice lies wholly inside the
    // card.
    EXPECT_EQ(notice.Intersection(card), notice);
    for (const char* part : {"EarnFreeCoinsPanel/Title", "EarnFreeCoinsPanel/CoinImage", "ResidueCount"}) {
      EXPECT_FALSE(notice.Overlaps(BoundsOf(game, part))) << part;
    }
    const Rect caption = BoundsOf(game, "EarnFreeCoinsPanel/Content");
    EXPECT_GE(notice.Intersection(caption).Height(), caption.Height() - 0.5f);
    // Reads the component afresh on every call, so the same lambda serves before and after the
    // notice goes: 0 while it shows, 1 once the caption is back.
    const auto captionAlpha = [&] { return game.Get<ui::CanvasGroup>("EarnFreeCoinsPanel/Content")->alpha; };
    EXPECT_EQ(captionAlpha(), 0);
    game.WaitUntilGone("EarnFreeCoinsPanel/ADNoticeImage");
    game.Wait(0.5s);
    EXPECT_EQ(captionAlpha(), 1);
    game.Quit();
  }
}

/// Spins until a prize pays coins, taking the chest that a spin may fill, and closes the wheel.
void SpinForCoins(TestGame& game) {
  const Handle<Wheel> wheel = OpenWheel(game);
  const int before = Model().GetCoinData();
  // Stops at the first change of balance and gives up after five spins. It does not report a run
  // without coins, so the caller has to check that something was paid.
  for (int spin = 0; spin < 5 && Model().GetCoinData() == before; ++spin) {
    SpinAndWait(game, wheel);
    game.Tap("Clamp");
    const auto settled = [&] { return WheelSettled(game); };
    game.WaitUntil(settled);
    if (game.IsShown("BoxspinePanel")) {
      game.WaitFor("BoxClamp");
      game.Tap("BoxClamp");
      game.WaitUntilGone("BoxspinePanel");
      // Taking the chest sets the wheel in motion again, so it must settle once more before the
      // next spin or the close button.
      game.WaitUntil(settled);
    }
  }
  game.Tap("Spin/close");
  game.WaitUntilGone("BigWheel");
}

// True puts the unlock dialog under the wheel, false the free-coins panel.
class BalanceUnderASpin : public FreeCoins, public testing::WithParamInterface<bool> {};

// A spin pays while a panel with its own balance stands under it: that balance keeps up.
TEST_P(BalanceUnderASpin, KeepsUpWithItsPrize) {
  const bool underUnlock = GetParam();
  const char* label = underUnlock ? "UnlockthePuzzlePanel/CoinCount" : "EarnFreeCoinsPanel/CoinCount";
  Boot(200);
  if (underUnlock) {
    OpenUnlock();
  } else {
    OpenFromHeader();
  }
  ASSERT_EQ(game.TextOf(label), "200");
  SpinForCoins(game);
  game.Step(2);
  // Without this check, five spins without coins would let the final comparison pass on an
  // unchanged 200.
  ASSERT_NE(Model().GetCoinData(), 200) << "nothing was paid";
  game.Shot(underUnlock ? "unlock-after-spin" : "free-coins-after-spin");
  EXPECT_TRUE(game.IsShown(label));
  EXPECT_EQ(game.TextOf(label), std::to_string(Model().GetCoinData()));
}

INSTANTIATE_TEST_SUITE_P(FreeCoins, BalanceUnderASpin, testing::Bool(),
                         [](const auto& info) { return info.param ? "UnlockDialog" : "FreeCoinsPanel"; });

class UnlockRapidTaps : public FreeCoins, public testing::WithParamInterface<AdWeather> {};

TEST_P(UnlockRapidTaps, BuyOnceAndNeverGoBelowZero) {
  GetParam().Apply(game);
  Boot(0);
  const PuzzleInfoPtr picture = OpenUnlock();
  // Short of both prices, by less than the first free ad.
  Model().SetCoinData(picture->ADPrice - 10, "Test");
  ledger.emplace(game);
  // Ends as soon as the scene changes or the start label appears. The bound of 1500 rounds ends
  // the runs in which no ad ever pays.
  for (int round = 0; round < 1500 && game.Scene() == "Home" && !game.IsShown(Labelled(StartLabel())); ++round) {
    if (GetParam().Answer(game)) continue;
    // All four taps fall between two steps of the game, and ADButton is listed twice so that it is
    // hit again before the game can react.
    for (const char* button : {"UnlockthePuzzlePanel/NoADButton", "UnlockthePuzzlePanel/ADButton",
                               "EarnFreeCoinsPanel/RewardButton", "UnlockthePuzzlePanel/ADButton"}) {
      if (game.IsShown(button)) game.TapAt(game.CentreOf(button));
    }
    // Closes the panel now and then, at rounds 89, 179 and so on, to mix abandoned requests into
    // the tapping.
    if (round % 90 == 89 && game.IsShown("EarnFreeCoinsPanel/ExitButton")) {
      game.TapAt(game.CentreOf("EarnFreeCoinsPanel/ExitButton"));
    }
    // Advances 1 to 5 frames in turn, so that taps land at varying moments of the animations.
    game.Step(round % 5 + 1);
    ASSERT_GE(Model().GetCoinData(), 0);
  }
  // Lets ads and payments still under way finish before the ledger is read.
  for (int frame = 0; frame < 900; ++frame) {
    if (!GetParam().Answer(game)) game.Step();
  }

  std::vector<std::string> free, paid;
  for (const std::string& row : ledger->Coins()) (row.ends_with(" EarnFreeCoins") ? free : paid).push_back(row);
  const std::vector<std::string> ladder = {"50 EarnFreeCoins", "100 EarnFreeCoins", "150 EarnFreeCoins"};
  // Must come before std::equal, which would read past the end of the ladder if more ads had paid
  // than it has steps. Together they require the payments to follow the list from its start, with
  // no step skipped or repeated.
  ASSERT_LE(free.size(), ladder.size());
  EXPECT_TRUE(std::equal(free.begin(), free.end(), ladder.begin()));
  // An ad that never fills or is closed early pays nothing, and the starting balance covers
  // neither price, so no booking of any kind may exist.
  if (!GetParam().fills || GetParam().closedEarly) {
    EXPECT_THAT(ledger->Coins(), IsEmpty());
    return;
  }
  // Bought once, either way, and started.
  ASSERT_EQ(paid.size(), 1);
  EXPECT_TRUE(paid[0] == fmt::format("-{} ADBuyPuzzle", picture->ADPrice) ||
              paid[0] == fmt::format("-{} NoADBuyPuzzle", picture->BasePrice))
      << paid[0];
  EXPECT_THAT(game.SqlColumn("DevavaGameCache.db", "SELECT Cost FROM UnLockData"), testing::SizeIs(1));
  EXPECT_EQ(Model().chooseMapname, picture->PuzzleSid);
}

INSTANTIATE_TEST_SUITE_P(FreeCoins, UnlockRapidTaps, kAdWeathers, [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace devava
