/*
 * Checks the win scene from the arrival of a solved puzzle to each way out of it: the chest, the
 * rating, the coin claim, the recommended pictures, and the panel that saves and shares the
 * picture. Tests either solve a puzzle or jump straight to the scene with a chosen setup, number
 * of earlier wins and list of recommendations. Buttons are hammered rather than tapped where a
 * second payment or a second exit could slip through, and the coin and tool ledger then shows what
 * was really paid. Ads can be withheld, delayed, closed early or watched, since a good part of the
 * payments depends on how an ad ends.
 */
#include <cstdlib>

#include "analytics/analytic_scene_data.h"
#include "app/scene_utils.h"
#include "config/coin_config.h"
#include "config/player_configuration.h"
#include "engine/core/clock.h"
#include "engine/render/image_codec.h"
#include "engine/scene/layout.h"
#include "engine/storage/files.h"
#include "engine/storage/folders.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/raw_image.h"
#include "home/banner/banner_control.h"
#include "home/banner/festival_events.h"
#include "home/banner/my_scroll_loop.h"
#include "i18n/mulit_language_manager_text.h"
#include "model/activity_data_manger.h"
#include "model/game_configuration.h"
#include "model/payment.h"
#include "platform/platform_config.h"
#include "rewards/win/one_step_finish_panel.h"
#include "services/ad_manager.h"
#include "tests/support/ad_steps.h"
#include "tests/support/board_steps.h"
#include "tests/support/home_steps.h"
#include "tests/support/journal_entries.h"
#include "tests/support/ledger_watch.h"
#include "tests/support/win_steps.h"

namespace devava {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::Ge;
using testing::IsEmpty;
using testing::Le;
using testing::SizeIs;
using testing::StartsWith;

GameConfiguration& Model() { return GameConfiguration::Instance(); }

class Win : public Scenario {
 protected:
  // Starts the ledger once the boot is over, so the starting coins leave no row in it. Tests that
  // prepare a balance or run several cases emplace it again for a fresh start.
  void Boot(int coins = 0) {
    BootToHome(game, coins);
    ledger.emplace(game);
  }

  /// No rewarded ad is cached until `LetAdsFillLate`, and then one takes 4 s to load.
  void WithholdAds() { game.platform["ads"]["rewarded"]["fill"] = false; }
  // Changes the configuration of the running game, whereas `WithholdAds` fills in settings for the
  // boot and is therefore called before `Boot`.
  static void LetAdsFillLate() { platform::PlatformConfig::Instance().rewarded = {.fill = true, .loadSeconds = 4}; }

  // The first catalogue picture that fits, passing over the one a default setup plays, so that a
  // win does not recommend its own picture. Throws when nothing fits, so callers get no null.
  static PuzzleInfoPtr Picture(const std::function<bool(const PuzzleInfo&)>& fits) {
    for (const PuzzleInfoPtr& picture : Model().everyPuzzleInfo) {
      if (picture->PuzzleSid != PuzzleSetup().Sid() && fits(*picture)) return picture;
    }
    throw std::runtime_error("the catalogue has no such picture");
  }
  // The index counts places in the home feed and has to lie within it; the entry is then looked up
  // in the catalogue by name.
  static PuzzleInfoPtr FeedPicture(int index) {
    return Model().GetOnePuzzleInfo(Model().showHomePuzzleInfos[index]->puzzleName);
  }
  static PuzzleInfoPtr Priced() { return FeedPicture(FirstLockedFeedPicture()); }

