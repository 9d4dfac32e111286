/*
 * Starts the game in Arabic or in English and compares where the parts of its screens stand, so
 * that one body of checks serves both languages. Boot sets the locale and goes to the home screen;
 * a test then opens a screen, lets its motion end and hands pairs of object paths to ExpectFirst,
 * or compares a centre with 540, the middle of a width of 1080. The expected side is the test
 * parameter itself, so a comparison that must come out true in Arabic must come out false in
 * English. Options have to be set before the start.
 */
#include "engine/ui/image.h"
#include "events/heng/heng_activity.h"
#include "framework/analysis/analysis_setting.h"
#include "game_screen/dialogs/select_diff.h"
#include "home/banner/my_scroll_loop.h"
#include "home/home_panel_controler.h"
#include "model/game_configuration.h"
#include "tests/support/board_steps.h"
#include "tests/support/home_steps.h"
#include "tests/support/wheel_steps.h"

namespace devava {
namespace {

/// In Arabic every screen reads from the right, in all its parts; in English the same screens stay as they were.
class MirroredScreens : public Scenario, public testing::WithParamInterface<bool> {
 protected:
  bool Arabic() const { return GetParam(); }
  void Boot() {
    game.options.locale = Arabic() ? "ar_EG" : "en_US";
    BootToHome(game);
  }
  float CentreOf(const std::string& path) { return game.Get(path)->WorldBounds().Centre().x; }
  /// Whether the first stands on the reading side of the second: on its right in Arabic.
  void ExpectFirst(const std::string& first, const std::string& second) {
    // The comparison must equal the language flag: with centres at 800 and 300 the first is
    // further right, which passes in Arabic and fails in English.
    EXPECT_EQ(CentreOf(first) > CentreOf(second), Arabic()) << first << " before " << second;
  }
  std::string Shot(std::string_view name) { return fmt::format("{}-{}", name, Arabic() ? "arabic" : "english"); }
};

TEST_P(MirroredScreens, TheTabBarTheFeedAndTheInProgressStripReadTheLanguagesWay) {
  Boot();
  ExpectFirst("BottomNavigationBar/Gallery", "BottomNavigationBar/Daily");
  ExpectFirst("BottomNavigationBar/Cateories", "BottomNavigationBar/MyPuzzles");
  ShowFeedPicture(game, 1);
  ExpectFirst("GalleryScrollView/Content/0/EveryItem", "GalleryScrollView/Content/1/EveryItem");
  // The two columns themselves stay where they are, centred.
  const Rect first = game.Get("GalleryScrollView/Content/0/EveryItem")->WorldBounds();
  const Rect second = game.Get("GalleryScrollView/Content/1/EveryItem")->WorldBounds();
  // The left edge of the pair and its right edge add up to twice its middle, so 1080 means centred
  // on 540: columns from 40 to 1040 would do. Taking min and max over both columns makes the sum
  // the same whichever of them stands on the left.
  EXPECT_NEAR(std::min(first.min.x, second.min.x) + std::max(first.max.x, second.max.x), 1080, 1);

  OpenHomeTab(game, HomeTabId::MyPuzzles);
  game.Wait(0.5s);
  game.Shot(Shot("my-puzzles-strip"));
  ExpectFirst("TopNavigationBar/Inprogress", "TopNavigationBar/Completed");
  EXPECT_NEAR(CentreOf("MyPuzzlesPanel/MoveLine"), CentreOf("TopNavigationBar/Inprogress"), 1);
  game.Tap("TopNavigationBar/Completed/Button");
  game.Wait(0.5s);
  EXPECT_NEAR(CentreOf("MyPuzzlesPanel/MoveLine"), CentreOf("TopNavigationBar/Completed"), 1);
}

TEST_P(MirroredScreens, APanelsBalanceStandsOnTheSideOfTheHeadersOwn) {
  Boot();
  game.Tap("GalleryPanel/CoinButton");
  game.WaitFor("EarnFreeCoinsPanel");
  game.Wait(0.5s);
  game.Shot(Shot("free-coins"));
  EXPECT_EQ(CentreOf("EarnFreeCoinsPanel/RightUp") < 540, Arabic());
  EXPECT_EQ(CentreOf("GalleryPanel/CoinRightUp") < 540, Arabic());
  ExpectFirst("RewardButton/ShowGroup/Icon", "RewardButton/ShowGroup/Label");
}

TEST_P(MirroredScreens, InAGameTheFreeCoinsBalanceLiesOnTheToolShopsOwn) {
  Boot();
  StartPuzzle(game, {PiecesCount::P_4X4});
  // No coins and no hints, so that a tap on the hint opens its shop, and the shop the free coins.
  GameConfiguration& model = GameConfiguration::Instance();
  // Both setters take a change and not a total, so handing over the negated stock, say -120 for
  // 120 coins, leaves nothing.
  model.SetCoinData(-model.GetCoinData(), "");
  model.SetTooldata(GameConfiguration::Tool::Tip, -model.GetToolData_Count(GameConfiguration::Tool::Tip), "");
  game.Tap("tipButton");
  game.Wait(0.5s);
  game.Tap("NoADBuy");
  game.WaitFor("EarnFreeCoinsPanel");
  game.Wait(0.5s);
  // Whole rectangles are compared, so the panel's balance must have the size as well as the place
  // of the shop's own.
  EXPECT_EQ(game.Get("EarnFreeCoinsPanel/RightUp")->WorldBounds(), game.Get("RewardPanel/CoinRightUp")->WorldBounds());
  EXPECT_EQ(CentreOf("EarnFreeCoinsPanel/ExitButton") < 540, Arabic());
}

TEST_P(MirroredScreens, ADialogsCloseButtonStandsWhereTheReadingEnds) {
  Boot();
  game.Tap("GalleryPanel/CoinButton");
  game.WaitFor("EarnFreeCoinsPanel");
  game.Wait(0.5s);
  EXPECT_EQ(CentreOf("EarnFreeCoinsPanel/ExitButton") < 540, Arabic());
  game.Tap("EarnFreeCoinsPanel/ExitButton");
  game.WaitUntilGone("EarnFreeCoinsPanel");
  OpenWheel(game);
  game.Wait(0.5s);
  EXPECT_EQ(CentreOf("Spin/close") < 540, Arabic());
}

TEST_P(MirroredScreens, TheStartDialogReadsTheLanguagesWay) {
  Boot();
  TapFeedPicture(game, FirstFreeFeedPicture());
  game.Wait(0.8s);
  game.Shot(Shot("start-dialog"));
  const std::string pill = "SelectionPanel/Photo/Reward_BackGround";
  ExpectFirst("SelectionPanel/BackButton", "SelectionPanel/Title");
  // A negative horizontal scale flips the picture, which shows that the arrow is mirrored and not
  // merely moved.
  EXPECT_EQ(game.Get("SelectionPanel/BackButton/Icon")->Scale().x < 0, Arabic()) << "the arrow points back";
  ExpectFirst("SelectionPanel/IsRoutation/Label", "SelectionPanel/IsRoutation/Switch");
  ExpectFirst(pill + "/RewardText", pill + "/RewardImage_Coin");
  // The strip holds its label and its amount, however it reads.
  const Rect strip = game.Get(pill)->WorldBounds();
  for (const char* part : {"/RewardText", "/RewardImage_Coin"}) {
    const Rect bounds = game.Get(pill + part)->WorldBounds();
    EXPECT_GE(bounds.min.x, strip.min.x) << part;
    EXPECT_LE(bounds.max.x, strip.max.x) << part;
  }
}

TEST_P(MirroredScreens, TheStartDialogsSizesRunTheLanguagesWay) {
  Boot();
  TapFeedPicture(game, FirstFreeFeedPicture());
  game.Wait(0.8s);
  const Handle<Object> cards = game.Get("SelectionPanel/Scroll View/Viewport/Content");
  const auto card = [&](int index) { return cards->ChildAt(index)->WorldBounds().Centre().x; };
  const auto chosen = [&] { return game.Get<SelectDiff>("SelectionPanel/Scroll View")->CurrentIndex(); };
  const float mid = CentreOf("SelectionPanel");
  // An assertion that ends the test, as the first two cards are taken by index below.
  ASSERT_GE(cards->ChildCount(), 3);
  EXPECT_EQ(card(0) > card(1), Arabic()) << "the smallest size comes first in the reading";
  EXPECT_NEAR(card(chosen()), mid, 1);
  // A drag towards the reading's start brings the next size to the middle; a tap on a card glides it there.
  const int before = chosen();
  const Vec2 middle{mid, game.CentreOf(cards->ChildAt(0)).y};
  // In Arabic the next size waits on the left, so the strip is pulled 200 to the right; in English
  // it is pulled 200 to the left. The chosen size must have a successor for the index to rise by
  // one.
  game.Drag(middle, middle + Vec2(Arabic() ? 200.0f : -200.0f, 0));
  game.Wait(1.5s);
  EXPECT_EQ(chosen(), before + 1);
  EXPECT_NEAR(card(chosen()), mid, 1);
  game.Tap(cards->ChildAt(before));
  game.Wait(1.5s);
  EXPECT_EQ(chosen(), before);
  EXPECT_NEAR(card(before), mid, 1);
}

TEST_P(MirroredScreens, TheGamesTopBarReadsTheLanguagesWayAndTheRevealFliesToItsPreview) {
  Boot();
  TapFeedPicture(game, FirstFreeFeedPicture());
  game.Wait(0.8s);
  game.Tap("SelectionPanel/StartButton");
  game.WaitFor("FirstShowImage");
  // Where the revealed picture was last seen before it went.
  Vec2 last;
  // The condition also does the recording: while the picture is shown it stores the position and
  // asks to go on, and once it is hidden it ends the wait with the last stored value. Reading the
  // position afterwards would come too late.
  game.WaitUntil(
      [&] {
        if (!game.IsShown("FirstShowImage")) return true;
        last = game.Get("FirstShowImage")->Position();
        return false;
      },
      20s);
  WaitForPlay(game);
  game.Shot(Shot("top-bar"));
  // The tolerance of 8 allows for the last frame on which the picture was seen falling a little
  // short of the end of its flight.
  EXPECT_NEAR(last.x, game.CentreOf("PreviewImageButton").x, 8);
  EXPECT_NEAR(last.y, game.CentreOf("PreviewImageButton").y, 8);
  EXPECT_EQ(CentreOf("backButton") > CentreOf("TopButton"), Arabic());
  EXPECT_EQ(game.Get("backImage")->Scale().x < 0, Arabic()) << "the arrow points back";
  ExpectFirst("backButton", "PreviewImageButton");
  ExpectFirst("PreviewImageButton", "edgeButton");
  ExpectFirst("edgeButton", "tipButton");
  ExpectFirst("tipButton", "changeBGButton");
  // The settings open under their button, on the screen.
  game.Tap("changeBGButton");
  game.Wait(0.8s);
  game.Shot(Shot("game-settings"));
  const Rect settings = game.Get("GameSettingImage")->WorldBounds();
  EXPECT_GE(settings.min.x, 0);
  EXPECT_LE(settings.max.x, game.Get("TopButton")->WorldBounds().max.x);
}

TEST_P(MirroredScreens, ThePrivacyPagesRefuseAndAgreeReadTheLanguagesWay) {
  game.options.locale = Arabic() ? "ar_EG" : "en_US";
  // Registered before Start, so that the setting is in place when the privacy page comes up.
  game.prepare = [] {
    zorvan::LoadSetting<zorvan::AnalysisSetting>()->PrivacySetting.PrivacyType = zorvan::PrivacyType::AgreeOrRefused;
  };
  game.Start();
  game.WaitFor("PrivacyScene/TermsOfService");
  game.Tap("PrivacyScene/TermsOfService");
  game.WaitFor("AgreeOrRefuseButtonContainer/AgreeButton");
  game.Wait(0.5s);
  game.Shot(Shot("privacy-terms"));
  ExpectFirst("AgreeOrRefuseButtonContainer/RefuseButton", "AgreeOrRefuseButtonContainer/AgreeButton");
}

TEST_P(MirroredScreens, AFestivalPagesPathAndBarRunTheLanguagesWay) {
  // The clock too is an option and has to be set before Boot; the festival's page is asked for on
  // a day in early February 2022.
  game.options.now = DateTime(2022, 2, 5, 10, 0, 0);
  Boot();
  game.Get<HomePanelControler>("Panel")->ShowHomePanel(
      {.ShowChoosePanel = HomeTabId::Activity, .WhichCateor_Two = "ActivityName_QingRenJie_2022", .SendEvent = true});
  constexpr const char* kPage = "Activity_QingRenJie_2022_Selection";
  game.WaitFor(kPage);
  const auto page = game.Get<HengActivity>(kPage);
  // The list of chests has to be filled before front and back are taken from it below, and
  // BlokeScreen must be gone before the page is measured.
  game.WaitUntil([&] { return !page->mProcessPoint_List.empty() && !game.IsShown("BlokeScreen"); });
  game.Wait(0.5s);
  game.Shot(Shot("valentine-page"));
  ExpectFirst(fmt::format("{}/BackButton", kPage), fmt::format("{}/Title", kPage));
  // The carousel shows the first group in the middle, with the next one on the side that the reading goes to.
  const Handle<Object> cards = game.Get(fmt::format("{}/ShowContent/Scroll View/Content", kPage));
  EXPECT_NEAR(cards->ChildAt(0)->WorldBounds().Centre().x, 540, 1);
  EXPECT_EQ(cards->ChildAt(1)->WorldBounds().Centre().x < 540, Arabic());
  const Rect start = page->mProcessPoint_List.front()->WorldBounds();
  const Rect end = page->mProcessPoint_List.back()->WorldBounds();
  EXPECT_EQ(start.Centre().x > end.Centre().x, Arabic()) << "the path of chests starts on the reading side";
  // The bar fills from the end where the path starts.
  const std::string bar = fmt::format("{}/ShowContent/AllProcess_Slider_BG", kPage);
  const Rect track = game.Get(bar)->WorldBounds();
  const Rect fill = game.Get(bar + "/Process_Slider")->WorldBounds();
  // The fill must share the track's right edge in Arabic and its left edge in English; its other
  // end is not checked.
  EXPECT_NEAR(Arabic() ? fill.max.x : fill.min.x, Arabic() ? track.max.x : track.min.x, 1);
  EXPECT_NEAR(start.Centre().x, Arabic() ? track.max.x : track.min.x, 1);
}

TEST_P(MirroredScreens, TheBannerStripsLaterCardsAndDotsComeFromTheReadingsFarSide) {
  Boot();
  const Handle<MyScrollLoop> pager = game.Get<MyScrollLoop>("GalleryScrollView/Content/Banner/BannerContent");
  // The cards 0, 1 and 2 and the last one are used below, so at least three have to be there
  // first.
  game.WaitUntil([&] { return pager->PageCount() >= 3; });
  game.Wait(1.5s);
  const Handle<Object> dots = game.Get("GalleryScrollView/Content/Banner/BannerIndexButton");
  EXPECT_EQ(game.CentreOf(dots->ChildAt(0)).x > game.CentreOf(dots->ChildAt(1)).x, Arabic()) << "the first dot";
  // Nothing is touched here: the pager is given up to 12 seconds to move on to the second card by
  // itself, and then time to come to rest.
  game.WaitUntil([&] { return pager->CurrentIndex == 1; }, 12s);
  game.Wait(1.2s);
  game.Shot(Shot("banner-strip"));
  EXPECT_NEAR(game.CentreOf(pager->prefabs[1]).x, 540, 1);
  EXPECT_EQ(game.CentreOf(pager->prefabs[0]).x > 540, Arabic()) << "the card left behind lies on the reading side";
  // A drag towards the reading side brings in the next card, in either language.
  const Vec2 centre = game.CentreOf(pager->prefabs[1]);
  game.Drag(centre, centre + Vec2(Arabic() ? 150.0f : -150.0f, 0));
  game.Wait(1.2s);
  EXPECT_EQ(pager->CurrentIndex, 2);
  EXPECT_NEAR(game.CentreOf(pager->prefabs[2]).x, 540, 1);
  // Past the first card the last comes in, from the reading side.
  pager->Select(true, 0);
  game.Wait(1.2s);
  game.Drag(game.CentreOf(pager->prefabs[0]), game.CentreOf(pager->prefabs[0]) + Vec2(Arabic() ? -150.0f : 150.0f, 0));
  game.Wait(1.2s);
  EXPECT_EQ(pager->CurrentIndex, pager->PageCount() - 1);
  EXPECT_NEAR(game.CentreOf(pager->prefabs[pager->PageCount() - 1]).x, 540, 1);
}

// Bool() runs each test with false and with true; the lambda turns the flag into a readable suffix
// of the test's name, so the two runs can be told apart and chosen by language.
INSTANTIATE_TEST_SUITE_P(, MirroredScreens, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "Arabic" : "English"; });

}  // namespace
}  // namespace devava
