/*
 * Plays the prize wheel and the new-player coin gift by taps on their panels, then checks what
 * each step left in the cache database, the coin and tool ledger, and the analytics journal. Wheel
 * tests share one fixture: it boots to the home scene and opens the wheel, spins until a prize is
 * on show, and after the claim waits out the progress bar and collects a chest that opens. The
 * claim itself stays with the test, so that tests can interrupt, repeat or spoil it. Several tests
 * move the game's clock on by a day, because spins are counted per day while the progress towards
 * a chest carries over. The gift tests stand apart and need no wheel.
 */
#include "rewards/wheel/wheel.h"

#include "app/game_times.h"
#include "config/design_tables.h"
#include "engine/core/time.h"
#include "engine/ui/text.h"
#include "i18n/mulit_language_manager_text.h"
#include "model/game_configuration.h"
#include "rewards/coins/new_player_coins_panel.h"
#include "tests/support/ad_steps.h"
#include "tests/support/ad_weather.h"
#include "tests/support/home_steps.h"
#include "tests/support/journal_entries.h"
#include "tests/support/ledger_watch.h"
#include "tests/support/wheel_steps.h"

namespace devava {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// One free spin and four that cost an ad each: the day loop, the count texts and the totals after
// rapid taps rest on this split.
constexpr int kSpinsADay = 5;

class SpinWheel : public Scenario {
 protected:
  static GameConfiguration& Model() { return GameConfiguration::Instance(); }

  // Comes first in a wheel test, except for changes to `game.options`, `game.platform` or the ad
  // weather, which are made before the boot.
  void Begin() {
    BootToHome(game, 100);
    wheel = OpenWheel(game);
  }

  /// "free ad chests" of each spin-ledger row, the oldest first.
  std::vector<std::string> SpinRows() const {
    // A free spin's row starts with "1 0", an ad spin's with "0 1", and the second chest's row
    // reads "0 0 2". Ordering by rowid lets callers take `back()` as the newest row.
    return game.SqlColumn("DevavaGameCache.db",
                          "SELECT TurnFreeTodayCount || ' ' || TurnADFreeTodayCount || ' ' || BoxCount FROM TurnTable "
                          "ORDER BY rowid");
  }
  // Signed, so that two readings can be subtracted and a prize count added without unsigned
  // arithmetic.
  int WonPictures() const { return std::ssize(Model().GetRewardPuzzleData()); }

  /// Spins with the button on show, watching the ad for an ad spin, and waits for the prize. Answers its box.
  int Spin() {
    SpinAndWait(game, wheel);
    // The box comes from the shared wheel configuration, which holds the latest spin's result, so
    // callers keep this answer if they need it after another spin.
    return WheelConfigData::Instance().GetBoxModel()->BoxID;
  }

  /// After a claim: waits for the wheel to settle, and collects the chest if one opens.
  void AfterClaim() {
    const auto settled = [&] { return WheelSettled(game); };
    // Waiting for the settled wheel alone could miss the bar, and the checks below have to run
    // while it is on show.
    game.WaitUntil([&] { return settled() || game.IsShown("ScrollBarBG"); });
    if (game.IsShown("ScrollBarBG")) {
      // The growing bar holds the wheel still.
      EXPECT_FALSE(game.CanTap("spinbutton"));
      ShotOnce("wheel-bar-growing");
      game.WaitUntil([&] { return settled() || !game.IsShown("ScrollBarBG"); });
      // With the bar gone and the spin group still hidden, the wheel is about to open a chest
      // rather than return to spinning.
      if (!game.IsShown("BigWheel/Spin")) {
        game.Wait(1s);
        ShotOnce("wheel-chest-ready");
      }
      game.WaitUntil(settled);
    }
    if (!game.IsShown("BoxspinePanel")) return;
    game.WaitFor("BoxClamp");
    ShotOnce("wheel-chest");
    // Begun after the spin's prize was claimed, so the rows it reports are the chest's alone.
    const LedgerWatch chest(game);
    // A copy, so the expected number of rows stays that of this chest whatever the claim does to
    // the model.
    const std::vector<int> boxes = WheelConfigData::Instance().GetTreasureModel()->Boxid;
    // The two extra taps must not pay the chest again.
    for (int tap = 0; tap < 3; ++tap) game.TapAt(game.CentreOf("BoxClamp"));
    game.WaitUntilGone("BoxspinePanel");
    EXPECT_THAT(chest.Coins(), ElementsAre(testing::EndsWith(" TurbtableBounsCoin")));
    // One of the chest's boxes pays coins and the others pay tools: a chest of three boxes leaves
    // one coin row and two tool rows.
    EXPECT_EQ(chest.Tools().size(), boxes.size() - 1);
    for (const std::string& row : chest.Tools()) EXPECT_THAT(row, testing::EndsWith(" TurbtableBouns"));
    // The counter goes up before the comparison, so the first chest of a test expects "0 0 1".
    EXPECT_EQ(SpinRows().back(), fmt::format("0 0 {}", ++chests));
    game.WaitUntil(settled);
  }

