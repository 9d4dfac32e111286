/*
 * Plays the categories tab as a player would, by taps, drags and the wheel on a booted game, and
 * checks what the screen, the model and the journal then hold. The fixture finds tiles by their
 * shown name and cells by their place, and its Open and GoBack wait out the slide between the list
 * and a category's grid. The order of the steps matters: options are set before the boot that
 * reads them, while model data and saves are changed after it.
 */
#include "app/from_jump_scene_data.h"
#include "catalogue/client/httpdata.h"
#include "home/categories/cateories_item.h"
#include "home/categories/cateories_panel_one_cateory.h"
#include "home/home_panel_controler.h"
#include "i18n/language_key.h"
#include "i18n/mulit_language_manager_text.h"
#include "model/game_configuration.h"
#include "screen_kit/lists/ui_circular_scroll_view.h"
#include "screen_kit/picture_cell.h"
#include "tests/support/board_steps.h"
#include "tests/support/home_steps.h"
#include "tests/support/journal_entries.h"

namespace devava {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

constexpr char kList[] = "CateoriesScrollView";
constexpr char kGrid[] = "CateoriesImage_One_ScrollView";
constexpr char kSelectionGrid[] = "CateoriesImage_Selection_ScrollView";
constexpr char kBack[] = "CateoriesPanel/BackButton";
constexpr int kLandscapes = 502;
const Vec2 kMiddle{300, 1000};

class Categories : public Scenario {
 protected:
  void OpenTab() {
    BootToHome(game);
    OpenHomeTab(game, HomeTabId::Cateories);
    game.Wait(1s);
  }
  /// A category's name as the list and the header show it, in the language that the test runs in.
  static std::string Named(const std::string& name) { return Localised("Categories_Item_" + name, name); }
  /// The tile of the category of that name.
  Handle<Object> Tile(const std::string& name) {
    // Matches the text on the tile, so the name goes through the same localisation and the search
    // works in whatever language the test runs. A missing tile ends the test by the throw below.
    for (const auto& tile : game.All<CateoriesItem>()) {
      if (game.TextOf(tile->Child("ImageParent/MaskImage/Image/CateorName_Text")) == Named(name)) return tile->object;
    }
    throw std::runtime_error("no tile " + name);
  }
  bool HasDot(const std::string& name) { return Tile(name)->Child("NotePoint")->IsActiveSelf(); }
  std::string CountOf(const std::string& name) {
    return game.TextOf(Tile(name)->Child("ImageParent/MaskImage/Image/CateorCount_Text"));
  }
  void Open(const std::string& name) {
    // The tile may lie outside the visible part of the list, where a tap would miss it. The wait
    // after the back button has appeared gives the slide time to end.
    game.ScrollTo(Tile(name));
    game.Tap(Tile(name));
    game.WaitFor(kBack);
    game.Wait(0.6s);
  }
  void GoBack() {
    game.Tap(kBack);
    game.Wait(0.5s);
  }
  Handle<PictureCell> Cell(int index, const char* grid = kGrid) {
    // The index is a place in the grid's list of cells, and at() throws if there is none. Because
    // of the wait below, a cell that is handed out has its thumbnail loaded.
    const auto cell = game.Get<UICircularScrollView>(grid)->GetAllCell().at(index)->Get<PictureCell>();
    game.WaitUntil([&] { return static_cast<bool>(cell->puzzleInfo->thumbnail); });
    return cell;
  }
  float Scrolled(const char* view) { return game.Get(view)->Child("Content")->AnchoredPosition().y; }
  /// As a banner card does.
  void OpenFromFeed(const std::string& target) {
    // Needs a booted game, as the panel is looked up in the scene. The target may be a category's
    // id or its name. The way back is marked separately, so that Back leads to the feed and not to
    // the list.
    Home()->ShowHomePanel({.ShowChoosePanel = HomeTabId::Cateories, .WhichCateor_Two = target, .SendEvent = true});
    BackUtils::Instance().Cateory_One_Back = BackUtils::FromBanner;
    game.Step();
  }
  Handle<HomePanelControler> Home() { return game.Get<HomePanelControler>("Panel"); }
  static GameConfiguration& Model() { return GameConfiguration::Instance(); }
};

TEST_F(Categories, ATileOpensItsGridAndLosesItsDot) {
  OpenTab();
  game.Shot("categories");
  EXPECT_TRUE(HasDot("Landscapes"));
  EXPECT_EQ(CountOf("Landscapes"), "");
  EXPECT_TRUE(game.IsShown("Cateories/NewPoint"));

  Open("Landscapes");
  game.Shot("category-grid");
  EXPECT_EQ(game.TextOf("CateoriesTitle"), Named("Landscapes"));
  EXPECT_FALSE(game.IsShown(kList));
  EXPECT_FALSE(game.IsShown("CateoriesPanel/WheelButton"));
  EXPECT_FALSE(game.IsShown("Cateories/NewPoint"));
  const auto& entries = Model().GetOneCategorie(kLandscapes)->oneCategorys;
  // Kept past the closing of the grid, to check below that the thumbnail is let go.
  const PuzzleInfoPtr second = Cell(1)->puzzleInfo;
  EXPECT_EQ(second->PuzzleSid, entries[1].PuzzleSid);

  // Of two finished pictures, one is being played again.
  StoreWin({.sid = entries[0].PuzzleSid});
  StoreWin({.sid = entries[1].PuzzleSid});
  StoreGame({.sid = entries[1].PuzzleSid}, "");
  GoBack();
  game.Shot("categories-seen");
  EXPECT_EQ(game.TextOf("CateoriesTitle"), Localised(LanguageKey::Home_Categories_Title, "Categories"));
  EXPECT_FALSE(HasDot("Landscapes"));
  EXPECT_TRUE(HasDot("Flowers"));
  // Two wins are stored, but the second picture also has a running game and drops out, which
  // leaves 1.
  EXPECT_EQ(CountOf("Landscapes"), fmt::format("1/{}", entries.size()));
  EXPECT_FALSE(second->thumbnail);
  EXPECT_THAT(JournalEvents("main_list_pv"), SizeIs(2));
}

TEST_F(Categories, ACellIsBoundOnlyToAPictureOfTheCategory) {
  game.allowedErrors = {"CategoryGrid:"};
  OpenTab();
  Open("Landscapes");
  const Handle<PictureCell> first = Cell(0);
  const std::string sid = first->OfferedSid();
  const int count = std::ssize(Model().GetOneCategorie(kLandscapes)->oneCategorys);
  const auto grid = game.Get<CateoriesPanel_OneCateory>("CateoriesPanel_OneCateory");
  // Numbers count from 1, so with N pictures 1 to N can be bound. The first three rows pair a real
  // cell with 0, -1 and N + 1; the last two pair the valid number 1 with something that is no
  // picture cell.
  const struct {
    Handle<Object> cell;
    int number;
  } skipped[] = {{first->object, 0}, {first->object, -1}, {first->object, count + 1}, {game.Get(kBack), 1}, {{}, 1}};
  for (const auto& [cell, number] : skipped) grid->NormalCallBack(cell, number);
  EXPECT_EQ(first->OfferedSid(), sid);
  EXPECT_EQ(first->ShowIndex, 1);
  EXPECT_EQ(game.TakeFaults(), 2) << "the back button and no object are counted as cells that the list lacks";
}

TEST_F(Categories, TheListAndBothGridsScrollByDragAndWheel) {
  OpenTab();
  const auto expectScrolls = [&](const char* view) {
    SCOPED_TRACE(view);
    EXPECT_EQ(Scrolled(view), 0);
    game.Drag(kMiddle, kMiddle + Vec2(0, 200));
    EXPECT_NEAR(Scrolled(view), 200, 30);
    game.Wheel(kMiddle, -1);
    game.Wait(0.5s);
    // The drag is allowed to leave the view at 230 at most, so a value above 260 shows that the
    // wheel moved it too.
    EXPECT_GT(Scrolled(view), 260);
  };
  expectScrolls(kList);
  Open("Selection");
  game.Shot("category-selection");
  EXPECT_FALSE(game.IsShown(kGrid));
  expectScrolls(kSelectionGrid);
  GoBack();
  // Landscapes comes twice because it is left scrolled and must stand at the top again when
  // reopened. Flowers then checks the same for another category in the same grid.
  for (const char* name : {"Landscapes", "Landscapes", "Flowers"}) {
    Open(name);
    expectScrolls(kGrid);
    GoBack();
  }

  // The request that follows the opening must not move or reload the grid.
  Open("Landscapes");
  game.Drag(kMiddle, kMiddle + Vec2(0, 200));
  const float place = Scrolled(kGrid);
  const Handle<PictureCell> cell = Cell(2);
  game.Wait(6s);
  EXPECT_EQ(Scrolled(kGrid), place);
  EXPECT_EQ(Cell(2), cell);
  EXPECT_THAT(JournalEvents("list_subitem_click"), IsEmpty());
}

TEST_F(Categories, AGameReturnsToItsCategoryWithItsProgress) {
  OpenTab();
  Open("Flowers");
  // Looks for the first picture that is not locked, since a tap on a locked one leads to no game.
  // If there is none, at() in Cell throws and so ends the loop.
  int index = 0;
  while (IsLock(Cell(index)->OfferedSid())) ++index;
  game.Tap(Cell(index)->Child("EveryItem"));
  game.Tap("SelectionPanel/StartButton");
  WaitForPlay(game);
  PlaceFromTray(game, 1);
  Board()->BackHome();
  WaitForHome(game);

  EXPECT_EQ(game.TextOf("CateoriesTitle"), Named("Flowers"));
  EXPECT_THAT(game.Texts(Cell(index)), ElementsAre(testing::EndsWith("%")));
  EXPECT_THAT(JournalEvents("list_subitem_click"), SizeIs(1));
  EXPECT_THAT(JournalEvents("list_item_click"), ElementsAre(testing::HasSubstr("504")));
  GoBack();
  EXPECT_TRUE(game.CanTap(Tile("Flowers")));
}

TEST_F(Categories, MysteriesAreCoveredAndPricedPicturesLocked) {
  OpenTab();
  Open("Mystery");
  game.Wait(0.5s);
  game.Shot("category-mystery");
  EXPECT_TRUE(game.IsShown(Cell(0)->Child("EveryItem/ShowImage/ShowImage_Mysterious")));
  GoBack();
  Open("Landscapes");
  // What follows means nothing unless this picture is locked, so the test stops here if it is not.
  ASSERT_TRUE(IsLock(Cell(1)->OfferedSid()));
  game.Tap(Cell(1)->Child("EveryItem"));
  EXPECT_THAT(JournalEvents("paid_sublist_item_click"), SizeIs(1));
  EXPECT_THAT(JournalEvents("game_select_pv"), IsEmpty());
}

TEST_F(Categories, TheRewardsAreOnlyThoseWon) {
  OpenTab();
  EXPECT_FALSE(HasDot("Rewards"));
  EXPECT_EQ(CountOf("Rewards"), "");
  Open("Rewards");
  game.Shot("category-no-rewards");
  EXPECT_TRUE(game.CanTap("NoUnLockPuzzle"));

  const auto prizes = Model().GetOneCategorie(httpdata::Instance().WheelRewardTagID)->oneCategorys;
  const auto win = [&](int index) {
    Model().SetRewardPuzzleData_Wheel(prizes[index].PuzzleSid, "wheel");
    Home()->ReFreshCategoryNewPoint();
    game.Step();
  };
  // Won while the grid is open: prize 2 appears as cell 0, since the grid lists only what is won,
  // and no dot is left for it on the tile.
  win(2);
  EXPECT_FALSE(game.IsShown("NoUnLockPuzzle"));
  EXPECT_THAT(game.All<PictureCell>(), SizeIs(1));
  EXPECT_EQ(Cell(0)->OfferedSid(), prizes[2].PuzzleSid);
  GoBack();
  EXPECT_FALSE(HasDot("Rewards"));

  // Won while the list is shown: the dot comes up, and the count reads 0 finished of 2 won.
  win(0);
  EXPECT_FALSE(game.IsShown(kGrid));
  EXPECT_TRUE(HasDot("Rewards"));
  EXPECT_EQ(CountOf("Rewards"), "0/2");
}

TEST_F(Categories, ACategoryOpenedFromTheFeedLeadsBackThere) {
  game.allowedErrors = {"CateoriesPanel: no category"};
  BootToHome(game);
  OpenFromFeed("No such category");
  EXPECT_TRUE(game.CanTap(Tile("Landscapes")));

  // The id 506 and the name Animals lead to the same category; Selection has a grid of its own.
  for (const char* target : {"506", "Animals", "Selection"}) {
    SCOPED_TRACE(target);
    OpenFromFeed(target);
    EXPECT_EQ(game.TextOf("CateoriesTitle"), Named(target == std::string("506") ? "Animals" : target));
    GoBack();
    EXPECT_TRUE(game.IsShown("GalleryPanel"));
  }
  // The selection grid reports no page view.
  EXPECT_THAT(JournalEvents("list_item_click"), SizeIs(2));
}

TEST_F(Categories, AnInterruptedSlideNeverFinishes) {
  OpenTab();
  Open("Landscapes");
  // Back and then the tile, with no wait between them: if the closing slide still ran to its end,
  // it would hide the grid that the second tap opens.
  game.Tap(kBack);
  game.Tap(Tile("Landscapes"));
  game.Wait(1s);
  EXPECT_TRUE(game.CanTap(Cell(0)->Child("EveryItem")));

  GoBack();
  // Here the opening slide is cut off by a change of tab. The tab must come back with the list,
  // not with a half-opened category.
  game.Tap(Tile("Flowers"));
  OpenHomeTab(game, HomeTabId::Gallery);
  OpenHomeTab(game, HomeTabId::Cateories);
  game.Wait(1s);
  EXPECT_TRUE(game.CanTap(Tile("Flowers")));
  EXPECT_FALSE(game.IsShown(kBack));
}

TEST_F(Categories, WithoutAnyCategoryTheListWaitsForTheNetwork) {
  game.allowedErrors = {"The network is off"};
  game.options.offline = true;
  game.PreferLocale("de_DE");
  BootToHome(game);
  // Being offline does not empty the list by itself, as the next test shows, so the categories are
  // removed by hand, after the boot and before the tab is opened.
  Model().ReplaceCategoriesInfos({});
  OpenHomeTab(game, HomeTabId::Cateories);
  game.Wait(5.5s);
  game.Shot("categories-empty-offline");
  EXPECT_THAT(game.All<CateoriesItem>(), IsEmpty());

  game.SetNetwork(true);
  game.Tap("CateoriesPanel_NoNet/NoNet_Button");
  game.WaitUntilGone("CateoriesPanel_NoNet");
  game.Wait(1s);
  game.Shot("categories-german");
  EXPECT_THAT(game.All<CateoriesItem>(), SizeIs(9));
}

TEST_F(Categories, OfflineWhatIsMissingIsOfferedForRetry) {
  game.allowedErrors = {"The network is off"};
  game.options.offline = true;
  game.options.screen = {1080, 2400};
  OpenTab();
  game.Shot("categories-offline");
  EXPECT_FALSE(game.IsShown("CateoriesPanel_NoNet"));
  // The category stays known but loses its pictures, so the list can do without the network and
  // the grid cannot.
  Model().GetOneCategorie(kLandscapes)->oneCategorys.clear();
  Open("Landscapes");
  game.Wait(5s);
  game.Shot("category-offline");
  game.SetNetwork(true);
  game.Tap("CateoriesPanel_NoNet/NoNet_Button");
  game.WaitUntilGone("CateoriesPanel_NoNet");
  EXPECT_TRUE(game.CanTap(Cell(0)->Child("EveryItem")));
}

}  // namespace
}  // namespace devava
