/*
 * Drives the home screen's picture feed and its unlock dialog as a player would, by drags, taps
 * and scene changes, and compares the result with the game's model, its store and the analytics
 * journal. The tests set options such as locale, clock or network first and boot afterwards, then
 * reach cells through ShowFeedPicture and TapFeedPicture. GameConfiguration is shared with the
 * running game, so a test can alter the feed or a price beneath it and reload the scene to see the
 * effect. The unlock tests go through OpenDialog, which picks the priced picture that their later
 * checks refer to.
 */
#include "app/scene_utils.h"
#include "engine/render/screen.h"
#include "home/feed/gallery_panel.h"
#include "home/home_panel_controler.h"
#include "i18n/language_key.h"
#include "i18n/mulit_language_manager_text.h"
#include "model/game_configuration.h"
#include "screen_kit/lists/ui_circular_scroll_view.h"
#include "screen_kit/picture_cell.h"
#include "tests/support/ad_steps.h"
#include "tests/support/direct_start.h"
#include "tests/support/home_steps.h"

namespace devava {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

constexpr std::string_view kStore = "DevavaGameCache.db";
constexpr Vec2 kOnTheList{540, 700};

GameConfiguration& Model() { return GameConfiguration::Instance(); }
// The index is a place in the current feed and is not checked, so it must lie within the list. The
// answer changes whenever the list is replaced, which is why tests keep an sid they need later.
std::string FeedSid(int index) { return Model().showHomePuzzleInfos[index]->puzzleName; }

class HomeFeed : public Scenario {
 protected:
  // The journal is not cleared between steps, so the sizes compared in the tests are running
  // totals: a second page view is expected as 2, not as 1.
  std::vector<Json> Events(std::string_view name) const { return game.Journal("firebase", "event", name); }
  // Despite the getter's name this is a distance, not a cell number: a drag of 600 moves it by
  // about 600.
  float Scrolled() const { return game.Get<GalleryPanel>("GalleryPanel")->GetFirstItemIndex(); }
  void ReenterHome() {
    // The handle is taken before the jump and goes empty when the old scene is destroyed. Without
    // that wait, WaitForHome could be satisfied by the scene that is on its way out.
    const Handle<Object> oldScene = InScene("Panel");
    SceneUtils::JumpScene(SceneUtils::Home);
    game.WaitUntil([&] { return !oldScene; });
    WaitForHome(game);
  }
};

TEST_F(HomeFeed, ScrollsByDragAndWheelToItsEndAndBackToTheTop) {
  BootToHome(game, 650);
  game.Wait(1.5s);
  game.Shot("home-feed");
  EXPECT_EQ(game.TextOf("GalleryPanel/CoinCount"), "650");
  EXPECT_FALSE(game.IsShown("ToTopButton/ShowContent"));
  // The puzzle's info is kept rather than its cell, because cells are reused while scrolling; its
  // thumbnail tells whether the picture is loaded.
  const PuzzleInfoPtr first = ShowFeedPicture(game, 0)->puzzleInfo;

  // The finger moves down while the list is already at its start, so the list has to settle back
  // at 0. The opposite drag then covers 1000 - 400 = 600.
  game.Drag({540, 1000}, {540, 400});
  game.Wait(1s);
  EXPECT_NEAR(Scrolled(), 0, 1);
  game.Drag({540, 400}, {540, 1000});
  EXPECT_NEAR(Scrolled(), 600, 30);
  game.Wheel(kOnTheList, -400);
  game.WaitFor(Labelled(Localised("Home_Gallery_MoreComingSoon", "More puzzles coming soon")));
  game.Wait(1.5s);
  game.Shot("home-feed-end");
  // Far from the top the first picture's thumbnail has been let go, and it must be back once the
  // button returns the list there. No drag or wheel turn may count as a tap on a picture.
  EXPECT_FALSE(first->thumbnail);
  EXPECT_THAT(Events("home_item_click"), IsEmpty());
  EXPECT_THAT(game.Journal("firebase", "property", "user_home_scroll"), testing::Not(IsEmpty()));

  game.Tap("ToTopButton/ShowContent");
  game.Wait(1.1s);
  EXPECT_NEAR(Scrolled(), 0, 1);
  EXPECT_TRUE(first->thumbnail);
}

TEST_F(HomeFeed, TheBarReportsOnlyAChangeOfTab) {
  BootToHome(game);
  // The gallery is already open after the boot, so choosing it again must leave the count at 1.
  // Leaving and returning below raises it to 2.
  OpenHomeTab(game, HomeTabId::Gallery);
  EXPECT_THAT(Events("main_home_pv"), SizeIs(1));
  const PuzzleInfoPtr first = ShowFeedPicture(game, 0)->puzzleInfo;
  EXPECT_TRUE(game.IsShown("Cateories/NewPoint"));

  OpenHomeTab(game, HomeTabId::MyPuzzles);
  EXPECT_FALSE(game.IsShown("GalleryPanel"));
  EXPECT_FALSE(first->thumbnail);
  EXPECT_THAT(game.SpriteOf("BottomNavigationBar/MyPuzzles/Icon"), testing::EndsWith("MyPuzzles_Select"));
  EXPECT_THAT(game.SpriteOf("BottomNavigationBar/Gallery/Icon"), testing::EndsWith("Gallery_NoSelect"));
  OpenHomeTab(game, HomeTabId::Gallery);
  EXPECT_THAT(Events("main_home_pv"), SizeIs(2));
  // The thumbnail was dropped with the tab and is loaded again on return, so it is waited for
  // rather than expected at once.
  game.WaitUntil([&] { return static_cast<bool>(first->thumbnail); });
}

TEST_F(HomeFeed, TheNextDayOpensWithNewPicturesAndCellsShowProgress) {
  BootToHome(game);
  const std::string formerFirst = FeedSid(0);
  game.Quit();
  game.options.now = DateTime(2022, 6, 16, 9, 0, 0);
  game.options.locale = "de_DE";
  game.options.screen = {1080, 2400};
  BootToHome(game, 0);
  // Ten new pictures are put in front, which moves the former index 0 to index 10.
  EXPECT_EQ(FeedSid(10), formerFirst);

  // Pictures 1 and 2 both get a stored game and 2 is also marked finished, so the cells show three
  // states: new at 0, a percentage at 1, a tick without text at 2. Picture 10, from the day
  // before, has lost its label.
  StoreGame({.sid = FeedSid(1)}, "");
  StoreGame({.sid = FeedSid(2)}, "");
  Model().SaveFinish(*Model().GetOneBuildingPuzzleInfo(FeedSid(2)));
  ReenterHome();
  game.Wait(1.5s);
  game.Shot("home-feed-pushed-german");
  EXPECT_THAT(game.Texts(ShowFeedPicture(game, 0)), Contains("NEU"));
  EXPECT_THAT(game.Texts(ShowFeedPicture(game, 1)), ElementsAre("1%"));
  EXPECT_THAT(game.Texts(ShowFeedPicture(game, 2)), IsEmpty());
  EXPECT_TRUE(game.IsShown(ShowFeedPicture(game, 2)->Child("EveryItem/BuildingImage/YesImage")));
  EXPECT_THAT(game.Texts(ShowFeedPicture(game, 10)), IsEmpty());
}

TEST_F(HomeFeed, ATapChoosesThePictureAndTheFeedComesBackWhereItWas) {
  game.allowedErrors = {"wentToHomeScene:Nowhere"};
  BootToHome(game);
  // Starting at 20 makes the list scroll, so that there is a place to come back to. Locked
  // pictures are passed over because a tap on one opens the unlock dialog instead of choosing it.
  int index = 20;
  while (IsLock(FeedSid(index))) ++index;
  const std::string sid = TapFeedPicture(game, index);
  const float place = Scrolled();
  EXPECT_EQ(Model().chooseMapname, sid);
  EXPECT_THAT(Events("game_select_pv"), SizeIs(1));

  ReenterHome();
  EXPECT_GT(place, 0);
  EXPECT_EQ(Scrolled(), place);
  EXPECT_THAT(Events("main_home_pv"), SizeIs(2));

  // The request to show the difficulty selection serves one entry. It adds a selection view but no
  // home view, and the flag is cleared afterwards.
  SceneUtils::LastScenedata()->ShowDifficultySelection = true;
  SceneUtils::LastScenedata()->doAimation = FromJumpSceneData::NoAnimation;
  ReenterHome();
  EXPECT_THAT(Events("main_home_pv"), SizeIs(2));
  EXPECT_THAT(Events("game_select_pv"), SizeIs(2));
  EXPECT_FALSE(SceneUtils::LastScenedata()->ShowDifficultySelection);

  // An unknown scene name and no data at all both lead to the gallery at its top. Each entry
  // reports one home view, which takes the total from 2 to 4.
  for (const std::optional<FromJumpSceneData>& nowhere :
       {std::optional(FromJumpSceneData{.wentToHomeScene = "Nowhere", .willShowvalue = 5}),
        std::optional<FromJumpSceneData>()}) {
    SceneUtils::SetFromJumpSceneData(nowhere);
    ReenterHome();
    game.Wait(1s);
    EXPECT_TRUE(game.IsShown("GalleryScrollView"));
    EXPECT_EQ(Scrolled(), 0);
    EXPECT_TRUE(game.CanTap(ShowFeedPicture(game, 0)->Child("EveryItem")));
  }
  EXPECT_THAT(Events("main_home_pv"), SizeIs(4));
}

// A player looks before tapping; so does the step that shows a picture, which a tap on a gliding list would miss.
TEST_F(HomeFeed, ThePictureIsHandedOverOnlyOnceTheFlungFeedRests) {
  BootToHome(game);
  game.Wait(1.5s);
  const auto list = game.Get<UICircularScrollView>("GalleryScrollView");
  // A swipe, unlike a slow drag, leaves the list gliding; the assertion makes sure that there is
  // motion to wait out.
  game.Swipe({540, 1500}, {540, 900});
  ASSERT_NE(list->ScrollRect()->velocity, Vec2(0));
  const auto cells = list->GetAllCell();
  // Entries may be empty handles, hence the check before the cell is used. The position found also
  // serves as the feed index below.
  const auto shown = std::ranges::find_if(
      cells, [&](const Handle<Object>& cell) { return cell && game.CanTap(cell->Child("EveryItem")); });
  ASSERT_NE(shown, cells.end());

  const Handle<Object> face = ShowFeedPicture(game, shown - cells.begin())->Child("EveryItem");
  EXPECT_EQ(list->ScrollRect()->velocity, Vec2(0));
  const Vec2 at = game.CentreOf(face);
  // Zero velocity alone could be a passing moment, so the picture must also keep its place over
  // five more steps.
  game.Step(5);
  EXPECT_EQ(game.CentreOf(face), at);
}

TEST_F(HomeFeed, APictureThatIsUnknownOrNotLoadedIgnoresTapsUntilItArrives) {
  game.allowedErrors = {"The network is off"};
  game.options.offline = true;
  game.options.locale = "ar_EG";
  BootToHome(game);
  // Emptying the cache after the boot keeps the pictures from coming off the disk. With the
  // network off, cell 1 then has no picture, while cell 0 gets a name that the model does not
  // know.
  game.Sql("ImageCache.db", "DELETE FROM ImageCache");
  Model().showHomePuzzleInfos[0] = std::make_shared<HomePuzzleInfo>(HomePuzzleInfo{"nonesuch"});
  ReenterHome();
  game.Wait(1.5s);
  game.Shot("home-feed-offline-arabic");
  for (const char* cell : {"GalleryScrollView/Content/0/EveryItem", "GalleryScrollView/Content/1/EveryItem"})
    game.Tap(cell);
  EXPECT_THAT(Events("home_item_click"), IsEmpty());
  EXPECT_EQ(Model().chooseMapname, "");

  game.SetNetwork(true);
  // The same cell that ignored the tap now accepts it, and the single event shows that the earlier
  // taps left nothing behind.
  EXPECT_EQ(TapFeedPicture(game, 1), FeedSid(1));
  EXPECT_THAT(Events("home_item_click"), SizeIs(1));
}

TEST_F(HomeFeed, AnEmptyFeedIsWaitedForAndShownWhenItComes) {
  BootToHome(game);
  game.Wait(2s);
  const HomePuzzleInfoList feed = std::exchange(Model().showHomePuzzleInfos, {});
  ReenterHome();
  // Two minutes of builds that doubled every five seconds would never end.
  game.Wait(120s);
  game.Shot("home-feed-empty");
  EXPECT_TRUE(game.IsShown("Gallary_NoNet/NoData"));
  // The list is handed back without entering the scene again, so the waiting panel has to notice
  // it by itself.
  Model().showHomePuzzleInfos = feed;
  ShowFeedPicture(game, 0);
  game.WaitUntilGone("Gallary_NoNet");
}

// On a phone whose status bar covers the top of the screen, the tabs begin below it; the first tap still reaches
// the feed's coins.
TEST_F(HomeFeed, TheTabsKeepClearOfAPhonesStatusBar) {
  constexpr float kBand = 96;
  game.platform["screen"]["unsafe"]["top"] = kBand;
  BootToHome(game);
  // Heights grow upwards, so a part clears the bar when its top edge is at most the screen's
  // height less 96.
  const auto below = [&](const char* part) {
    EXPECT_LE(game.Get(part)->WorldBounds().max.y, Screen::Height() - kBand) << part;
  };
  below("GalleryPanel/Title");
  below("GalleryPanel/CoinRightUp");
  ShowFeedPicture(game, 0);
  game.Shot("home-feed-status-bar");
  OpenHomeTab(game, HomeTabId::Daily);
  game.WaitFor("DailyPanel/Title");
  below("DailyPanel/Title");
}

// The index and picture stay unset until OpenDialog has run, so each test calls it first.
class HomeUnlock : public HomeFeed {
 protected:
  /// Opens the dialog of the first priced picture, with a balance of its coin price plus `spare`.
  void OpenDialog(int spare) {
    BootToHome(game);
    index = FirstLockedFeedPicture();
    picture = Model().GetOnePuzzleInfo(FeedSid(index));
    // The balance is set relative to the price: 500 leaves 500 after buying, 0 is just enough, and
    // -1 is one coin short.
    Model().SetCoinData(picture->BasePrice + spare, "Test");
    TapFeedPicture(game, index);
    game.Wait(0.5s);
  }
  // Spending is stored as a negative variation, so coins received do not appear here.
  TestGame::Rows Charges() const {
    return game.Sql(kStore, "SELECT Variation, DoWhat, Tag FROM OrderData WHERE Variation < 0");
  }
  void WatchAd(TestGame::Duration time) {
    // This method hides the free function of the same name, so the call has to name the namespace.
    devava::WatchAd(game, time);
    game.Wait(0.2s);
  }