  /// The first of each picture in a test, under the name of its case, if it has one: the cases are played side by
  /// side, and each writes its own file.
  void ShotOnce(const std::string& name) {
    // `insert` reports true for a new name only, which limits each picture to one per test. With
    // the case "on-show", "wheel-chest" is written as "wheel-chest-on-show".
    if (shotsTaken.insert(name).second) game.Shot(shotCase.empty() ? name : fmt::format("{}-{}", name, shotCase));
  }

  // The panel of the latest `OpenWheel`; a test that opens the wheel again assigns it anew, so
  // that `Spin` works on the current one.
  Handle<Wheel> wheel;
  // Chests collected through `AfterClaim` in this test; it has to match the running number in the
  // chest rows.
  int chests = 0;
  std::string shotCase;
  std::set<std::string> shotsTaken;
};

// Plays whole days until the eight boxes have all landed, ten days at most. A day is played to its
// end even if the last box comes early, which is what lets the chests be compared with the days.
TEST_F(SpinWheel, EveryPrizeLeavesExactlyItsRowsAndTheCountsRunDown) {
  Begin();
  game.Shot("wheel");
  std::set<int> landed;
  int days = 0;
  for (; landed.size() < 8 && days < 10; ++days) {
    for (int left = kSpinsADay; left > 0; --left) {
      // The free spin and the ad spins have separate buttons: "(5/5)" stands on the first, then
      // "(4/5)" down to "(1/5)" on the second.
      const char* button = left == kSpinsADay ? "spinbutton" : "adAgain";
      EXPECT_EQ(game.TextOf(fmt::format("{}/spin_TextParent/TextSpin/TextSpin_Count", button)),
                fmt::format("({}/{})", left, kSpinsADay));
      const LedgerWatch ledger(game);
      const size_t spinsBefore = SpinRows().size();
      const int picturesBefore = WonPictures();
      // The very first spin is started here to picture the turning disc. `Spin` below then joins
      // it, and the check for exactly one new row would fail if it started another.
      if (landed.empty()) {
        game.Tap("spinbutton");
        game.Wait(0.6s);
        game.Shot("wheel-spinning");
      }
      const int box = Spin();
      landed.insert(box);
      // Eight sectors of 45 degrees: box 3 rests at 135, and box 8 wraps round to 0.
      EXPECT_FLOAT_EQ(wheel->WheelTrans->Angle(), static_cast<float>(box % 8 * 45)) << "box " << box;
      EXPECT_EQ(SpinRows().size(), spinsBefore + 1);
      // Compares the free and the ad count and leaves out the third number of the row.
      EXPECT_EQ(SpinRows().back().substr(0, 3), left == kSpinsADay ? "1 0" : "0 1");
      if (landed.size() == 1) game.Shot("wheel-prize");

      const BoxItemModel& prize = *BoxItemModelMgr::Instance().GetModel(box);
      const ItemMode& item = *ItemModeMgr::Instance().GetModel(prize.itemID);
      // Read before the first tap, since the later taps have to hit the same spot even when the
      // button has gone.
      const Vec2 claim = game.CentreOf("Clamp");
      for (int tap = 0; tap < 3; ++tap) game.TapAt(claim);
      game.Wait(0.2s);
      // The kind of item decides where the payout shows: coins in the coin ledger, pictures in the
      // model's won list, and the rest as a tool row. Two hints, for example, leave "Tip 2
      // Turbtable".
      if (item.type == "coin") {
        EXPECT_THAT(ledger.Coins(), ElementsAre(fmt::format("{} TurbtableCoin", prize.itemcount))) << "box " << box;
        EXPECT_THAT(ledger.Tools(), IsEmpty());
      } else if (item.type == "puzzle") {
        EXPECT_THAT(ledger.Coins(), IsEmpty());
        EXPECT_EQ(WonPictures(), picturesBefore + prize.itemcount);
      } else {
        EXPECT_THAT(ledger.Coins(), IsEmpty());
        EXPECT_THAT(ledger.Tools(), ElementsAre(fmt::format("{} {} Turbtable", item.type == "hint" ? "Tip" : "Preview",
                                                            prize.itemcount)));
      }
      AfterClaim();
    }
    // After the last ad spin the wheel falls back to the free button, which is now dead and reads
    // "(0/5)".
    EXPECT_FALSE(game.IsInteractable("spinbutton"));
    EXPECT_TRUE(game.IsShown("NoSpinShow"));
    EXPECT_EQ(game.TextOf("spinbutton/spin_TextParent/TextSpin/TextSpin_Count"), fmt::format("(0/{})", kSpinsADay));
    if (days == 0) game.Shot("wheel-none-left");
    game.Tap("Spin/close");
    game.WaitUntilGone("BigWheel");
    // The next round expects "(5/5)" again, and the new date is what refills the count.
    game.SetClock(GameTimes::GetTime(GameTimes::NowText()).AddDays(1));
    wheel = OpenWheel(game);
  }
  // Every box that a wheel row names has come up, and paid.
  EXPECT_EQ(landed, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8}));
  // A chest for every five spins.
  EXPECT_EQ(chests, days);
  // Whole days of five spins leave no remainder, so the bar ends empty.
  EXPECT_EQ(game.TextOf("ScaleGroupDown/Scrollbar/Text"), "0/5");
}

