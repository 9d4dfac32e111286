/*
 * Checks the tab that lists the player's own pictures, split into a page for games in progress and
 * a page for finished ones. The tests store games and wins after the boot, open the tab, and read
 * back from the shown cells which picture each offers and in what order. Taps then follow a
 * picture into its game and back, while the journal tells which events were reported. OpenTab
 * comes before ShowCompleted, because a first visit opens the page in progress.
 */
#include "app/scene_utils.h"
#include "home/navigation/top_navigation.h"
#include "i18n/locale_forms.h"
#include "model/game_configuration.h"
#include "screen_kit/lists/ui_circular_scroll_view.h"
#include "screen_kit/picture_cell.h"
#include "tests/support/board_steps.h"
#include "tests/support/home_steps.h"
#include "tests/support/journal_entries.h"

namespace devava {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;

constexpr char kInProgress[] = "InProgresScrollView";
constexpr char kCompleted[] = "CompletedScrollView";
const Vec2 kMiddle{300, 1000};

GameConfiguration& Model() { return GameConfiguration::Instance(); }
// Uses at(), which throws when the feed has no such index, so asking for index 33 needs a feed of
// at least 34 pictures.
std::string FeedSid(int index) { return Model().showHomePuzzleInfos.at(index)->puzzleName; }

class MyPuzzles : public Scenario {
 protected:
  void OpenTab() {
    OpenHomeTab(game, HomeTabId::MyPuzzles);
    game.Wait(1s);
  }
  void ShowCompleted() {
    game.Tap("TopNavigationBar/Completed/Button");
    game.Wait(0.3s);
  }
  std::vector<Handle<Object>> Cells(const char* page) {
    return game.Get<UICircularScrollView>(page)->AllShowGameObject();
  }
  // Keeps the order of the cells, so the result shows the sorting of the page as well as its
  // contents.
  std::vector<std::string> Listed(const char* page) {
    std::vector<std::string> sids;
    for (const auto& cell : Cells(page)) sids.push_back(cell->Get<PictureCell>()->OfferedSid());
    return sids;
  }
};

TEST_F(MyPuzzles, WithoutPuzzlesBothPagesLeadToTheFeed) {
  game.options.locale = "de_DE";
  BootToHome(game);
  OpenTab();
  game.Shot("my-puzzles-empty-german");
  EXPECT_TRUE(game.IsShown("NoPuzzle"));
  game.Tap("AchievementButton");
  game.WaitFor(Labelled("Demnächst"));
  ShowCompleted();
  game.Tap("NoPuzzle/BackHome");
  EXPECT_TRUE(game.IsShown("GalleryPanel"));
}

TEST_F(MyPuzzles, EachPictureIsListedOnceTheLatestFirst) {
  BootToHome(game);
  game.WaitUntil([] { return Model().GetDailyPuzzleInfoByDate(2022, 6, 5) != nullptr; });
  const std::string daily = Model().GetDailyPuzzleInfoByDate(2022, 6, 5)->PuzzleSid;
  const std::string priced = FeedSid(FirstLockedFeedPicture());
  // The pauses set the saved times apart. In steps of a second: picture 20 is won at 0, 21 and the
  // priced one at 1, 20 again in another size and a game of the priced one at 2, the daily at 3.
  // So progress lists daily, priced, and completed lists 20, 21; the priced one is left out there,
  // as a game of it is under way.
  const auto later = [&] { game.Wait(1s); };
  StoreWin({.sid = FeedSid(20)});
  later();
  StoreWin({.sid = FeedSid(21)});
  StoreWin({.sid = priced});
  later();
  StoreWin({.size = PiecesCount::P_6X6, .sid = FeedSid(20)});
  StoreGame({.sid = priced}, "");
  later();
  StoreGame({.sid = daily}, "");

  OpenTab();
  game.Shot("my-puzzles-in-progress");
  EXPECT_FALSE(game.IsShown("NoPuzzle"));
  EXPECT_THAT(Listed(kInProgress), ElementsAre(daily, priced));
  EXPECT_THAT(game.Texts(Cells(kInProgress)[0]), ElementsAre("05", ShownDates::Active().ShortMonth(6), "1%"));
  EXPECT_THAT(game.Texts(Cells(kInProgress)[1]), ElementsAre("1%"));
  ShowCompleted();
  game.Shot("my-puzzles-completed");
  EXPECT_THAT(Listed(kCompleted), ElementsAre(FeedSid(20), FeedSid(21)));

  OpenHomeTab(game, HomeTabId::Cateories);
  // Leaving the tab must let go of the thumbnail, and coming back must still list the same
  // pictures.
  EXPECT_FALSE(Model().GetOnePuzzleInfo(daily)->thumbnail);
  OpenTab();
  EXPECT_THAT(Listed(kInProgress), ElementsAre(daily, priced));
  game.Tap(Cells(kInProgress)[0]->Child("EveryItem"));
  game.WaitFor("PlayPuzzlePanel/ContinueButton");
  EXPECT_THAT(JournalEvents("my_item_click"), ElementsAre(HasSubstr("progress")));
  EXPECT_EQ(SceneUtils::LastScenedata()->wentToHomePageScene, "InProgres");
}

TEST_F(MyPuzzles, BothPagesScrollByDragAndWheel) {
  game.options.locale = "ar_EG";
  game.options.screen = {1080, 2400};
  BootToHome(game);
  for (int i = 0; i < 14; ++i) {
    // Indices 0 to 13 are in play and 20 to 33 are won, so no picture is stored both ways and each
    // page lists 14, the last cell being named 13.
    StoreGame({.sid = FeedSid(i)}, "");
    StoreWin({.sid = FeedSid(20 + i)});
  }
  OpenTab();
  game.Shot("my-puzzles-arabic");
  // The order of the pages matters: the tab opens on the first, and the ShowCompleted at the end
  // of the body brings up the second for the next round.
  for (const char* page : {kInProgress, kCompleted}) {
    SCOPED_TRACE(page);
    const Handle<Object> content = game.Get(page)->Child("Content");
    game.Drag(kMiddle, kMiddle + Vec2(0, 200));
    EXPECT_NEAR(content->AnchoredPosition().y, 200, 30);
    game.Wheel(kMiddle, -40);
    game.Wait(1s);
    EXPECT_EQ(Cells(page).back()->Name(), "13");
    EXPECT_TRUE(game.CanTap(Cells(page).back()->Child("EveryItem")));
    ShowCompleted();
  }
}

TEST_F(MyPuzzles, APicturePlayedAgainReturnsToTheCompletedPage) {
  BootToHome(game);
  const std::string sid = FeedSid(0);
  StoreWin({.sid = sid});
  OpenTab();
  EXPECT_TRUE(game.IsShown("NoPuzzle"));
  ShowCompleted();
  game.Tap(Cells(kCompleted)[0]->Child("EveryItem"));
  game.Tap("SelectionPanel/StartButton");
  WaitForPlay(game);
  PlaceFromTray(game, 1);
  Board()->BackHome();
  WaitForHome(game);

  // The tab comes back on the page it was left from, now empty because its one picture has a game
  // under way and has moved to the other page.
  EXPECT_TRUE(game.IsShown(kCompleted));
  EXPECT_TRUE(game.IsShown("NoPuzzle"));
  game.Tap("TopNavigationBar/Inprogress/Button");
  EXPECT_THAT(Listed(kInProgress), ElementsAre(sid));
}

TEST_F(MyPuzzles, APictureThatTheCatalogueLacksIsAskedFor) {
  game.allowedErrors = {"ErrorData bad param"};
  BootToHome(game);
  game.Wait(2s);
  // Long past, and so in no month of the calendar.
  const std::string unlisted = "20150605";
  ASSERT_FALSE(Model().GetOnePuzzleInfo(unlisted));
  StoreGame({.sid = "nonesuch"}, "");
  game.Wait(1s);
  // Stored a second later, this picture is listed first: cell 0 is the dated one and cell 1 is
  // nonesuch. The two taps below leave one click in the journal.
  StoreGame({.sid = unlisted}, "");
  OpenTab();
  game.Shot("my-puzzles-unknown");

  game.Tap(Cells(kInProgress)[1]->Child("EveryItem"));
  game.Tap(Cells(kInProgress)[0]->Child("EveryItem"));
  game.WaitFor("PlayPuzzlePanel/ContinueButton");
  EXPECT_THAT(JournalEvents("my_item_click"), SizeIs(1));
}

TEST_F(MyPuzzles, ThePageBarReportsOnlyAChangeOfPage) {
  BootToHome(game);
  OpenTab();
  EXPECT_THAT(JournalEvents("main_my_pv"), SizeIs(1));
  EXPECT_THAT(JournalEvents("progress_pv"), SizeIs(1));
  for (int press = 0; press < 2; ++press) ShowCompleted();
  EXPECT_THAT(JournalEvents("complete_pv"), SizeIs(1));
  EXPECT_EQ(game.Get<TopNavigation_Mine>("TopNavigationBar")->mCurrentIndex, TopNavigation_Mine::INDEX_Completed);
  game.Tap("TopNavigationBar/Inprogress/Button");
  game.Wait(0.3s);
  EXPECT_THAT(JournalEvents("progress_pv"), SizeIs(2));
  EXPECT_THAT(JournalEvents("main_my_pv"), SizeIs(1));
}

TEST_F(MyPuzzles, AReturnToAPageThatTheTabLacksShowsTheTabAsItWas) {
  game.allowedErrors = {"no page for wentToHomeScene"};
  BootToHome(game);
  SceneUtils::SetFromJumpSceneData(FromJumpSceneData{.wentToHomeScene = "MyPuzzlesPanel", .wentToHomePageScene = "X"});
  // The jump leads from home to home, so the old panel's handle is kept: it turns empty when that
  // scene is gone, and before that WaitForHome could be met by the old screen.
  const Handle<Object> oldScene = game.Get("Panel");
  SceneUtils::JumpScene(SceneUtils::Home);
  game.WaitUntil([&] { return !oldScene; });
  WaitForHome(game);
  game.Wait(1s);
  EXPECT_TRUE(game.IsShown(kInProgress));
  EXPECT_TRUE(game.IsShown("NoPuzzle"));
  EXPECT_FALSE(game.IsShown("GalleryPanel"));
  EXPECT_THAT(game.SpriteOf("BottomNavigationBar/MyPuzzles/Icon"), testing::EndsWith("MyPuzzles_Select"));
}

TEST_F(MyPuzzles, TheBottomBarClosesTheSettings) {
  BootToHome(game);
  OpenTab();
  game.Tap("SettingButton");
  game.WaitFor("SettingPanel");
  // Leaving the tab with the settings open must close them, and the button must still open them
  // afresh.
  OpenHomeTab(game, HomeTabId::Gallery);
  OpenTab();
  EXPECT_FALSE(game.IsShown("SettingPanel"));
  game.Tap("SettingButton");
  game.WaitFor("SettingPanel");
}

}  // namespace
}  // namespace devava