  // Empty until `Boot`, as there is no running game to watch before that.
  std::optional<LedgerWatch> ledger;
};

// Follows one ordinary win from the last piece to the home scene, and hammers each button on the
// way to show that it acts once.
TEST_F(Win, ASolvedPuzzleIsCelebratedPaidOnceAndLeftForHome) {
  Boot(200);
  StartPuzzle(game);
  SolvePuzzle(game);
  game.WaitForScene("C_3WinScene");
  game.Wait(1.2s);
  game.Shot("win-arrival");
  EXPECT_FALSE(SceneUtils::LastWinSceneData()->AllScreenImage_Win);
  game.Wait(2.1s);
  game.Shot("win-fragments");
  EXPECT_EQ(game.TextOf("Scrollbar/Count_Text"), "0/3");
  game.WaitUntil([&] { return game.TextOf("Scrollbar/Count_Text") == "1/3"; });
  game.Shot("win-bonus-progress");

  game.WaitFor("CoinPanel");
  // Early on purpose: the coin panel is on show but its button does not act yet, so the hammering
  // below must pay nothing.
  game.Wait(1.7s);
  Hammer(game, "CoinPanel/CancelButton");
  EXPECT_THAT(ledger->Coins(), IsEmpty()) << "the claim is not live yet";
  EXPECT_FALSE(game.IsInteractable("TopBottomGroup/CloseButton"));
  WaitForWinCoins(game);
  game.Shot("win-coins");
  EXPECT_EQ(game.TextOf("GetCoin"), "+ 10");
  Hammer(game, "CoinPanel/CancelButton");
  // Comes after the claim, when the ad button must no longer do anything; the ledger ends with the
  // single plain row.
  Hammer(game, "CoinPanel/ADButton");
  game.Wait(0.4s);
  game.Shot("win-coins-flying");
  game.Wait(1s);
  // The 200 coins of the boot and the 10 of the win.
  EXPECT_EQ(game.TextOf("AllCoinText"), "210");

  WaitForWinPage(game);
  game.Shot("win-page");
  Hammer(game, "TopBottomGroup/CloseButton");
  WaitForHome(game);
  EXPECT_THAT(ledger->Coins(), ElementsAre("10 Win_NoAD"));
  EXPECT_THAT(JournalEvents("game_win_close"), SizeIs(1));
  EXPECT_EQ(Model().GetWinRewarddata_Win_AllCount(), 1);
  EXPECT_FALSE(SceneUtils::LastWinSceneData()->Photo_Win);
}

// The ad is first closed early and then watched through. The first attempt must leave the panel
// usable, and the second pays the one amount.
TEST_F(Win, AnAdClosedEarlyPaysNothingAndAWatchedOneMultipliesAllBlocks) {
  game.PreferLocale("ar_EG");
  Boot();
  JumpToWin(game, {.size = PiecesCount::P_12X12, .rotation = true, .mode = GameMode::BLOKE});
  WaitForWinCoins(game);
  game.Tap("CoinPanel/ADButton");
  // Throughout these tests half a second stands for an ad closed early and 3.2 seconds for one
  // watched long enough to pay.
  CloseAdAfter(game, 0.5s);
  EXPECT_TRUE(game.IsShown("CoinPanel/ADNoticeImage"));
  EXPECT_TRUE(game.Get<ui::RawImage>("Panel_BGImage")->texture) << "the picture came by download";
  game.Shot("win-ad-failed");
  EXPECT_THAT(ledger->Coins(), IsEmpty());

  // Taken while the panel is up, so that the tap after the ad lands where the claim button was.
  const Vec2 claim = game.CentreOf("CoinPanel/CancelButton");
  Hammer(game, "CoinPanel/ADButton");
  CloseAdAfter(game, 3.2s);
  game.TapAt(claim);
  Hammer(game, "CoinPanel/ADButton");
  WaitForWinPage(game);
  EXPECT_THAT(ledger->Coins(), ElementsAre("360 Win_AD"));
}

TEST_F(Win, AfterAWatchedAdTheBalanceCountsUpWhileTheCoinsLand) {
  Boot(200);
  JumpToWin(game);
  WaitForWinCoins(game);
  game.Tap("CoinPanel/ADButton");
  WatchAd(game);
  // What the balance reads, frame by frame, while its panel shows it.
  std::vector<std::string> shown;
  // Reads the text once per frame and keeps it when it differs from the last one, so a balance
  // that stands still for several frames counts once.
  while (game.IsShown("CoinPanel/RightUp/Image/CoinImage/AllCoinText")) {
    const std::string count = game.TextOf("CoinPanel/RightUp/Image/CoinImage/AllCoinText");
    if (shown.empty() || shown.back() != count) shown.push_back(count);
    game.Step();
  }
  // Three different readings are the start, the end and at least one between them; a balance that
  // jumped would give two.
  ASSERT_GE(shown.size(), 3u) << "the balance did not count";
  EXPECT_EQ(shown.front(), "200");
  EXPECT_EQ(shown.back(), "230") << "the balance closed before it had counted the coins that flew to it";
  EXPECT_THAT(ledger->Coins(), ElementsAre("30 Win_AD"));
}

TEST_F(Win, ClaimingWhileAnAdLoadsCancelsItInEveryPanel) {
  WithholdAds();
  Boot();
  // Two wins came before this one, so it is the third, which fills the bar and opens a chest ahead
  // of the coin panel.
  JumpToWin(game, {}, 2);
  game.WaitFor("EnoughPanel/ADButton");
  Hammer(game, "EnoughPanel/ADButton");
  EXPECT_TRUE(game.IsShown("EnoughPanel/LoadingGroup"));
  // Drops the leading plus: "+60" becomes "60", as the ledger writes it.
  const std::string chestCoins = game.TextOf("RewardItem0/numb").substr(1);
  Hammer(game, "EnoughPanel/CancelButton");

  WaitForWinCoins(game);
  // From here an ad can arrive, so one showing up later would mean that the coin panel's wait was
  // not cancelled.
  LetAdsFillLate();
  Hammer(game, "CoinPanel/ADButton");
  EXPECT_TRUE(game.IsShown("CoinPanel/LoadingGroup"));
  Hammer(game, "CoinPanel/CancelButton");
  // The moment the ad is ready is when a surviving wait would show it; the second that follows
  // leaves time for that.
  game.WaitUntil(ADManager::HadCachedReward, 120s);
  game.Wait(1s);
  EXPECT_FALSE(game.IsShown("AdCard"));
  EXPECT_THAT(ledger->Coins(), ElementsAre(chestCoins + " WinBounsCoin", "10 Win_NoAD"));
  EXPECT_THAT(ledger->Tools(), ElementsAre("Tip 1 WinBouns"));
}

TEST_F(Win, AnAdThatNeverComesLeavesThePlainClaim) {
  WithholdAds();
  Boot();
  JumpToWin(game);
  WaitForWinCoins(game);
  game.Tap("CoinPanel/ADButton");
  game.WaitFor("CoinPanel/ADNoticeImage", 11s);
  // Once the panel gives up on the ad, the button can be used again and the plain claim still
  // pays.
  EXPECT_TRUE(game.IsInteractable("CoinPanel/ADButton"));
  game.Tap("CoinPanel/CancelButton");
  EXPECT_THAT(ledger->Coins(), ElementsAre("10 Win_NoAD"));
}

TEST_F(Win, AFullBoxIsCountedAtOnceAndOpensTheNextChestWhichAnAdDoubles) {
  Boot();
  // The second argument adds to the number of chests received. With one on record, this win opens
  // the second chest of the table.
  Model().SetWinRewardData(0, 1);
  JumpToWin(game, {}, 7);
  game.WaitFor("Reward_lihe");
  // The count has already gone from 1 to 2 while the box is being shown, before its contents are
  // claimed.
  EXPECT_EQ(Model().GetWinReward_Bonus_AllCount(), 2);
  game.WaitFor("EnoughPanel/ADButton");
  game.Wait(0.2s);
  game.Shot("win-chest-opening");
  game.Wait(1s);
  game.Shot("win-chest");
  // The amount varies within a range, so it is read off the panel and the later checks build on
  // it. `stoi` accepts the leading plus.
  const int coins = std::stoi(game.TextOf("RewardItem0/numb"));
  EXPECT_THAT(coins, AllOf(Ge(50), Le(80)));

  Hammer(game, "EnoughPanel/ADButton");
  CloseAdAfter(game, 3.2s);
  Hammer(game, "EnoughPanel/CancelButton");
  game.Wait(1.4s);
  // Doubled on the panel as well: a chest of 60 now reads "+120".
  EXPECT_EQ(game.TextOf("RewardItem0/numb"), fmt::format("+{}", 2 * coins));
  WaitForWinCoins(game);
  EXPECT_THAT(ledger->Coins(), ElementsAre(fmt::format("{} WinBounsCoin", 2 * coins)));
  EXPECT_THAT(ledger->Tools(), ElementsAre("Tip 2 WinBouns", "Preview 2 WinBouns"));
}

// Plays the chest and the coin panel under three fates of the ad. Whatever the mix of taps, each
// panel pays one time, with the ad's factor if it was watched.
TEST_F(Win, HammeringBothButtonsOfEachPaymentPaysItOnceHoweverTheAdEnds) {
  const struct {
    std::string ad;
    platform::PlatformConfig::Ad rewarded;
    /// How long the ad stays before it is closed; none when it never comes.
    std::optional<TestGame::Duration> shown;
    bool watched;
  } cases[] = {{"never filled", {.fill = false}, std::nullopt, false},
               {"filled late, closed early", {.fill = true, .loadSeconds = 4}, 0.5s, false},
               {"filled late, watched", {.fill = true, .loadSeconds = 4}, 3.2s, true}};
  WithholdAds();
  Boot();
  for (const auto& [ad, rewarded, shown, watched] : cases) {
    SCOPED_TRACE(ad);
    platform::PlatformConfig::Instance().rewarded = rewarded;
    // Each time the first chest of the table, with coins and a hint.
    Model().SetWinRewardData(0, -Model().GetWinReward_Bonus_AllCount());
    ledger.emplace(game);
    const auto hammer = [&](const std::string& panel, const std::string& notice) {
      // Both centres are read before the first tap, because an ad or the closing panel may hide
      // the buttons afterwards.
      const Vec2 adButton = game.CentreOf(panel + "/ADButton"), claim = game.CentreOf(panel + "/CancelButton");
      Hammer(game, panel + "/ADButton");
      if (shown) {
        // `CloseAdAfter` takes the ad through to its end; without an ad, the panel's notice marks
        // the end of the wait.
        CloseAdAfter(game, *shown);
      } else {
        game.WaitFor(notice, 11s);
      }
      // A cached ad would cover the panel at the first tap on its button, so the claim comes first.
      for (int round = 0; round < 3; ++round) {
        game.TapAt(claim);
        game.TapAt(adButton);
      }
      EXPECT_GE(Model().GetCoinData(), 0);
    };

    JumpToWin(game, {}, 2);
    // The button has to be both enabled and uncovered, or the first taps would be lost to the
    // opening animation.
    game.WaitUntil([&] { return game.CanTap("EnoughPanel/ADButton") && game.IsInteractable("EnoughPanel/ADButton"); });
    const int chest = std::stoi(game.TextOf("RewardItem0/numb"));
    hammer("EnoughPanel", "WinBonus/ADNoticeImage");
    WaitForWinCoins(game);
    hammer("CoinPanel", "CoinPanel/ADNoticeImage");
    WaitForWinPage(game);
    // Longer than the four seconds an ad takes to load, so one requested by the last taps would be
    // on show for the check below.
    game.Wait(5s);

    // An ad doubles the chest, coins and hint alike, but takes the win's coins from 10 to 30.
    const int factor = watched ? 2 : 1;
    EXPECT_THAT(ledger->Coins(),
                ElementsAre(fmt::format("{} WinBounsCoin", factor * chest), watched ? "30 Win_AD" : "10 Win_NoAD"));
    EXPECT_THAT(ledger->Tools(), ElementsAre(fmt::format("Tip {} WinBouns", factor)));
    EXPECT_FALSE(game.IsShown("AdCard"));
  }
}

// The star tapped last decides: five and then three reports "3" and opens a mail, five opens the
// store, and cancelling reports "-1" and opens nothing.
TEST_F(Win, TheSecondWinAsksForARatingAndClosesOnce) {
  const struct {
    std::vector<int> stars;
    std::string button, reported, opened;
  } cases[] = {{{5, 3}, "Send_Button", "3", "mailto:"},
               {{5}, "Send_Button", "5", "https://store."},
               {{}, "Canel_Button", "-1", ""}};
  Boot();
  for (const auto& [stars, button, reported, opened] : cases) {
    SCOPED_TRACE(reported);
    // The journal keeps growing over the cases, so each one compares with the counts before its
    // own win.
    const size_t reports = JournalEvents("game_win_comment_sub").size();
    const size_t urls = JournalNames("system", "open_url").size();
    JumpToWin(game, {}, 1);
    game.WaitUntilGone("CoinPanel");
    game.WaitFor("EvaluatePanel_BG");
    game.Wait(0.5s);
    for (const int star : stars) game.Tap(fmt::format("StarGroup/Star{}", star));
    if (!stars.empty()) EXPECT_THAT(game.SpriteOf("IconImage"), testing::EndsWith("face" + reported));
    game.Shot("win-rating" + reported);
    Hammer(game, "EvaluatePanel_BG/" + button);
    // Presses the button directly, which reaches it even if the closing panel no longer takes
    // taps; the report must still be sent once.
    game.Get<ui::Button>("EvaluatePanel_BG/" + button)->Press();
    EXPECT_FALSE(game.IsShown("CoinPanel"));
    WaitForWinCoins(game);

    ASSERT_THAT(JournalEvents("game_win_comment_sub"), SizeIs(reports + 1));
    EXPECT_EQ(JournalEvents("game_win_comment_sub").back(), R"({"value":")" + reported + R"("})");
    // The comparison adds one when a link is expected and zero for a cancelled rating.
    ASSERT_THAT(JournalNames("system", "open_url"), SizeIs(urls + !opened.empty()));
    if (!opened.empty()) EXPECT_THAT(JournalNames("system", "open_url").back(), StartsWith(opened));
  }
}

// Lays out four kinds of card on a tall German screen, then tries three exits at once.
TEST_F(Win, CardsShowTheirPicturesStatesAndTheFirstExitHolds) {
  game.options.screen = {1080, 2400};
  game.options.locale = "de_DE";
  Boot();
  const auto daily = [] { return Model().GetDailyPuzzleInfoByDate(2022, 6, 5); };
  // The daily picture may not be in the model yet right after the boot, so the lookup is repeated
  // until it answers.
  game.WaitUntil([&] { return daily() != nullptr; });
  const PuzzleInfoPtr saved = Picture([](const auto& one) { return Model().GetOneIsMysterious(one.PuzzleSid); });
  // The stored game holds an empty arrangement, and its card still reads "1%" below.
  StoreGame({.sid = saved->PuzzleSid}, std::vector<Arrangement>());
  const PuzzleInfoPtr priced = Priced();
  const PuzzleInfoPtr festive =
      Picture([](const auto& one) { return Model().GetOneIsActivity_AllActivity(one.PuzzleSid); });
  // Five pictures for four cards; the last one gets no card.
  JumpToWin(game, {}, 0, {saved, daily(), priced, festive, priced});
  ClaimWin(game);
  game.Shot("win-cards-german-tall");
  EXPECT_THAT(game.Texts("Node_1"), ElementsAre("1%"));
  EXPECT_TRUE(game.IsShown("Node_1/Image_Mysterious"));
  EXPECT_THAT(game.Texts("Node_2"), ElementsAre("05", "05", "JUNI", "JUNI"));
  EXPECT_THAT(game.Texts("Node_3"), ElementsAre(std::to_string(priced->BasePrice)));
  EXPECT_TRUE(game.IsShown("Node_4/Event"));

  // A high play count and no pause between ads make the exit bring up an ad, which leaves a gap in
  // which further exits could be taken.
  PlayerConfiguration::Instance().GamePlayCount.Set(10);
  ADManager::SetInterstitalCD(0);
  game.Step(2);
  game.Tap("Node_1");
  // These two run their handlers directly, past anything that covers the buttons. The saved
  // picture opening, with no close event in the journal, shows that the first tap held.
  game.Get<ui::Button>("Node_2/NextImage")->Press();
  game.Get<ui::Button>("TopBottomGroup/CloseButton")->Press();
  CloseAdAfter(game, 0.5s);
  game.WaitForScene("C_2JizsawGame_OVERALL");
  EXPECT_EQ(Model().chooseMapname, saved->PuzzleSid);
  EXPECT_EQ(AnalyticSceneData::Instance().TypeData, "continue");
  EXPECT_THAT(JournalEvents("game_win_close"), IsEmpty());
}

// Cards shrink as their number grows: 340 up to two, 280 for three and 208 for four, at which the
// number stops even with five pictures.
TEST_F(Win, TheNumberOfRecommendedPicturesSetsTheCardsAndTheirSize) {
  const struct {
    int pictures, cards;
    float side;
  } cases[] = {{0, 0, 340}, {1, 1, 340}, {2, 2, 340}, {3, 3, 280}, {5, 4, 208}};
  Boot();
  for (const auto& [pictures, cards, side] : cases) {
    SCOPED_TRACE(pictures);
    PuzzleInfoList next;
    for (int i = 0; i < pictures; ++i) next.push_back(FeedPicture(i));
    SceneUtils::JumpScene(SceneUtils::Home);
    WaitForHome(game);
    JumpToWin(game, {}, 0, next);
    const auto grid = game.Get<ui::GridLayout>("BottomGroup/Grid");
    EXPECT_EQ(grid->cellSize, Vec2(side, side));
    int shown = 0;
    // Adds one per active node. It asks for the node's own flag, so a hidden parent would not
    // change the count.
    for (const Handle<Object>& node : grid->object->Children()) shown += node->IsActiveSelf();
    EXPECT_EQ(shown, cards);
    EXPECT_EQ(game.Get("BottomGroup/Caption")->IsActiveSelf(), pictures > 0);
  }
}

TEST_F(Win, APricedCardIsBoughtOnceAndOpensItsStartDialogAtHome) {
  Boot(500);
  const PuzzleInfoPtr priced = Priced();
  // The empty first entry leaves card 1 without a picture, so the priced one has to be found on
  // card 2.
  JumpToWin(game, {}, 0, {nullptr, priced});
  ClaimWin(game);
  EXPECT_FALSE(game.IsShown("ButtonMask_1"));
  game.Tap("Node_2");
  game.Wait(0.5s);
  game.Shot("win-unlock");
  // The 500 coins of the boot and the 10 of the win.
  EXPECT_EQ(game.TextOf("Win_UnlockthePuzzlePanel/CoinCount"), "510");
  Hammer(game, "NoADButton");
  WaitForHome(game);
  game.WaitFor(Labelled(Localised(LanguageKey::Home_SelectionDifficulty_Start, "Start")));
  EXPECT_EQ(Model().chooseMapname, priced->PuzzleSid);
  // A further purchase answers `Owned` and takes no coins, as the single price row in the ledger
  // confirms.
  EXPECT_EQ(payment::BuyPuzzle(*priced, true), payment::Result::Owned);
  EXPECT_THAT(ledger->Coins(), ElementsAre("10 Win_NoAD", fmt::format("-{} NoADBuyPuzzle", priced->BasePrice)));
}

TEST_F(Win, TheAdPriceIsChargedAgainstTheBalanceThatIsLeftAfterTheAd) {
  Boot();
  const PuzzleInfoPtr priced = Priced();
  // `SetCoinData` adds to the balance. The win's 10 coins then make up exactly the ad price.
  Model().SetCoinData(priced->ADPrice - 10, "Test");
  JumpToWin(game, {}, 0, {priced});
  ClaimWin(game);
  ledger.emplace(game);
  game.Tap("Node_1");
  game.Wait(0.5s);
  game.Tap("UnlockthePuzzleBackGround/ADButton");
  // Takes one coin while the ad is on show. The balance is now one short, so the watched ad must
  // not unlock the picture.
  Model().SetCoinData(-1, "Test");
  CloseAdAfter(game, 3.2s);
  EXPECT_FALSE(Model().GetOneIsUnLock(priced->PuzzleSid));

  // With the coin back, a second watched ad buys it, and the hammering must not charge twice.
  Model().SetCoinData(1, "Test");
  Hammer(game, "UnlockthePuzzleBackGround/ADButton");
  CloseAdAfter(game, 3.2s);
  WaitForHome(game);
  EXPECT_THAT(ledger->Coins(), ElementsAre("-1 Test", "1 Test", fmt::format("-{} ADBuyPuzzle", priced->ADPrice)));
  EXPECT_EQ(Model().GetUnLockData().at(0).Cost, std::to_string(priced->ADPrice));
}

// Short of even the ad price, the ad button sends the player to free coins and plays no unlock ad; an ad there that
// covers the price closes the panel, and the dialog, still open, shows what the player holds now.
TEST_F(Win, ShortOfTheAdPriceFreeCoinsOpenAndTheDialogShowsTheirPayout) {
  Boot();
  const PuzzleInfoPtr priced = Priced();
  JumpToWin(game, {}, 0, {priced});
  ClaimWin(game);
  // Sets the balance to ten below the ad price whatever it was: with a price of 100 and 10 in
  // hand, 80 are added to make 90.
  Model().SetCoinData(priced->ADPrice - 10 - Model().GetCoinData(), "Test");
  const int reward = CoinConfig::Instance().GetEverySeeADThisReward(0);
  // The payout has to cover the missing ten, so that the check for a still locked picture means
  // something: the player could pay now but has not chosen to.
  ASSERT_GE(reward, 10);
  game.Tap("Node_1");
  game.Wait(0.5s);
  game.Tap("UnlockthePuzzleBackGround/ADButton");
  game.Wait(0.5s);
  EXPECT_TRUE(game.IsShown("Win_EarnFreeCoinsPanel"));
  EXPECT_FALSE(game.IsShown("AdCard"));

  game.Tap("Win_EarnFreeCoinsPanel/RewardButton");
  CloseAdAfter(game, 3.2s);
  game.WaitUntilGone("Win_EarnFreeCoinsPanel");
  EXPECT_TRUE(game.IsShown("Win_UnlockthePuzzlePanel"));
  EXPECT_EQ(game.TextOf("Win_UnlockthePuzzlePanel/CoinCount"), std::to_string(priced->ADPrice - 10 + reward));
  EXPECT_FALSE(Model().GetOneIsUnLock(priced->PuzzleSid));
}

// Two pictures of the Spring Festival's first stage are won; after the third, its priced one is the card that is left.
// Short of coins, the player earns them through the free-coins panel, which buys the picture, and starts it at once.
TEST_F(Win, AFestivalWinOffersItsPricedPictureWhichFreeCoinsBuyAndTheStartDialogOpens) {
  // A date within the festival, without which its banner would not stand first in the pager.
  game.options.now = DateTime(2022, 3, 12, 10, 0, 0);
  Boot();
  const CategorysPtr stage = ChunJiJieRi_2022_Data::Instance().Groups().front();
  const auto sid = [&](int index) { return stage->oneCategorys.at(index).PuzzleSid; };
  const PuzzleInfoPtr priced = Model().GetOnePuzzleInfo(sid(2));
  const int adCoins = CoinConfig::Instance().GetEverySeeADThisReward(0);
  StoreWin({.sid = sid(0)});
  StoreWin({.sid = sid(1)});
  Model().GetFinishPuzzleInfo();

  const std::string page = "Activity_ChunJiJieRi_2022_Selection";
  const std::string grid = page + "/Activity_ChunJiJieRi_Heng_One_Selection";
  const auto banners = game.Get<BannerControl>("GalleryScrollView/Content/Banner");
  // The banner's pages are built some time after the home scene appears, and the first of them is
  // needed next.
  game.WaitUntil([&] { return banners->Pager()->PageCount() > 0; });
  const Handle<Object> festivalCard = banners->Pager()->prefabs.at(0);
  ASSERT_TRUE(festivalCard->Get<FestivalBannerCard>()) << "the open festival's card stands first";
  game.Wait(1.5s);
  game.Tap(festivalCard);
  game.WaitFor(page);
  game.Wait(1s);
  game.Tap(page + "/ShowContent/Scroll View/PlayButton");
  game.WaitFor(grid);
  game.WaitUntil([&] { return Model().GetOnePuzzleInfo(sid(2))->thumbnail != nullptr; });
  game.Wait(1s);
  game.Shot("festival-priced-grid");
  // Cells are numbered from 0: cell 2 is the priced picture, and cell 3 is the free one played for
  // the third win.
  const auto cell = [&](int index) { return fmt::format("{}/ScrollView/Content/{}/EveryItem", grid, index); };
  EXPECT_EQ(game.TextOf(cell(2) + "/CoinCost/PuzzleCost"), std::to_string(priced->BasePrice));
  EXPECT_FALSE(game.IsShown(cell(3) + "/CoinCost"));
  game.Tap(cell(3));
  game.WaitFor("StartButton");
  game.Wait(0.6s);
  game.Tap("StartButton");
  WaitForPlay(game);
  SolvePuzzle(game);
  ClaimWin(game);
  const int balance = Model().GetCoinData();
  // The rest of the test needs a price that is out of reach now and within reach after one ad.
  // With a balance of 10 and 50 coins an ad, it would have to lie from 11 to 60.
  ASSERT_TRUE(balance < priced->BasePrice && priced->BasePrice <= balance + adCoins) << "one ad makes up the price";

  game.Shot("festival-priced-card");
  EXPECT_EQ(game.TextOf("Node_1/CoinCost/PuzzleCost"), std::to_string(priced->BasePrice));
  game.Tap("Node_1");
  game.WaitFor("Win_UnlockthePuzzlePanel");
  game.WaitUntil([&] { return priced->thumbnail != nullptr; });
  game.Wait(0.5s);
  game.Shot("festival-priced-unlock");
  // The plain price is too high as well, so this button leads to the free coins instead of buying.
  game.Tap("UnlockthePuzzleBackGround/NoADButton");
  game.WaitFor("Win_EarnFreeCoinsPanel/RewardButton");
  game.Wait(0.5s);
  game.Shot("festival-priced-free-coins");
  // Nothing is bought until the ad has paid; the purchase and the way home then follow without
  // another tap.
  EXPECT_FALSE(Model().GetOneIsUnLock(priced->PuzzleSid));
  game.Tap("Win_EarnFreeCoinsPanel/RewardButton");
  CloseAdAfter(game, 3.2s);
  WaitForHome(game);
  game.WaitFor("StartButton");
  game.Wait(0.6s);
  EXPECT_EQ(Model().chooseMapname, priced->PuzzleSid);
  EXPECT_EQ(Model().gameReferrer, GameReferrer::ACTIVITY);
  game.Tap("StartButton");
  WaitForPlay(game);
  EXPECT_EQ(Board()->GetNowPuzzleInfo(), priced);
  // The boot gave no coins, so the balance after the win is the win's payout. The three rows are
  // its coins, the ad's coins and the price.
  EXPECT_THAT(ledger->Coins(),
              ElementsAre(fmt::format("{} Win_NoAD", balance), fmt::format("{} EarnFreeCoins", adCoins),
                          fmt::format("-{} NoADBuyPuzzle", priced->BasePrice)));
}

TEST_F(Win, ABlockPaysItsOwnCoinsOnce) {
  game.allowedErrors = {"OneStepFinishPanel  ShowPanel"};
  WithholdAds();
  Boot();
  // The panel is tried without a board behind it, so the mode, the size and the rotation are set
  // by hand before it is shown.
  Model().gameMode = GameMode::BLOKE;
  Model().piecesCount = PiecesCount::P_10X10;
  Model().isRotation = false;
  const auto panel = Instantiate<OneStepFinishPanel>("Prefabs/Win/OneStepFinishPanel", InScene("Canvas"));
  int finished = 0;
  panel->ShowPanel(1, {panel, [&] { ++finished; }});
  game.Wait(0.5s);
  game.Shot("win-block-coins");
  // No ad can come yet, so the ad button merely starts a wait, which the plain claim ends with a
  // payout of 40.
  Hammer(game, "ADGetCoin");
  Hammer(game, "NoADGetCoin");
  game.WaitUntilGone(panel);

  LetAdsFillLate();
  game.WaitUntil(ADManager::HadCachedReward, 120s);
  panel->ShowPanel(0, {panel, [&] { ++finished; }});
  game.Wait(0.5s);
  game.Tap("ADGetCoin");
  CloseAdAfter(game, 3.2s);
  // The ad has paid its 80 by now, and the plain button must not add 40 to it.
  Hammer(game, "NoADGetCoin");
  game.Wait(2.5s);
  // One call for each of the two showings, however often the buttons were hit.
  EXPECT_EQ(finished, 2);
  EXPECT_THAT(ledger->Coins(), ElementsAre("40 Win_NoAD_OneStep", "80 Win_AD_OneStep"));

  panel->ShowPanel(2, nullptr);
  EXPECT_EQ(game.TextOf("NoADText"), "+ 0");
}

class WinExport : public Win {
 protected:
  // Sets the share group after the boot and before the win scene opens, then goes through the coin
  // claim to reach the share button. Settings such as permissions and locale have to be in place
  // before this call.
  void OpenPanel(const PuzzleSetup& setup) {
    Boot();
    PlayerConfiguration::Instance().Game_WinShare_Test.Set("B");
    JumpToWin(game, setup);
    ClaimWin(game);
    EXPECT_TRUE(game.IsShown("ReadPoint"));
    game.Tap("SaveAndShareButton");
    game.Wait(0.3s);
  }