// Covers two ways for an ad spin to fail, the wheel closed while the ad loads and the ad closed at
// once. Neither may add a row to the spin ledger.
TEST_F(SpinWheel, ClosingCancelsTheAdWaitAndAFailedAdSpendsNothing) {
  // Not ready before the first ad spin, and ready a little later.
  game.platform["ads"]["rewarded"]["load_seconds"] = 30;
  Begin();
  Spin();
  game.Tap("Clamp");
  game.WaitFor("adAgain");
  const size_t spins = SpinRows().size();

  game.Tap("adAgain");
  EXPECT_TRUE(game.IsShown("adAgain/LoadingGroup"));
  game.Tap("Spin/close");
  game.WaitUntilGone("BigWheel");
  // Gives a wait that outlived the panel time to bring up its ad, which the next check would see.
  game.Wait(10s);
  EXPECT_FALSE(game.IsShown("AdCard"));
  EXPECT_EQ(SpinRows().size(), spins);

  wheel = OpenWheel(game);
  EXPECT_TRUE(game.IsInteractable("adAgain"));
  EXPECT_FALSE(game.IsShown("adAgain/LoadingGroup"));
  game.Wait(5s);
  game.Tap("adAgain");
  // The ad that began loading with the first tap may still need a few seconds; the wheel waits up to 10 for it.
  game.WaitFor("AdCard/Close", 11s);
  // Closed as soon as it can be, so the ad does not count as watched and the wheel shows its
  // notice instead of spinning.
  game.Tap("AdCard/Close");
  game.WaitFor("BigWheel/ADNoticeImage");
  EXPECT_EQ(game.TextOf("BigWheel/ADNoticeImage"),
            Localised("TurnTable_NotNet_Retry_Content", "Network fail, please try again."));
  game.Shot("wheel-ad-failed");
  // The notice covers neither the chest at the end of the bar nor the button.
  const Rect notice = game.Get<Object>("BigWheel/ADNoticeImage")->WorldBounds();
  for (const char* part : {"BoxRewardButton/Chest", "adAgain", "Scrollbar"}) {
    EXPECT_FALSE(notice.Overlaps(game.Get<Object>(part)->WorldBounds())) << part;
  }
  EXPECT_TRUE(game.IsInteractable("adAgain"));
  EXPECT_EQ(SpinRows().size(), spins);
  EXPECT_EQ(wheel->State(), Wheelstate::max);
}