  int index = 0;
  PuzzleInfoPtr picture;
};

TEST_F(HomeUnlock, CoinsBuyThePictureOnceAndItsGameIsOffered) {
  OpenDialog(500);
  game.Shot("home-unlock");
  EXPECT_THAT(Events("game_select_pv"), IsEmpty());
  const Vec2 pay = game.CentreOf("UnlockthePuzzlePanel/NoADButton");
  game.TapAt(pay);
  EXPECT_EQ(game.TextOf("GalleryPanel/CoinCount"), "500");
  EXPECT_THAT(Charges(),
              ElementsAre(ElementsAre(std::to_string(-picture->BasePrice), "NoADBuyPuzzle", picture->PuzzleSid)));
  EXPECT_EQ(Model().chooseMapname, picture->PuzzleSid);
  EXPECT_THAT(Events("home_item_click"), SizeIs(1));
  EXPECT_THAT(Events("game_select_pv"), SizeIs(1));

  // A second boot shows the cell without a price, so the purchase outlived the session.
  BootToHome(game);
  EXPECT_THAT(game.Texts(ShowFeedPicture(game, index)), IsEmpty());
}

TEST_F(HomeUnlock, OnlyAWatchedAdLowersThePriceAndARecycledCellStillStartsTheBoughtPicture) {
  OpenDialog(-1);
  // One coin short of the full price, the player can still pay the lower ad price. An ad left
  // after one second earns nothing: an error is shown and no coins are taken.
  game.Tap("UnlockthePuzzlePanel/ADButton");
  WatchAd(1s);
  EXPECT_TRUE(game.IsShown(Labelled(Localised("Unlock_Net_Fail_TryAgain", "Network error. Please try later."))));
  EXPECT_THAT(Charges(), IsEmpty());

  game.Tap("UnlockthePuzzlePanel/ADButton");
  // Scrolling far away during the ad gives the tapped cell to other pictures. The purchase must
  // still go to the picture that the dialog was opened for.
  game.Get<UICircularScrollView>("GalleryScrollView")->ShowItem(9000);
  WatchAd(3.5s);
  EXPECT_THAT(Charges(),
              ElementsAre(ElementsAre(std::to_string(-picture->ADPrice), "ADBuyPuzzle", picture->PuzzleSid)));
  EXPECT_THAT(game.SqlColumn(kStore, "SELECT Cost FROM UnLockData"), ElementsAre(std::to_string(picture->ADPrice)));
  EXPECT_EQ(Model().chooseMapname, picture->PuzzleSid);
}

TEST_F(HomeUnlock, WithoutCoinsOrAdsLeftNothingIsBought) {
  OpenDialog(-1);
  while (Model().GetEveryDaySeeADData_Today_Residue() > 0) Model().SetEveryDaySeeADData();
  // The balance is one coin short and the day's ads are used up, so the tap may only bring the
  // message.
  game.Tap("UnlockthePuzzlePanel/NoADButton");
  EXPECT_TRUE(game.IsShown(Labelled(Localised(LanguageKey::Unlock_NotEnough_Coins, "Not enough coins"))));
  game.Tap("UnlockthePuzzlePanel/ExitButton");
  game.WaitUntilGone("UnlockthePuzzlePanel");
  EXPECT_THAT(Charges(), IsEmpty());
  EXPECT_TRUE(IsLock(picture->PuzzleSid));
}

TEST_F(HomeUnlock, APriceBelowZeroUnlocksForNothingAndPaysNoCoins) {
  OpenDialog(0);
  const int balance = Model().GetCoinData();
  // The price changes after the dialog has opened, through the info shared with the model.
  // Subtracting -40 would add 40 coins; instead the balance stays and the stored cost is 0.
  picture->BasePrice = -40;
  game.Tap("UnlockthePuzzlePanel/NoADButton");
  EXPECT_EQ(Model().GetCoinData(), balance);
  EXPECT_THAT(game.Sql(kStore, "SELECT Variation FROM OrderData WHERE DoWhat = 'NoADBuyPuzzle' AND Variation > 0"),
              IsEmpty());
  EXPECT_THAT(game.SqlColumn(kStore, "SELECT Cost FROM UnLockData"), ElementsAre("0"));
  EXPECT_EQ(Model().chooseMapname, picture->PuzzleSid);
}

}  // namespace
}  // namespace devava