  static std::vector<std::filesystem::path> Exports() {
    std::error_code absent;
    std::vector<std::filesystem::path> found;
    // With the error code passed in, a missing folder gives an empty range instead of an
    // exception, so no exports simply means an empty list.
    for (const auto& entry : std::filesystem::directory_iterator(Folders::Pictures() / "DevavaPuzzle", absent)) {
      found.push_back(entry.path());
    }
    // The names carry a time stamp, so sorting puts the older export first.
    std::ranges::sort(found);
    return found;
  }

  // Stands for a trip out of the game and back, which is when a refused save looks at the
  // permission again.
  void LeaveAndReturn() {
    game.SetFocus(false);
    game.SetFocus(true);
  }
};

TEST_F(WinExport, SaveAndShareWriteTheSameStampedPicture) {
  OpenPanel({.size = PiecesCount::P_20X20});
  game.Shot("win-share");
  // The preview shows the badge as the export stamps it, at its own size.
  const auto preview = game.Get<ui::Image>("ShowImage/FinishCount");
  // The badge is chosen by the number of pieces: 20 by 20 makes 400.
  EXPECT_EQ(preview->sprite.name, "UITexture/FinishCount/FinishCount_400");
  EXPECT_EQ(preview->object->Size(), preview->sprite.size);
  game.Tap("SaveButton");
  game.WaitFor(Labelled(Localised("SaveAndShare_Save_Successed", "Picture saved")));
  game.Tap("ShareButton");
  // Exports are named by the second, and the waits between save and share put them in different
  // seconds, so two files result.
  game.Wait(1.2s);

  const auto exports = Exports();
  ASSERT_THAT(exports, SizeIs(2));
  EXPECT_THAT(exports[0].filename().string(), testing::MatchesRegex(R"(DevavaSave20220615[0-9]{6}\.jpg)"));
  EXPECT_THAT(JournalNames("system", "share"), ElementsAre(exports[1].string()));
  // Saving and sharing must give byte for byte the same file.
  EXPECT_TRUE(files::Read(exports[0]) == files::Read(exports[1]));
  const Bitmap picture = DecodeImage(*files::Read(exports[0]));
  EXPECT_EQ(picture.Width(), 1024);
  EXPECT_EQ(picture.Height(), 1024);
  // The badge's white piece, and the watermark's golden one.
  const Pixel badge = picture.Get(85, 78), logo = picture.Get(618, 944);
  // The lowest of the three channels above 235 means near white; red far above blue, next, means
  // gold.
  EXPECT_GT(std::min({badge.r, badge.g, badge.b}), 235);
  EXPECT_GT(logo.r - logo.b, 170);
  EXPECT_EQ(game.Preference("KEY_GameWinShareRedPoint_1_3_8"), 0);
  if (const char* shots = std::getenv("DEVAVA_SHOTS")) {
    files::Write(std::filesystem::path(shots) / "win-export.jpg", *files::Read(exports[0]));
  }
}

TEST_F(WinExport, ASecondSaveDuringTheFirstOnesWaitReplacesItAndWritesAnotherFile) {
  OpenPanel({});
  // An export is named by the second it began in: the first begins late in a second, so the second falls in the next.
  game.WaitUntil([] { return Clock::Now().Ticks() % TimeSpan::kTicksPerSecond >= TimeSpan::kTicksPerSecond / 2; });
  game.Tap("SaveButton");
  // Long enough to reach the next second from any start in its later half: 12.5 becomes 13.1. The
  // two saves thus get different names.
  game.Wait(0.6s);
  game.Tap("SaveButton");
  game.Wait(0.9s);
  // One and a half seconds after the first tap its success would be due, had the second tap not
  // replaced it.
  EXPECT_THAT(JournalEvents("game_win_save_success"), IsEmpty()) << "the first save was cut short";
  game.WaitFor(Labelled(Localised("SaveAndShare_Save_Successed", "Picture saved")));
  game.Wait(1s);
  // Both saves write their file and are reported as begun, but the replaced one sends no success
  // event.
  EXPECT_THAT(Exports(), SizeIs(2));
  EXPECT_THAT(JournalEvents("game_win_save"), SizeIs(2));
  EXPECT_THAT(JournalEvents("game_win_save_success"), SizeIs(1));
  EXPECT_FALSE(game.IsShown("SaveShareIng_Panel"));
}

TEST_F(WinExport, OnlyAWatchedAdRemovesTheWatermark) {
  OpenPanel({});
  EXPECT_FALSE(game.IsShown("CancelShuiYin"));
  // The button is hidden in this setup, so the test switches it on to reach the dialog behind it.
  game.Get("ShuiYin")->Child("CancelShuiYin")->SetActive(true);
  // The second round can tap the button again because the ad closed early left the watermark in
  // place.
  for (const auto watched : {0.5s, 3.2s}) {
    game.Tap("CancelShuiYin");
    if (watched == 0.5s) game.Shot("win-remove-watermark");
    game.Tap("SureButton");
    CloseAdAfter(game, watched);
  }
  EXPECT_FALSE(game.IsShown("ShuiYin"));
  game.Tap("SaveButton");
  game.Step(2);
  // A spot near the golden mark. Without the watermark the picture shows through, and red no
  // longer stands far above blue.
  const Pixel sky = DecodeImage(*files::Read(Exports().at(0))).Get(688, 957);
  EXPECT_LT(sky.r - sky.b, 100);
}

// A refused save stays pending until the player comes back. It then fails with a message, is
// dropped because the panel was closed, or succeeds, depending on what happened in between.
TEST_F(WinExport, ARefusedSaveIsRetriedOnceOnReturnButNotAfterClosing) {
  game.allowedErrors = {"permission denied"};
  game.platform["permissions"]["granted"] = false;
  OpenPanel({});
  game.Tap("SaveButton");
  game.Wait(1s);
  EXPECT_THAT(game.Journal("system", "permission"), testing::Not(IsEmpty()));
  // No message yet: the outcome is told on the return.
  EXPECT_FALSE(game.IsShown("Toast"));
  LeaveAndReturn();
  game.WaitFor(Labelled(Localised("SaveAndShare_Save_PermissionDenied", "Permission Denied!")), 1s);

  game.Tap("SaveButton");
  game.Wait(1s);
  // Closing drops the pending save, so granting the permission after the panel is open again
  // writes no file.
  game.Tap("SharePanel/CloseButton");
  game.Wait(1s);
  game.Tap("SaveAndShareButton");
  platform::PlatformConfig::Instance().permissionsGranted = true;
  LeaveAndReturn();
  game.Wait(1s);
  EXPECT_THAT(Exports(), IsEmpty());

  platform::PlatformConfig::Instance().permissionsGranted = false;
  game.Tap("SaveButton");
  game.Wait(1s);
  // Granted while the save is still pending and the panel open, so the return completes it, with
  // one file as the result.
  platform::PlatformConfig::Instance().permissionsGranted = true;
  LeaveAndReturn();
  game.WaitFor(Labelled(Localised("SaveAndShare_Save_Successed", "Picture saved")), 2s);
  EXPECT_THAT(Exports(), SizeIs(1));
}

// The missing picture disables saving and sharing but does not hold back the coins.
TEST_F(WinExport, APictureThatTheCatalogueLacksIsStillPaidButCannotBeExported) {
  game.allowedErrors = {"is not in the catalogue"};
  game.options.locale = "ar_EG";
  OpenPanel({.sid = "unknown"});
  game.Shot("win-share-arabic-empty");
  EXPECT_FALSE(game.IsInteractable("SaveButton"));
  EXPECT_FALSE(game.IsInteractable("ShareButton"));
  EXPECT_THAT(ledger->Coins(), ElementsAre("10 Win_NoAD"));
}

}  // namespace
}  // namespace devava