TEST_F(SpinWheel, AnOpeningDuringASpinNeitherRestartsItNorDropsThePrize) {
  Begin();
  const int before = wheel->SpinCount();
  game.Tap("spinbutton");
  game.Wait(0.5s);
  wheel = OpenWheel(game, "EveryDay_Auto");
  // `max` is the state of a disc at rest: a finished spin arrives at it, and a failed ad leaves
  // the wheel in it.
  game.WaitUntil([&] { return wheel->State() == Wheelstate::max; });
  // A restart on reopening would have counted a second spin.
  EXPECT_EQ(wheel->SpinCount(), before + 1);
  EXPECT_EQ(wheel->SpinCount(), Model().GetTurnTableLastData().NowTurnCount);

  // The prize is still unclaimed here, so the ledger has to catch its payout after yet another
  // opening.
  const LedgerWatch ledger(game);
  wheel = OpenWheel(game, "GalleryPanel_Btn");
  EXPECT_TRUE(game.IsShown("RewardShow/Clamp"));
  game.Tap("Clamp");
  game.WaitFor("adAgain");
  // The prize may be coins or a tool; the two lists together must hold one row.
  EXPECT_EQ(std::ssize(ledger.Coins()) + std::ssize(ledger.Tools()), 1);
}

/// When the wheel is opened again while its chest opens.
struct ChestMoment {
  const char* name;
  /// Ends the names of the case's shots.
  const char* shot;
  /// Once the chest is on show, or while it waits to open.
  bool onShow;
  /// Closed first: the gear stays pending and the chest opens again.
  bool closed;

  friend void PrintTo(const ChestMoment& moment, std::ostream* out) { *out << moment.name; }
};

class ChestReopened : public SpinWheel, public testing::WithParamInterface<ChestMoment> {};

// Brings the wheel to its first full bar, opens it again at the moment the case names, and checks
// that one chest results.
TEST_P(ChestReopened, TheChestOpensOnceAndPaysOnce) {
  const ChestMoment& moment = GetParam();
  shotCase = moment.shot;
  Begin();
  // Three spins fall on the first day and the fourth on the second. With the fifth below, the
  // second day has used two of its five, hence the "(3/5)" at the end.
  for (int spin = 1; spin <= 4; ++spin) {
    if (spin == 4) {
      // The chest fills on the next day, with spins still left.
      game.Tap("Spin/close");
      game.WaitUntilGone("BigWheel");
      game.SetClock(GameTimes::GetTime(GameTimes::NowText()).AddDays(1));
      wheel = OpenWheel(game);
    }
    Spin();
    game.Tap("Clamp");
    AfterClaim();
  }
  // Claimed without `AfterClaim`, which would collect the chest before the wheel could be opened
  // again.
  Spin();
  game.Tap("Clamp");
  // The fifth spin fills the first gear: the bar grows, and then the chest opens by itself.
  game.WaitFor("ScrollBarBG");
  game.WaitUntilGone("ScrollBarBG");
  if (moment.onShow) game.WaitFor("BoxClamp");
  if (moment.closed) {
    wheel->OnClickCloseFun(true, false);
    game.WaitUntilGone("BigWheel");
  }
  wheel = OpenWheel(game, "EveryDay_Auto");
  // Checked without waiting: a chest already on show has to stay there through the reopening.
  if (moment.onShow) EXPECT_TRUE(game.IsShown("BoxClamp"));
  game.WaitFor("BoxClamp");
  // Time for a second opening to come through; the journal must still hold a single claim event.
  game.Wait(4s);
  EXPECT_EQ(JournalEvents("spin_bonus_claim").size(), 1);
  // Begun after the claim event was sent, yet it sees the coins, because the payout comes with the
  // tap.
  const LedgerWatch ledger(game);
  game.Tap("BoxClamp");
  game.WaitUntilGone("BoxspinePanel");
  game.Wait(3s);
  EXPECT_EQ(SpinRows().back(), "0 0 1");
  EXPECT_THAT(ledger.Coins(), ElementsAre(testing::EndsWith(" TurbtableBounsCoin")));
  EXPECT_FALSE(game.IsShown("BoxspinePanel"));
  EXPECT_TRUE(game.IsShown("BigWheel/Spin"));
  EXPECT_TRUE(game.IsInteractable("adAgain"));
  EXPECT_EQ(game.TextOf("adAgain/ShowGroup/spin_TextParent/TextSpin/TextSpin_Count"), "(3/5)");
  EXPECT_EQ(game.TextOf("ScaleGroupDown/Scrollbar/Text"), "0/5");
}

