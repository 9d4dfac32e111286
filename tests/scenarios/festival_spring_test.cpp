#include <cmath>

#include "catalogue/client/httpdata.h"
#include "config/player_configuration.h"
#include "engine/ui/button.h"
#include "engine/ui/mirror.h"
#include "events/heng/heng_activity.h"
#include "events/heng/jie_ri_heng_one_selection.h"
#include "events/heng/jie_ri_select_categroy.h"
#include "events/heng/jie_ri_select_one.h"
#include "home/home_panel_controler.h"
#include "i18n/language_key.h"
#include "i18n/mulit_language_manager_text.h"
#include "model/activity_data_manger.h"
#include "model/game_configuration.h"
#include "settings/themes/bg_theme.h"
#include "tests/support/board_steps.h"
#include "tests/support/home_steps.h"
#include "tests/support/journal_entries.h"
#include "tests/support/ledger_watch.h"
#include "tests/support/win_steps.h"

namespace devava {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

constexpr const char* kPage = "Activity_ChunJiJieRi_2022_Selection";
constexpr const char* kGrid = "Activity_ChunJiJieRi_Heng_One_Selection";
constexpr const char* kOverlay = "JieRiBaoXiang_Panel";

class SpringPage : public Scenario {
 protected:
  /// Without a locale the page is read in the one that the test runs in.
  void Boot(std::string collectTest = "B", int animated = -1, std::string locale = {}) {
    game.options.now = DateTime(2022, 3, 12, 10, 0, 0);
    if (!locale.empty()) game.options.locale = std::move(locale);
    game.preferences["KEY_Game_Collect_Test"] = std::move(collectTest);
    game.preferences["KEY_ChunJiJieRiDongHuaFinish2022"] = animated;
    BootToHome(game);
  }
  static const ChunJiJieRi_2022_Data& Spring() { return ChunJiJieRi_2022_Data::Instance(); }
  static std::string Puzzle(int group, int index) { return Spring().Groups()[group]->oneCategorys[index].PuzzleSid; }
  /// Stores wins of every puzzle of the first `groups` groups, and of the first `more` of the next.
  static void Finish(int groups, int more = 0) {
    for (int group = 0; group <= groups && group < std::ssize(Spring().Groups()); ++group) {
      const int count = group < groups ? std::ssize(Spring().Groups()[group]->oneCategorys) : more;
      for (int index = 0; index < count; ++index) StoreWin({.sid = Puzzle(group, index)});
    }
    GameConfiguration::Instance().GetFinishPuzzleInfo();
  }
  void Open() {
    game.Get<HomePanelControler>("Panel")->ShowHomePanel({.ShowChoosePanel = HomeTabId::Activity,
                                                          .WhichCateor_Two = "ActivityName_ChunJiJieRi_2022",
                                                          .SendEvent = true});
    game.WaitFor(kPage);
  }
  /// Opens the grid of that group at once, as a return point does.
  void OpenGroup(int group) {
    game.Get<HomePanelControler>("Panel")->ShowHomePanel(
        {.ShowChoosePanel = HomeTabId::Activity,
         .DoAnimation = HomeEntrance::AtOnce,
         .WhichCateor_Two = "ActivityName_ChunJiJieRi_2022",
         .WhichCateor_Three = std::to_string(Spring().Groups()[group]->categoryNetid),
         .SendEvent = true});
    game.WaitFor(kGrid);
  }
  Handle<HengActivity> Page() { return game.Get<HengActivity>(kPage); }
  /// Waits until the unlock of newly finished groups has played and the page takes taps again.
  void WaitForInput() {
    game.WaitUntil([&] { return !Page()->mProcessPoint_List.empty() && !game.IsShown("BlokeScreen"); });
    game.Wait(0.5s);
  }
  Handle<Object> Point(int index) { return Page()->mProcessPoint_List.at(index); }
  std::vector<std::string> Rewards() const {
    return game.SqlColumn("DevavaGameCache.db", "SELECT PuzzleName || ' ' || Source FROM ActivityRewardPuzzle");
  }
  std::vector<std::string> Chips() const {
    return game.SqlColumn("DevavaGameCache.db", "SELECT ChangeCount || ' ' || Source FROM ChipsData ORDER BY rowid");
  }
  /// The chest events so far, in order.
  static std::vector<std::string> ChestEvents() {
    std::vector<std::string> names;
    for (const std::string& name : JournalNames("firebase", "event")) {
      if (name.starts_with("event_chest")) names.push_back(name);
    }
    return names;
  }
  void OpenChest(int point) {
    game.Tap(Point(point));
    game.WaitFor(std::string(kOverlay) + "/GetButton");
    game.Wait(1s);
  }
  void Collect() {
    game.Tap(std::string(kOverlay) + "/GetButton");
    game.WaitUntilGone(kOverlay);
  }
};

TEST_F(SpringPage, AWinThatFinishesAGroupUnlocksTheNextAndOpensItsChest) {
  Boot();
  Finish(0, 3);
  Open();
  EXPECT_TRUE(game.IsShown("BlokeScreen")) << "the first group's unlock holds input";
  game.Wait(0.3s);
  game.Shot("spring-unlocking");
  WaitForInput();
  game.Shot("spring-page");
  EXPECT_EQ(game.Preference("KEY_ChunJiJieRiDongHuaFinish2022"), 0);
  EXPECT_THAT(Page()->mProcessPoint_List, SizeIs(6));
  EXPECT_THAT(game.Texts(Page()->mScrollView->Cards().front()), testing::Contains("3/4"));
  EXPECT_FALSE(game.IsShown(Point(1)->Child("PointBG"))) << "no group finished, no chest yet";

  // A group not reached yet offers the way back to the current one. The next card peeks in where the reading goes.
  const auto along = [](float x) { return ui::Mirror::RightToLeft() ? 1080 - x : x; };
  game.TapAt({along(1040), game.CentreOf(Page()->mScrollView->Cards()[0]).y});
  game.Wait(1s);
  EXPECT_EQ(Page()->Current_Categorys_Index, 1);
  game.Shot("spring-page-locked-group");
  EXPECT_FALSE(game.IsShown("Scroll View/PlayButton"));
  game.Tap("PlayPreviousButton");
  game.Wait(1s);
  EXPECT_EQ(Page()->Current_Categorys_Index, 0);

  // A fling coasts, then the row settles with one card exactly in the middle.
  const float y = game.CentreOf(Page()->mScrollView->Cards()[0]).y;
  game.Swipe({along(900), y}, {along(300), y});
  game.Wait(3s);
  const int settled = Page()->Current_Categorys_Index;
  EXPECT_GT(settled, 0);
  EXPECT_NEAR(game.CentreOf(Page()->mScrollView->Cards()[settled]).x, 540, 1);
  game.Tap("PlayPreviousButton");
  game.Wait(1.5s);
  EXPECT_EQ(Page()->Current_Categorys_Index, 0);
  game.Tap(Page()->mScrollView->Cards()[0]);
  game.WaitFor(kGrid);
  game.Wait(1s);
  game.Shot("spring-grid");
  EXPECT_EQ(game.TextOf(std::string(kGrid) + "/PuzzleCount"), "3/4");

  const std::string last = Puzzle(0, 3);
  const auto cell = game.Get(kGrid)->FindChild("ScrollView/Content/3/EveryItem");
  ASSERT_TRUE(cell);
  game.WaitUntil([&] {
    return GameConfiguration::Instance().GetOnePuzzleInfo(last)->HaveImage_ByCache(PuzzleInfo::ImageType::Thumbnail);
  });
  game.Tap(cell);
  game.Tap("StartButton");
  WaitForPlay(game);
  EXPECT_EQ(GameConfiguration::Instance().gameReferrer, GameReferrer::ACTIVITY);
  SolvePuzzle(game);
  ClaimWin(game);
  EXPECT_THAT(Chips(), ElementsAre(testing::EndsWith(" Win_NoAD"))) << "a festival win pays leaves";
  game.Tap("TopBottomGroup/CloseButton");
  WaitForHome(game);

  // Back on the page, the second group unlocks; the grid does not open over the animation.
  game.WaitFor(kPage);
  EXPECT_FALSE(game.IsShown(kGrid));
  WaitForInput();
  EXPECT_EQ(game.Preference("KEY_ChunJiJieRiDongHuaFinish2022"), 1);
  EXPECT_EQ(Page()->Current_Categorys_Index, 1);
  // The points share the bar evenly, and the fill stops 10 short of the last: one group of five is a fifth of the rest.
  // Read from right to left, the bar runs the other way.
  const float bar = Point(5)->AnchoredPosition().x;
  EXPECT_FLOAT_EQ(Point(2)->AnchoredPosition().x, bar * 2 / 5);
  EXPECT_FLOAT_EQ(game.Get("ShowContent/AllProcess_Slider_BG/Process_Slider")->Width(), (std::abs(bar) - 10) / 5);
  EXPECT_TRUE(game.IsShown(Point(1)->Child("PointBG")));
  EXPECT_THAT(JournalEvents("event_chest1_active"), Not(IsEmpty()));
  game.Shot("spring-chest-ready");

  OpenChest(1);
  game.Shot("spring-chest-open");
  Collect();
  const std::string reward = GameConfiguration::Instance().GetActivityRewardPuzzleName(
      httpdata::Instance().ActivityReward_ChunJiJieRi_2022_TagID, 0);
  EXPECT_THAT(Rewards(), ElementsAre(reward + " ChunJiJieRi_Heng_Activity"));
  EXPECT_THAT(JournalEvents("event_chest1_open"), SizeIs(1));
  EXPECT_EQ(game.SpriteOf(Point(1)->Child("FirstImage")),
            "UITexture/Home/Activity/ChunJiJieRi_2022/JieRi_LiHe_Xiao_Kai");

  // An open chest stays open and takes no taps.
  game.TapAt(game.CentreOf(Point(1)));
  game.Wait(1s);
  EXPECT_FALSE(game.IsShown(kOverlay));
  EXPECT_THAT(Rewards(), SizeIs(1));
}

// The fill stands at the count last animated, grows to the finished count from 0.75 s after the build for a second,
// and then the first card not finished plays its unlock while input stays held. A count that has shrunk animates
// nothing.
TEST_F(SpringPage, TheBarGrowsFromTheLastAnimatedCountToTheFinishedOne) {
  game.allowedErrors = {"NeedShowIndex:"};
  const struct {
    int animated;
    int finished;
    bool cardUnlocks;
  } cases[] = {{3, 2, false}, {1, 3, true}, {4, 5, false}};  // each case keeps the wins of the one before
  for (const auto& one : cases) {
    SCOPED_TRACE(one.animated);
    Boot("B", one.animated);
    Finish(one.finished);
    game.Get<HomePanelControler>("Panel")->ShowHomePanel(
        {.ShowChoosePanel = HomeTabId::Activity, .WhichCateor_Two = "ActivityName_ChunJiJieRi_2022"});
    game.WaitUntil([&] {
      const auto pages = game.All<HengActivity>();
      return !pages.empty() && !pages.front()->mProcessPoint_List.empty();
    });
    ASSERT_THAT(Page()->mProcessPoint_List, SizeIs(6));
    const auto fill = game.Get("ShowContent/AllProcess_Slider_BG/Process_Slider");
    const float step = (std::abs(Point(5)->AnchoredPosition().x) - 10) / 5;
    EXPECT_FLOAT_EQ(fill->Width(), step * one.animated);
    EXPECT_EQ(game.Preference("KEY_ChunJiJieRiDongHuaFinish2022"), std::max(one.animated, one.finished));
    if (one.finished < one.animated) {
      EXPECT_FALSE(game.IsShown("BlokeScreen"));
      continue;
    }
    game.Wait(0.7s);
    EXPECT_FLOAT_EQ(fill->Width(), step * one.animated);
    EXPECT_TRUE(game.IsShown("BlokeScreen"));
    game.Wait(1.1s);
    EXPECT_FLOAT_EQ(fill->Width(), step * one.finished);
    game.Step(2);
    EXPECT_EQ(game.IsShown("BlokeScreen"), one.cardUnlocks) << "input comes back once the card has unlocked";
    WaitForInput();
    EXPECT_EQ(Page()->Current_Categorys_Index, std::min(one.finished, 4));
  }
}

// Coming back from a festival puzzle, any group hint reopens the grid of the first unfinished group, unless an unlock
// is about to play.
TEST_F(SpringPage, AGroupHintReopensTheFirstUnfinishedGroupUnlessAnUnlockIsDue) {
  Boot("B", 1);
  Finish(1, 2);
  Open();
  WaitForInput();
  const auto second = Spring().Groups()[1];
  for (const std::string& hint : {std::string("0"), std::to_string(Spring().Groups()[3]->categoryNetid)}) {
    Page()->ShowThisPanel(true, hint, false);
    game.WaitFor(kGrid);
    EXPECT_EQ(Page()->mJieRi_Heng_One_Selection->Shown(), second) << hint;
    EXPECT_EQ(Page()->GetCurrentCategorysNetID(), second->categoryNetid);
  }
  PlayerConfiguration::Instance().ChunJiJieRiDongHuaFinish2022.Set(0);
  Page()->ShowThisPanel(true, "0", false);
  game.Step(2);
  EXPECT_FALSE(game.IsShown(kGrid));
  EXPECT_TRUE(game.IsShown("BlokeScreen"));
}

// Coming back from a game to a group's grid, the controller reports the grid's page view, and the page does not too.
TEST_F(SpringPage, BackFromAGameTheGridIsReportedOnce) {
  Boot("B", 1);
  Finish(1, 2);
  OpenGroup(1);
  game.Wait(1s);
  EXPECT_THAT(JournalEvents("event_list_pv"), ElementsAre(R"({"group":"2"})"));
}

// The grid's priced picture opens the unlock dialog over the page; bought with coins, it starts as a festival game,
// and the grid shows it free and the balance that is left.
TEST_F(SpringPage, APricedPictureOfTheGridIsBoughtAndStartsAsAFestivalGame) {
  Boot("B", 0);
  const PuzzleInfoPtr priced = GameConfiguration::Instance().GetOnePuzzleInfo(Puzzle(0, 2));
  ASSERT_GT(priced->BasePrice, 0);
  GameConfiguration::Instance().SetCoinData(priced->BasePrice + 25, "Test");
  const LedgerWatch ledger(game);
  OpenGroup(0);
  const std::string cell = std::string(kGrid) + "/ScrollView/Content/2/EveryItem";
  game.WaitUntil([&] { return priced->thumbnail != nullptr; });
  game.Wait(1s);
  game.Tap(cell);
  game.WaitFor("UnlockthePuzzlePanel/NoADButton");
  game.Wait(0.5s);
  game.Shot("spring-grid-unlock");
  EXPECT_EQ(game.TextOf("UnlockthePuzzlePanel/NoADText"), std::to_string(priced->BasePrice));
  EXPECT_EQ(game.TextOf("UnlockthePuzzlePanel/ADTextCoin"), std::to_string(priced->ADPrice));

  game.Tap("UnlockthePuzzlePanel/NoADButton");
  game.WaitFor("SelectionPanel/StartButton");
  EXPECT_EQ(GameConfiguration::Instance().chooseMapname, priced->PuzzleSid);
  EXPECT_EQ(GameConfiguration::Instance().gameReferrer, GameReferrer::ACTIVITY);
  EXPECT_THAT(ledger.Coins(), ElementsAre(fmt::format("-{} NoADBuyPuzzle", priced->BasePrice)));
  EXPECT_THAT(JournalEvents("event_item_click"), SizeIs(2)) << "the bought picture's tap is played again";
  game.Wait(0.6s);
  game.Tap("SelectionPanel/BackButton");
  game.WaitUntilGone("SelectionPanel/StartButton");
  game.Wait(1s);
  EXPECT_FALSE(game.IsShown(cell + "/CoinCost"));
  EXPECT_EQ(game.TextOf(std::string(kGrid) + "/CoinCount"), "25");
}

// A chest tapped offline says so and stays as it was: it can be tapped again, and it opens once its picture comes,
// however that comes.
TEST_F(SpringPage, AChestTappedOfflineStaysTappableAndOpensOnceItsPictureComes) {
  game.allowedErrors = {"The network is off"};
  Boot("B", 3);
  Finish(3);
  game.SetNetwork(false);
  Open();
  WaitForInput();
  for (const int chest : {1, 3}) {
    game.Tap(Point(chest));
    game.Wait(0.5s);
    EXPECT_TRUE(
        game.IsShown(Labelled(Localised(LanguageKey::Home_NotNet_Retry_Content, "Please check your internet."))))
        << chest;
  }
  game.Wait(60s);  // every attempt at the pictures has failed by now
  EXPECT_FALSE(game.IsShown(kOverlay));
  game.SetNetwork(true);

  OpenChest(3);
  Collect();
  const auto reward = [](int position) {
    return GameConfiguration::Instance().GetActivityRewardPuzzleName(
        httpdata::Instance().ActivityReward_ChunJiJieRi_2022_TagID, position);
  };
  EXPECT_THAT(Rewards(), ElementsAre(reward(1) + " ChunJiJieRi_Heng_Activity"));

  // The first chest's picture comes through another request, as the page's prefetch makes.
  GameConfiguration::Instance().GetOnePuzzleInfo(reward(0))->GetImageOneTime("Prefetch",
                                                                             PuzzleImageType::PuzzleImage_1024, true);
  game.WaitFor(std::string(kOverlay) + "/GetButton");
  game.Wait(1s);
  Collect();
  EXPECT_THAT(Rewards(), SizeIs(2));
  EXPECT_THAT(JournalEvents("event_chest1_open"), SizeIs(1));
  EXPECT_THAT(JournalEvents("event_chest2_open"), SizeIs(1));
  EXPECT_EQ(game.SpriteOf(Point(1)->Child("FirstImage")),
            "UITexture/Home/Activity/ChunJiJieRi_2022/JieRi_LiHe_Xiao_Kai");
}

// With every group finished, the page view lists the chests from the last; the last gives players outside the chip
// test the collection's theme, with leaves topped up to the collection and spent on it at once.
TEST_F(SpringPage, TheLastChestGivesTheThemeOutsideTheChipTest) {
  Boot("A", 5);
  Finish(5);
  Open();
  WaitForInput();
  EXPECT_THAT(ChestEvents(), ElementsAre("event_chest3_active", "event_chest2_active", "event_chest1_active"));
  OpenChest(5);
  Collect();
  EXPECT_THAT(Chips(), ElementsAre("120 ChunJiJieRi_Gift_5", "-120 UserUse"));
  EXPECT_TRUE(Spring().NowChipUnLock());
  EXPECT_THAT(Rewards(), SizeIs(1));
}

// Tapped again while its picture is away, the last chest gives the theme no second time.
TEST_F(SpringPage, TheLastChestTappedTwiceOfflineGivesTheThemeOnce) {
  game.allowedErrors = {"The network is off"};
  Boot("A", 5);
  Finish(5);
  game.SetNetwork(false);
  Open();
  WaitForInput();
  for (int tap = 0; tap < 2; ++tap) {
    game.Tap(Point(5));
    game.Wait(0.5s);
  }
  game.SetNetwork(true);
  OpenChest(5);
  Collect();
  EXPECT_THAT(Chips(), ElementsAre("120 ChunJiJieRi_Gift_5", "-120 UserUse"));
  EXPECT_THAT(Rewards(), SizeIs(1));
}

TEST_F(SpringPage, InTheChipTestTheLastChestGivesOnlyItsPicture) {
  Boot("B", 5, "de_DE");
  Finish(5);
  Open();
  WaitForInput();
  game.Shot("spring-page-finished-de");
  EXPECT_EQ(Page()->Current_Categorys_Index, 4) << "with every group finished, the row rests on the last";
  OpenChest(5);
  game.Shot("spring-chest-de");
  Collect();
  game.Tap("Scroll View/PlayButton");
  game.WaitFor(kGrid);
  game.Wait(1s);
  game.Shot("spring-grid-de");
  EXPECT_THAT(Chips(), IsEmpty());
  EXPECT_FALSE(Spring().NowChipUnLock());
  EXPECT_THAT(Rewards(), SizeIs(1));
}

}  // namespace
}  // namespace devava
