/*
 * Screens of several shapes are booted, and the tests measure where the parts of the home screen,
 * the dialogs, a festival page, the board and the wheel end up. Most checks compare world bounds
 * in screen pixels, with y growing upwards, so a larger y is higher. The fixture sets the screen
 * size before the boot, and each test calls Boot itself so that it can choose the date or
 * preferences first. A last test compares screens of equal shape but different resolution, after
 * turning pixels into design units.
 */
#include "app/scene_utils.h"
#include "board/pieces/piece.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "events/heng/heng_activity.h"
#include "events/heng/jie_ri_select_categroy.h"
#include "events/heng/jie_ri_select_one.h"
#include "home/home_panel_controler.h"
#include "model/game_configuration.h"
#include "rewards/wheel/wheel.h"
#include "tests/support/board_steps.h"
#include "tests/support/home_steps.h"
#include "tests/support/wheel_steps.h"

namespace devava {
namespace {

constexpr const char* kValentine = "Activity_QingRenJie_2022_Selection";

/// The home screen and a festival's page on screens wider, taller and shorter than the design.
class ScreenShapes : public Scenario, public testing::WithParamInterface<glm::ivec2> {
 protected:
  // Only the option is set here; the game starts in Boot, which leaves a test room to change
  // preferences before it.
  void SetUp() override { game.options.screen = GetParam(); }
  /// On Valentine's Day unless another day is given.
  void Boot(DateTime now = DateTime(2022, 2, 5, 10, 0, 0)) {
    game.options.now = now;
    BootToHome(game);
  }
  float Middle() const { return GetParam().x / 2.0f; }
  /// Screen pixels to one unit of the design.
  float Scale() const { return game.Get<ui::Canvas>("Canvas")->ScaleFactor(); }
  // The size is part of the name, as in "feed-1440x1920", so the runs of one test on different
  // screens don't write over each other's pictures.
  void Shot(std::string_view name) { game.Shot(fmt::format("{}-{}x{}", name, GetParam().x, GetParam().y)); }
  /// The shown part at the path, or a hidden one under `within`.
  Handle<Object> Part(const std::string& path, const Handle<Object>& within = {}) const {
    return within ? within->Child(path) : game.Get(path);
  }
  /// Each part lies whole on the screen.
  static void ExpectWhole(std::initializer_list<Handle<Object>> parts) {
    const Rect screen = Screen::Bounds();
    // One pixel of slack on every side takes up rounding in the layout.
    for (const Handle<Object>& part : parts) {
      const Rect bounds = part->WorldBounds();
      EXPECT_TRUE(bounds.min.x >= screen.min.x - 1 && bounds.min.y >= screen.min.y - 1 &&
                  bounds.max.x <= screen.max.x + 1 && bounds.max.y <= screen.max.y + 1)
          << part->Path() << " runs off the screen, from (" << bounds.min.x << ", " << bounds.min.y << ") to ("
          << bounds.max.x << ", " << bounds.max.y << ")";
    }
  }
  /// Neither part lies on the other.
  static void ExpectApart(const Handle<Object>& one, const Handle<Object>& other) {
    // Compares bounding rectangles, so two parts fail even where only their transparent corners
    // meet. The message gives the overlap's width and height.
    const Rect overlap = one->WorldBounds().Intersection(other->WorldBounds());
    EXPECT_TRUE(overlap.IsEmpty()) << one->Path() << " and " << other->Path() << " share "
                                   << overlap.max.x - overlap.min.x << " by " << overlap.max.y - overlap.min.y;
  }
  void OpenFestival(const std::string& name, const std::string& page) {
    game.Get<HomePanelControler>("Panel")->ShowHomePanel(
        {.ShowChoosePanel = HomeTabId::Activity, .WhichCateor_Two = name, .SendEvent = true});
    game.WaitFor(page);
    const auto row = game.Get<HengActivity>(page)->mScrollView;
    // The page appears before its cards do. Waiting for the cards, and for BlokeScreen to go,
    // keeps the callers from measuring an empty row or tapping into a blocked screen.
    game.WaitUntil([&] { return !row->Cards().empty() && !game.IsShown("BlokeScreen"); });
    game.Wait(1s);
  }
  void OpenValentinesDay() { OpenFestival("ActivityName_QingRenJie_2022", kValentine); }
};

TEST_P(ScreenShapes, TheFeedsColumnsStandInTheMiddleFromTheFirstView) {
  Boot();
  Shot("feed");
  const float left = game.CentreOf("GalleryScrollView/Content/0/EveryItem").x;
  const float right = game.CentreOf("GalleryScrollView/Content/1/EveryItem").x;
  // The average of the two column centres is the middle of the pair, whichever column is the left
  // one: 720 on a screen 1440 wide.
  EXPECT_NEAR((left + right) / 2, Middle(), 1);
  // The ratio is compared by cross-multiplying, which keeps it in whole numbers. 1080x1350 gives
  // 4320 > 4050 and is checked; 1440x1920 gives 5760 on both sides and is not, so exactly 3:4
  // stays out.
  if (4 * GetParam().x > 3 * GetParam().y) {
    EXPECT_FLOAT_EQ(Scale(), GetParam().x / 1080.0f) << "a screen shorter than 3:4 shows the design's whole width";
  }
  // The header, its pills and the resume bar stand in the column, the header flush with its edges.
  const Rect first = game.Get("GalleryScrollView/Content/0/EveryItem")->WorldBounds();
  const Rect second = game.Get("GalleryScrollView/Content/1/EveryItem")->WorldBounds();
  // Minimum and maximum over both columns, so nothing depends on which of them stands on the left.
  const float columnFrom = std::min(first.min.x, second.min.x), columnTo = std::max(first.max.x, second.max.x);
  // Starting from the opposite edges lets the first part measured replace both values.
  float headerFrom = GetParam().x, headerTo = 0;
  for (const char* part : {"GalleryPanel/Title", "GalleryPanel/WheelButton", "GalleryPanel/CoinRightUp"}) {
    const Rect bounds = game.Get(part)->WorldBounds();
    headerFrom = std::min(headerFrom, bounds.min.x);
    headerTo = std::max(headerTo, bounds.max.x);
  }
  EXPECT_NEAR(headerFrom, columnFrom, 2);
  EXPECT_NEAR(headerTo, columnTo, 2);
  // Reached through its parent, because without a game in progress the resume bar may be hidden,
  // and its place is wanted all the same.
  const Rect resume = InScene("ChoosePanel")->Child("SuspensionPanel")->WorldBounds();
  // The bar reaches 18 design units past the column on both sides. Scale turns that into pixels:
  // 18 on the 1080x1350 screen, where the scale is 1.
  EXPECT_NEAR(resume.min.x, columnFrom - 18 * Scale(), 2);
  EXPECT_NEAR(resume.max.x, columnTo + 18 * Scale(), 2);
}

TEST_P(ScreenShapes, AnEmptyFeedsLoadingDotsStandClearOfTheBanner) {
  Boot();
  game.Wait(2s);
  // Takes the feed out and leaves an empty one in its place. The configuration outlives the scene,
  // so the home screen loaded next finds no pictures.
  const HomePuzzleInfoList feed = std::exchange(GameConfiguration::Instance().showHomePuzzleInfos, {});
  const Handle<Object> oldScene = InScene("Panel");
  SceneUtils::JumpScene(SceneUtils::Home);
  // The old home screen has the same name as the new one. Waiting until the handle to its panel
  // dies makes sure that WaitForHome and the measurements below meet the new scene.
  game.WaitUntil([&] { return !oldScene; });
  WaitForHome(game);
  game.WaitFor("Gallary_NoNet/NoData/Image/Loading");
  Shot("feed-empty");
  ExpectApart(game.Get("GalleryScrollView/Content/Banner"), game.Get("Gallary_NoNet/NoData/Image/Loading"));
  ExpectApart(game.Get("Gallary_NoNet/NoData/Image/Text"), game.Get("Gallary_NoNet/NoData/Image/Loading"));
  ExpectApart(game.Get("BottomNavigationBar"), game.Get("Gallary_NoNet/NoData/Image/Loading"));
  // Put back after the checks, since the configuration is a shared instance.
  GameConfiguration::Instance().showHomePuzzleInfos = feed;
}

TEST_P(ScreenShapes, TheAboutPageSharesItsHeightOutWithoutLargeEmptyBands) {
  Boot();
  OpenHomeTab(game, HomeTabId::MyPuzzles);
  game.Tap("MyPuzzlesButtonGroup/SettingButton");
  game.Wait(0.3s);
  game.Tap("AboutButton");
  game.Wait(0.5s);
  Shot("about");
  const Rect title = game.Get("AboutPanel/Title")->WorldBounds();
  const Rect logo = game.Get("AboutPanel/Icon")->WorldBounds();
  const Rect version = game.Get("Icon/Version")->WorldBounds();
  const Rect links = game.Get("AboutPanel/Doc")->WorldBounds();
  ExpectWhole({game.Get("AboutPanel/Doc"), game.Get("Icon/Name")});
  // A fifth of the screen's height is the largest gap allowed: 270 pixels at 1350, 480 at 2400.
  const float band = 0.2f * GetParam().y;
  // From the top down: title, logo, then version above links. Each pair is checked for its order
  // first, as a negative gap would pass the limit on its own.
  EXPECT_GT(title.min.y, logo.max.y);
  EXPECT_LE(title.min.y - logo.max.y, band);
  EXPECT_GT(version.min.y, links.max.y);
  EXPECT_LE(version.min.y - links.max.y, band);
  // The gap under the links, down to the screen's bottom edge at 0.
  EXPECT_LE(links.min.y, band);
}

TEST_P(ScreenShapes, AThemesUnlockedNoticeStandsClearOfTheTilesAndTheTray) {
  Boot();
  StartPuzzle(game);
  game.Tap("changeBGButton");
  game.Tap("GameSetting/4");
  game.WaitFor("AdCard");
  game.Wait(3.2s);
  // Closing the ad card is what leads to the notice, so the toast is awaited only after it.
  game.Tap("AdCard/Close");
  game.WaitFor("Canvas/Toast");
  Shot("theme-unlocked");
  ExpectApart(game.Get("GameSettingImage"), game.Get("Canvas/Toast"));
  ExpectApart(game.Get("ListPanel/ListImage"), game.Get("Canvas/Toast"));
  ExpectWhole({game.Get("Canvas/Toast")});
}

TEST_P(ScreenShapes, TheFirstRotationsCaptionStandsClearOfTheBoardAndATapOnItTurnsNothing) {
  game.preferences["KEY_ShowFirstRoutation"] = 1;
  Boot();
  // Rotation has to be on, since the caption explains the first rotated piece put on the board.
  StartPuzzle(game, {PiecesCount::P_6X6, true});
  const Handle<Piece> piece = FirstInTray();
  // Into the board's top row, where the caption would lie on a board that reaches up to the top bar.
  const Rect board = game.Get("GridPanelParent")->WorldBounds();
  // 40% of the way along the board and 40 design units below its top edge.
  DragPiece(game, piece, {board.min.x + board.Width() * 0.4f, board.max.y - 40 * Scale()});
  game.WaitFor("FirstRoutation");
  Shot("first-rotation");
  const Handle<Object> caption = game.Get("FirstRoutationPanel/Caption");
  // The board is measured again rather than taken from the bounds above, so the check holds for
  // where it stands while the caption is shown.
  ExpectApart(game.Get("GridPanelParent"), caption);
  ExpectApart(game.Get("ListPanel/ListImage"), caption);
  ExpectWhole({caption});
  // Remembered before the tap: the tap closes the caption and must not also reach the piece, which
  // would turn it, or open the pause panel.
  const PieceDirection before = piece->pieceDirection;
  game.TapAt(caption->WorldBounds().Centre());
  game.Wait(0.4s);
  EXPECT_FALSE(game.IsShown("FirstRoutationPanel"));
  EXPECT_EQ(piece->pieceDirection, before);
  EXPECT_FALSE(game.IsShown("PausePanel"));
}

TEST_P(ScreenShapes, AFestivalsSceneFillsTheWidthAndItsMiddleCardStandsInTheMiddle) {
  Boot();
  OpenValentinesDay();
  Shot("valentine");
  const auto row = game.Get<HengActivity>(kValentine)->mScrollView;
  // CurrentIndex is the card the carousel has settled on, so this one is expected in the middle,
  // not the first of the row.
  EXPECT_NEAR(game.CentreOf(row->Cards().at(row->CurrentIndex)).x, Middle(), 1);
  const Rect hero = game.Get(std::string(kValentine) + "/Hero")->WorldBounds();
  // The scene may run past the sides but must leave no strip bare at either.
  EXPECT_LE(hero.min.x, 0);
  EXPECT_GE(hero.max.x, GetParam().x);
  EXPECT_GE(hero.min.y, 0);
  // Play stays on the screen, and on a taller one the page's room is shared out rather than left below it.
  const Rect play = game.Get(std::string(kValentine) + "/ShowContent/Scroll View/PlayButton")->WorldBounds();
  EXPECT_GE(play.min.y, 0);
  // The button's lower edge lies in the bottom fifth, at most 480 pixels up on a screen 2400 high.
  EXPECT_LE(play.min.y, 0.2f * GetParam().y);
}

TEST_P(ScreenShapes, AFestivalsSceneKeepsTheTopOfItsArtAndItsTitleStandsBelowTheBackButton) {
  // Boot's own date belongs to Valentine's Day, so this festival needs a day of its own.
  Boot(DateTime(2022, 3, 12, 10, 0, 0));
  const std::string page = "Activity_ChunJiJieRi_2022_Selection";
  OpenFestival("ActivityName_ChunJiJieRi_2022", page);
  Shot("spring");
  const Rect hero = game.Get(page + "/Hero")->WorldBounds();
  EXPECT_GE(hero.max.y, GetParam().y - 1);
  // The art stands on the scene's bottom edge, its hills whole, and keeps its width on a taller screen, where the sky
  // grows above it: it shows three fifths of its width at least and loses a sixth of its height at most above.
  const Rect art = game.Get(page + "/Hero/Art")->WorldBounds();
  // The art may be larger than the screen. Cutting it to the screen gives the visible part, and
  // the shares below are taken against its full size.
  const Rect shown = art.Intersection(Screen::Bounds());
  EXPECT_NEAR(art.min.y, hero.min.y, 1);
  EXPECT_GE(shown.Width() / art.Width(), 0.6f) << "the scene shows too little of its art's width";
  // One operand must stay a float: 5 / 6 in whole numbers is 0, and the check would pass for any
  // height.
  EXPECT_GE(shown.Height() / art.Height(), 5.0f / 6) << "the scene shows too little of its art's height";
  const Rect title = game.Get(page + "/Title")->WorldBounds();
  // The title's upper edge is at or below the button's lower edge.
  EXPECT_LE(title.max.y, game.Get(page + "/BackButton")->WorldBounds().min.y);
  EXPECT_GE(title.min.y, hero.min.y);
  // The leaves and their bar stand on the scene, clear of the title and of the carousel's cards.
  const auto row = game.Get<HengActivity>(page)->mScrollView;
  ExpectApart(game.Get(page + "/Collect/CollectButtonGroup"), row->Cards().at(row->CurrentIndex)->object);
  ExpectApart(game.Get(page + "/Collect/CollectButtonGroup"), game.Get(page + "/Title"));
  ExpectWhole({game.Get(page + "/ShowContent/Scroll View/PlayButton"), game.Get(page + "/BackButton")});
}

TEST_P(ScreenShapes, TheWheelItsPrizeAndItsChestAreWholeAndApart) {
  Boot();
  const Handle<Wheel> wheel = OpenWheel(game);
  Shot("wheel");
  // Looks a part up among the shown ones; the lambda `hidden` below goes through the wheel's
  // object instead, for screens that have not opened yet.
  const auto part = [&](const std::string& path) { return Part(path); };
  ExpectWhole({part("BigWheel/Title"), part("Spin/close"), part("ScaleGroupZhuanPan/Pointer"),
               part("ZhuanPanGroup/Rim"), part("Spin/spinbutton"), part("ScaleGroupDown/Scrollbar"),
               part("ScaleGroupDown/BoxRewardButton")});
  ExpectApart(part("BigWheel/Title"), part("ScaleGroupZhuanPan/Pointer"));
  ExpectApart(part("ScaleGroupDown/BoxRewardButton"), part("Spin/spinbutton"));
  // The notice of a failed ad, and the chest's own screen, which opens it where the full chest comes forward to.
  const auto hidden = [&](const std::string& path) { return Part(path, wheel->object); };
  ExpectWhole({hidden("ADNoticeImage"), hidden("BoxspinePanel/Title"), hidden("BoxspinePanel/BoxAnimation"),
               hidden("BoxspinePanel/RewardList"), hidden("BoxspinePanel/BoxClamp")});
  // One part is shown and the other hidden, but both have bounds, so a clash is found before the
  // notice ever appears.
  ExpectApart(part("Spin/spinbutton"), hidden("ADNoticeImage"));
  ExpectApart(hidden("BoxspinePanel/Title"), hidden("BoxspinePanel/BoxAnimation"));
  ExpectApart(hidden("BoxspinePanel/Title"), part("BigWheel/Title"));
  ExpectApart(hidden("BoxspinePanel/RewardList"), hidden("BoxspinePanel/BoxClamp"));
  // On a taller screen the wheel's room is shared out rather than left above and below it.
  EXPECT_LE(part("BigWheel/Title")->WorldBounds().min.y - part("ScaleGroupZhuanPan/Pointer")->WorldBounds().max.y,
            0.1f * GetParam().y);
  EXPECT_LE(part("Spin/spinbutton")->WorldBounds().min.y, 0.15f * GetParam().y);

  game.Tap("spinbutton");
  // The spin takes many frames; the prize is measured once the wheel has reached this state and
  // had a moment to settle.
  game.WaitUntil([&] { return wheel->State() == Wheelstate::max; });
  game.Wait(0.4s);
  Shot("wheel-prize");
  ExpectWhole(
      {part("RewardShow/Clamp"), part("RewardShow/Coin"), part("ReWardobj/RewardIcon"), part("ReWardobj/Descrip")});
  ExpectApart(part("ReWardobj/Descrip"), part("RewardShow/Clamp"));
  ExpectApart(part("ReWardobj/RewardIcon"), part("RewardShow/Coin"));
  game.Tap("RewardShow/Clamp");
  game.WaitUntilGone("RewardShow");
}

// Three sizes of exactly 3:4 at different resolutions, one much taller and one shorter, at 4:5.
// The generated names hold only letters and digits, as GoogleTest requires of parameter names.
INSTANTIATE_TEST_SUITE_P(Sizes, ScreenShapes,
                         testing::Values(glm::ivec2(1440, 1920), glm::ivec2(1536, 2048), glm::ivec2(768, 1024),
                                         glm::ivec2(1080, 2400), glm::ivec2(1080, 1350)),
                         [](const auto& info) { return fmt::format("{}x{}", info.param.x, info.param.y); });

/// Where the home screen's header, feed and tab bar lie on a screen of that size, in the design's units.
std::vector<Rect> HomeInDesignUnits(glm::ivec2 screen) {
  // A game of its own for each call, gone again on return, so two sizes can be measured one after
  // the other in one test.
  TestGame game;
  game.options.screen = screen;
  game.options.now = DateTime(2022, 2, 5, 10, 0, 0);
  BootToHome(game);
  const float scale = game.Get<ui::Canvas>("Canvas")->ScaleFactor();
  std::vector<Rect> parts;
  for (const char* path : {"GalleryPanel/Title", "GalleryPanel/CoinRightUp", "GalleryScrollView/Content/Banner",
                           "GalleryScrollView/Content/0/EveryItem", "GalleryScrollView/Content/1/EveryItem",
                           "GalleryScrollView/Content/2/EveryItem", "BottomNavigationBar"}) {
    const Rect bounds = game.Get(path)->WorldBounds();
    // Dividing by the canvas scale removes the resolution: an edge at 270 pixels with a scale of
    // 0.5 lies at 540 units.
    parts.push_back({bounds.min / scale, bounds.max / scale});
  }
  return parts;
}

// The two screens of a pair must have exactly the same ratio, as 720 / 900 = 1080 / 1350 = 0.8;
// otherwise their layouts may rightly differ.
TEST(ScreenShapesAlike, AScreenReadsAsAnotherOfItsShapeWhateverItsPixels) {
  const struct {
    glm::ivec2 fewer, more;
  } pairs[] = {
      {{768, 1024}, {1536, 2048}},  // 3:4, below the design's width and above it
      {{720, 900}, {1080, 1350}},   // 4:5
  };
  for (const auto& [fewer, more] : pairs) {
    const std::vector<Rect> small = HomeInDesignUnits(fewer), large = HomeInDesignUnits(more);
    // The loop below indexes both lists by the first one's size, so a difference has to end the
    // test here.
    ASSERT_EQ(small.size(), large.size());
    for (size_t i = 0; i < small.size(); ++i) {
      // The shifts of the two opposite corners are added up, so a part that moves and one that
      // changes its size are both caught. Together they may come to just under two design units.
      EXPECT_LT(glm::distance(small[i].min, large[i].min) + glm::distance(small[i].max, large[i].max), 2)
          << "part " << i << " on " << fewer.x << "x" << fewer.y;
    }
  }
}

}  // namespace
}  // namespace devava