INSTANTIATE_TEST_SUITE_P(SpinWheel, ChestReopened,
                         testing::Values(ChestMoment{"WhileItOpens", "while-it-opens", false, false},
                                         ChestMoment{"OnShow", "on-show", true, false},
                                         ChestMoment{"ClosedWhileItOpens", "closed-while-it-opens", false, true}),
                         [](const auto& info) { return info.param.name; });

TEST_F(SpinWheel, APictureThatIsNoLongerThereGoesBackToSpinning) {
  Begin();
  Spin();
  game.Tap("Clamp");
  game.WaitFor("adAgain");
  // The second row of the table lands on the pictures while two or more are still to be won.
  ASSERT_EQ(Spin(), 4);
  // A copy, because the loop below changes which pictures are unowned while it runs.
  const std::vector<std::string> left = Model().GetWheelRewardNoHaveCategorys().value();
  for (const std::string& sid : left) Model().SetRewardPuzzleData_Wheel(sid, "Test");
  const int pictures = WonPictures();
  const LedgerWatch ledger(game);
  game.Tap("Clamp");
  game.WaitFor("adAgain");
  // With nothing left to win, the claim adds no picture and pays no coins in its place.
  EXPECT_EQ(WonPictures(), pictures);
  EXPECT_THAT(ledger.Coins(), IsEmpty());
  // The spin stays spent: two of five are used.
  EXPECT_EQ(game.TextOf("adAgain/ShowGroup/spin_TextParent/TextSpin/TextSpin_Count"), "(3/5)");
}

class FewPicturesLeft : public SpinWheel, public testing::WithParamInterface<size_t> {};

TEST_P(FewPicturesLeft, LeaveThePriorityBoxUnforced) {
  const size_t left = GetParam();
  Begin();
  std::vector<std::string> unowned = Model().GetWheelRewardNoHaveCategorys().value();
  // Keeps the unsigned subtraction below from wrapping for either parameter. With six unowned
  // pictures and one to be left, five are awarded.
  ASSERT_GE(unowned.size(), 2);
  unowned.resize(unowned.size() - left);
  for (const std::string& sid : unowned) Model().SetRewardPuzzleData_Wheel(sid, "Test");
  Spin();
  game.Tap("Clamp");
  game.WaitFor("adAgain");
  // The second row lands on box 4 while two or more pictures are left, and on one of 2, 5 and 6 otherwise.
  EXPECT_THAT(Spin(), testing::AnyOf(2, 5, 6));
  // Both spins report "0" as their puzzle value, so the journal agrees that neither was steered to
  // a picture.
  EXPECT_THAT(JournalEvents("daily_spin_spin"), ElementsAre(R"({"puzzle":"0"})", R"({"puzzle":"0"})"));
}

INSTANTIATE_TEST_SUITE_P(SpinWheel, FewPicturesLeft, testing::Values(1, 0));

// At twenty times the speed one frame covers a large part of the turn. The disc must still come to
// rest, exactly on its box's angle.
TEST_F(SpinWheel, ALongFrameCannotStallTheDisc) {
  Begin();
  game.Tap("spinbutton");
  Time::SetScale(20);
  game.WaitUntil([&] { return wheel->State() == Wheelstate::max; }, 20s);
  Time::SetScale(1);
  const int box = WheelConfigData::Instance().GetBoxModel()->BoxID;
  EXPECT_FLOAT_EQ(wheel->WheelTrans->Angle(), static_cast<float>(box % 8 * 45));
}

// Boots the game once per language and quits it at the end of the round, so the next `Begin`
// starts afresh with the new locale.
TEST_F(SpinWheel, NoTextOverflowsInOtherLanguages) {
  game.options.screen = {1080, 2400};
  for (const std::string locale : {"de_DE", "es_ES", "ar_EG"}) {
    game.options.locale = locale;
    Begin();
    const auto look = [&](const std::string& name) {
      game.Shot(name + "-" + locale);
      for (const Handle<ui::Text>& text : game.All<ui::Text>()) EXPECT_FALSE(text->Overflows()) << text->GetText();
    };
    look("wheel");
    Spin();
    look("wheel-prize");
    game.Tap("Clamp");
    game.WaitFor("adAgain");
    look("wheel-ad");
    game.Tap("Spin/close");
    game.WaitUntilGone("BigWheel");
    for (const bool afterTutorial : {false, true}) {
      OpenGift(game, afterTutorial, true);
      look(afterTutorial ? "gift-tutorial" : "gift");
      game.Tap("RewardButton");
      game.WaitUntilGone("NewPlayerCoinsPanel");
    }
    game.Quit();
  }
}

class RapidTaps : public SpinWheel, public testing::WithParamInterface<AdWeather> {};

// Taps whatever is on show for 2500 rounds under one kind of ad weather, then compares the spins
// recorded with the prizes paid.
TEST_P(RapidTaps, NeverPayTwiceNorGoBelowZero) {
  const AdWeather& weather = GetParam();
  weather.Apply(game);
  Begin();
  const int coinsBefore = Model().GetCoinData();
  const int picturesBefore = WonPictures();
  const LedgerWatch ledger(game);
  for (int round = 0; round < 2500; ++round) {
    // A round in which the weather dealt with an ad makes no taps.
    if (weather.Answer(game)) continue;
    if (!game.IsShown("BigWheel")) wheel = OpenWheel(game);
    // The last three names come twice, so that a button revealed by an earlier tap can be hit in
    // the same round.
    for (const char* button : {"spinbutton", "adAgain", "Clamp", "BoxClamp", "adAgain", "Clamp", "BoxClamp"}) {
      if (game.IsShown(button)) game.TapAt(game.CentreOf(button));
    }
    if (round % 60 == 59 && game.IsShown("Spin/close")) game.TapAt(game.CentreOf("Spin/close"));
    // Steps one to five frames in turn, which shifts the taps against the animations.
    game.Step(round % 5 + 1);
    // Nothing here spends coins, so the balance may not fall below its start at any time.
    ASSERT_GE(Model().GetCoinData(), coinsBefore);
  }
  // Longer than the ten seconds the wheel waits for an ad, so a spin still pending comes to its
  // end before the count.
  game.Wait(12s);
  if (!game.IsShown("BigWheel")) wheel = OpenWheel(game);
  if (game.IsShown("Clamp")) game.Tap("Clamp");
  game.Wait(3s);

  // Counts one per won picture, coin prize and tool prize. The suffixes leave out chest payouts,
  // whose rows end in "TurbtableBounsCoin" and "TurbtableBouns".
  int prizes = WonPictures() - picturesBefore;
  for (const std::string& row : ledger.Coins()) prizes += row.ends_with(" TurbtableCoin");
  for (const std::string& row : ledger.Tools()) prizes += row.ends_with(" Turbtable");
  const std::vector<std::string> spins = SpinRows();
  // Chest rows begin with "0 0" and are no spins.
  const auto spun = std::ranges::count_if(spins, [](const std::string& row) { return !row.starts_with("0 0"); });
  // Only a watched ad gives a spin, and each spin pays once.
  EXPECT_EQ(spun, weather.fills && !weather.closedEarly ? kSpinsADay : 1);
  EXPECT_EQ(prizes, spun);
}

INSTANTIATE_TEST_SUITE_P(SpinWheel, RapidTaps, kAdWeathers, [](const auto& info) { return info.param.name; });

/// One way the gift is shown.
struct GiftCase {
  const char* name;
  /// The name of the case's shot.
  const char* shot;
  bool afterTutorial;
  bool newPlayer;
  int amount;
  // Expected journal entries as name and parameters, in the order in which the test asks for the
  // event names, which need not be the order they were sent in.
  std::vector<std::string> events;

  friend void PrintTo(const GiftCase& gift, std::ostream* out) { *out << gift.name; }
};

class NewPlayerGift : public Scenario, public testing::WithParamInterface<GiftCase> {};

TEST_P(NewPlayerGift, IsClaimedOnce) {
  const GiftCase& gift = GetParam();
  BootToHome(game, 0);
  // Removes the record of an earlier gift, so that this one can be paid.
  game.Sql("DevavaGameCache.db", "DELETE FROM OrderData WHERE DoWhat = 'NewPlayer'");
  const LedgerWatch ledger(game);
  int finished = 0;
  // The callback runs once per panel, whether or not it pays: `finished` is 1 after the claim and
  // 2 after the later, empty panel.
  OpenGift(game, gift.afterTutorial, gift.newPlayer, {Owner::Forever(), [&] { ++finished; }});
  EXPECT_EQ(game.TextOf("RewardText"), fmt::format("+ {}", gift.amount));
  game.Shot(gift.shot);
  for (int tap = 0; tap < 3; ++tap) game.TapAt(game.CentreOf("RewardButton"));
  game.Wait(0.9s);
  if (gift.newPlayer) game.Shot(fmt::format("{}-claim", gift.shot));
  game.WaitUntilGone("NewPlayerCoinsPanel");
  EXPECT_EQ(finished, 1);
  EXPECT_THAT(ledger.Coins(), ElementsAre(fmt::format("{} NewPlayer", gift.amount)));
  // The boot gave no coins, so the balance equals the gift.
  EXPECT_EQ(game.TextOf("GalleryPanel/CoinRightUp/CoinCount"), std::to_string(gift.amount));

  std::vector<std::string> sent;
  for (const char* event : {"first_coin_pv", "first_coin_claim", "guide_coin_claim"}) {
    for (const std::string& parameters : JournalEvents(event)) sent.push_back(fmt::format("{} {}", event, parameters));
  }
  EXPECT_EQ(sent, gift.events);

  // Once the gift is taken, a later panel only closes.
  OpenGift(game, gift.afterTutorial, gift.newPlayer, {Owner::Forever(), [&] { ++finished; }});
  game.Tap("RewardButton");
  game.WaitUntilGone("NewPlayerCoinsPanel");
  EXPECT_EQ(finished, 2);
  EXPECT_EQ(ledger.Coins().size(), 1);
}

// A new player gets 200 and an old one 100. After the tutorial the claim has its own event, and no
// "first_coin" event is sent.
INSTANTIATE_TEST_SUITE_P(
    NewPlayerGift, NewPlayerGift,
    testing::Values(
        GiftCase{"Plain", "gift", false, true, 200, {"first_coin_pv {}", R"(first_coin_claim {"amount":"200"})"}},
        GiftCase{"PlainOldPlayer",
                 "gift-old-player",
                 false,
                 false,
                 100,
                 {"first_coin_pv {}", R"(first_coin_claim {"amount":"100"})"}},
        GiftCase{"AfterTheTutorial", "gift-tutorial", true, true, 200, {"guide_coin_claim {}"}}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace devava
