/*
 * Runs the vertical Halloween and Christmas pages, and a few spring cases, against the real
 * catalogue. Open creates a page directly on the activity host, past the date check, and the tests
 * then look at its stage headers and puzzle cells by their paths in the scrolling list. Progress
 * comes from wins stored through Finish, and a page takes them in when it is shown or built, so
 * the order of the two matters. The last tests leave the pages and check what a festival win does
 * on the board, in the start dialog and in the recommendation.
 */
#include "catalogue/client/httpdata.h"
#include "config/player_configuration.h"
#include "engine/render/screen.h"
#include "engine/scene/layout.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/toggle.h"
#include "events/core/activity_panel.h"
#include "events/shu/shu_festival_page.h"
#include "events/shu/shu_puzzle_cell.h"
#include "events/shu/shu_stage_header.h"
#include "game_screen/dialogs/select_diff.h"
#include "game_screen/dialogs/selection_panel.h"
#include "home/categories/category_rules.h"
#include "home/home_panel_controler.h"
#include "i18n/mulit_language_manager_text.h"
#include "model/game_configuration.h"
#include "model/jie_ri_data.h"
#include "model/recommendation_algorithm.h"
#include "screen_kit/lists/expand_circular_scroll_view.h"
#include "tests/support/board_steps.h"
#include "tests/support/home_steps.h"
#include "tests/support/journal_entries.h"
#include "tests/support/win_steps.h"

namespace devava {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

GameConfiguration& Model() { return GameConfiguration::Instance(); }

/// The vertical festival pages. Their festivals never open, so the game never shows them: the tests open them on the
/// host as the game would once a festival's dates allow it.
class FestivalVertical : public Scenario {
 protected:
  /// A stage header's count, in the language of the run.
  static std::string Stage(int number) { return Localised("Activity_Stage", "Stage {0}", number); }
  // These are the names of the pages' root objects, and Path puts them in front of everything
  // inside the list.
  static constexpr std::string_view kHalloween = "Activity_WanShengJie_2021";
  static constexpr std::string_view kChristmas = "Activity_ShengDanJie_2021";

  // Test value A selects the vertical Christmas page. It has to be set before Open creates that
  // page, or the cast there could give an empty handle.
  void Boot() {
    BootToHome(game);
    PlayerConfiguration::Instance().GameActivity_ShengDanJie_2021.Set("A");
  }
  Handle<Activity_Panel> Host() { return game.Get<HomePanelControler>("Panel")->mActivityPanel.As<Activity_Panel>(); }

  template <class Page>
  Handle<Page> Open() {
    // The host is put in place without its entrance, since the page is created on it directly and
    // not through ShowHomePanel. The wait lets the page build its list. As gives an empty handle
    // for a page of another type, so tests check the result before they rely on it.
    Host()->NoAnimationInScene();
    if constexpr (std::is_same_v<Page, WanShengJie_2021_Activity>) {
      Host()->CreateWanShengJie_2021(true, true);
    } else {
      Host()->CreateShengDanJie_2021(true, "", true);
    }
    game.Wait(1.5s);
    return Host()->mActivity_List.back().template As<Page>();
  }

  /// The puzzles of each stage of that festival.
  static std::vector<std::vector<std::string>> Stages(Activity_type festival) {
    std::vector<std::vector<std::string>> stages;
    // Groups and entries keep the catalogue's order, so stages[2][3] is the fourth puzzle of the
    // third stage, the one that the cell named 2-3 shows.
    for (const CategorysPtr& group : Activity_DataManger::Instance().Festival(festival)->Groups()) {
      auto& sids = stages.emplace_back();
      for (const OneCategory& entry : group->oneCategorys) sids.push_back(entry.PuzzleSid);
    }
    return stages;
  }
  // Adds to the wins already stored, so calls build on each other. GetFinishPuzzleInfo comes last,
  // once the whole list is stored, to let the model know them.
  static void Finish(const std::vector<std::string>& sids) {
    for (const auto& sid : sids) StoreWin({.sid = sid});
    Model().GetFinishPuzzleInfo();
  }
  // Headers are named by the stage's index from zero and cells by stage and place: 2 is the header
  // of stage 3, and 2-3 is that stage's fourth cell. An empty part gives the list's content
  // itself.
  static std::string Path(std::string_view page, std::string_view part) {
    return fmt::format("{}/ExpandScrollView/Content/{}", page, part);
  }
  /// How far below the top of the list that stage's header stands.
  float HeaderDepth(std::string_view page, int stage) {
    // World y grows upwards, so the header's top is subtracted from the view's. A header flush
    // with the top gives 0, and one that has scrolled out above gives a negative depth.
    const Rect view = game.Get(fmt::format("{}/ExpandScrollView", page))->WorldBounds();
    return view.max.y - game.Get(Path(page, std::to_string(stage)))->WorldBounds().max.y;
  }
  void WaitForPicture(const std::string& cell) {
    // A cell can exist before a puzzle is bound to it, and the puzzle before its thumbnail has
    // loaded, so both are checked, in that order.
    game.WaitUntil([&] {
      const auto view = game.Get<ShuPuzzleCell>(cell);
      return view->puzzleInfo && view->puzzleInfo->thumbnail;
    });
  }
  /// Opens the Christmas page with its first three stages finished, once the second stage's header knows the picture
  /// that its chest gives.
  std::pair<Handle<ShengDanJie_Shu_2021_Activity>, Handle<ShengDanJie_Shu_2021_Activity_PuzzleGroup>> OpenWithAChest() {
    Boot();
    const auto stages = Stages(Activity_type::ActivityName_ShengDanJie_2021);
    // Stages 0, 1 and 2 are finished, and the header taken below is the one named 2. Its chest is
    // therefore due, with its own stage and all before it complete.
    for (int k = 0; k < 3; ++k) Finish(stages[k]);
    const auto page = Open<ShengDanJie_Shu_2021_Activity>();
    const auto header = game.Get<ShengDanJie_Shu_2021_Activity_PuzzleGroup>(Path(kChristmas, "2"));
    game.WaitUntil([&] { return !header->GetNeedRewardPuzzle().empty(); });
    // The page was first bound before the reward's name had come. Building the items again lets
    // the header see its chest with the reward known, and the tests rely on that state.
    page->StartCreateItem();
    game.Wait(1s);
    return {page, header};
  }
  bool LockShown(std::string_view page, std::string_view cell) {
    // Asks for the lock's own active flag, so the answer does not depend on whether the cell is
    // scrolled into view.
    return game.Get(Path(page, cell))->Child("EveryItem/ShowImage/Lock_BGImage")->IsActiveSelf();
  }
};

TEST_F(FestivalVertical, ChristmasListsItsStagesAndOpensAtTheFirstUnfinished) {
  Boot();
  const auto stages = Stages(Activity_type::ActivityName_ShengDanJie_2021);
  ASSERT_THAT(stages, SizeIs(5));
  Finish(stages[0]);
  Finish(stages[1]);
  // Two wins leave stage 3 begun but unfinished, so it is the stage at which the page should open.
  Finish({stages[2][0], stages[2][1]});
  const auto page = Open<ShengDanJie_Shu_2021_Activity>();
  ASSERT_TRUE(page);
  game.Shot("christmas-vertical");

  EXPECT_NEAR(HeaderDepth(kChristmas, 2), 50, 1) << "the page opens at stage 3";
  EXPECT_EQ(game.TextOf(Path(kChristmas, "2") + "/TitleImage/Title/Stage"), Stage(3));
  EXPECT_EQ(game.TextOf(Path(kChristmas, "2") + "/TitleImage/Title"),
            GetCateiorsName(*Activity_DataManger::Instance().mShengDanJie_2021.Groups()[2]));
  // The answer is an index from zero: with stages 1 and 2 finished, the last finished one is at 1.
  EXPECT_EQ(page->LastAllUnLockGroup(), 1);
  // The paths count from zero and the messages from one. Cell 2-3 belongs to stage 3, which is
  // open because stage 2 is finished, and 3-0 belongs to stage 4, which waits for stage 3.
  EXPECT_FALSE(LockShown(kChristmas, "2-3")) << "stage 2 is finished";
  EXPECT_TRUE(LockShown(kChristmas, "3-0")) << "stage 3 is not";
  EXPECT_EQ(game.Get(Path(kChristmas, "2") + "/TitleImage/ShuImage")->Height(), 2 * 440 + 180);
  EXPECT_FALSE(game.IsShown(Path(kChristmas, "4") + "/TitleImage/ShuImage")) << "the last stage has no connector";

  // The chest of stage 3 waits for the stage.
  const std::string chest = Path(kChristmas, "2") + "/TitleImage/Title/Stage/Button";
  EXPECT_TRUE(game.IsShown(chest));
  // The chest can be seen and tapped before it is due. Half a second later there must be neither a
  // reward row nor a report that it became active.
  game.Tap(chest);
  game.Wait(0.5s);
  EXPECT_THAT(Model().GetActivityRewardPuzzleData(), IsEmpty());
  EXPECT_THAT(JournalEvents("event_chest1_active"), IsEmpty());

  // A locked puzzle reports the tap and opens nothing; an open one starts the festival's game.
  WaitForPicture(Path(kChristmas, "3-0"));
  game.Tap(Path(kChristmas, "3-0") + "/EveryItem");
  game.Wait(0.8s);
  // In the format string a doubled brace stands for a single one, so the expected entry is a plain
  // JSON object holding the sid of the first puzzle of stage 4.
  EXPECT_THAT(JournalEvents("event_item_click"), ElementsAre(fmt::format(R"({{"sid":"{}"}})", stages[3][0])));
  EXPECT_FALSE(game.IsShown("SelectionPanel"));

  // The third of stage 3 is priced.
  EXPECT_EQ(game.TextOf(Path(kChristmas, "2-2") + "/EveryItem/CoinCost/PuzzleCost"),
            std::to_string(Model().GetOnePuzzleInfo(stages[2][2])->BasePrice));
  // The fourth puzzle is used because the third has a price; this one goes straight to the start
  // dialog.
  WaitForPicture(Path(kChristmas, "2-3"));
  game.Tap(Path(kChristmas, "2-3") + "/EveryItem");
  game.WaitFor("SelectionPanel/StartButton");
  EXPECT_EQ(Model().chooseMapname, stages[2][3]);
  EXPECT_EQ(Model().gameReferrer, GameReferrer::ACTIVITY);
}

TEST_F(FestivalVertical, HalloweenGreysALockedStageAndOpensAtTheStageBeingPlayed) {
  Boot();
  const auto stages = Stages(Activity_type::ActivityName_WanShengJie_2021);
  ASSERT_THAT(stages, SizeIs(5));
  const auto page = Open<WanShengJie_2021_Activity>();
  ASSERT_TRUE(page);
  game.Shot("halloween-vertical");
  // With an empty part this gives the TitleImage itself, whose sprite tells a locked stage from an
  // open one.
  const auto header = [&](int stage, std::string_view part) {
    return Path(kHalloween, std::to_string(stage)) + "/TitleImage" + std::string(part);
  };
  EXPECT_EQ(page->GetFirstItemIndex(), 0) << "stage 1 is being played";
  EXPECT_EQ(game.SpriteOf(header(0, "")), "UITexture/Home/Activity/WanShengJie_2021/unlock");
  EXPECT_EQ(game.TextOf(header(0, "/GourpText")), "1");
  EXPECT_TRUE(game.IsShown(header(0, "/Title/FirstImage")));
  EXPECT_EQ(game.SpriteOf(header(1, "")), "UITexture/Home/Activity/WanShengJie_2021/lock");
  EXPECT_FALSE(game.IsShown(header(1, "/GourpText")));
  EXPECT_TRUE(game.IsShown(header(1, "/Medal/Lock")));
  EXPECT_FALSE(game.IsShown(header(1, "/Title/FirstImage")));
  EXPECT_EQ(game.TextOf(header(1, "/Title/Stage")), Stage(2));
  EXPECT_EQ(game.Get(header(1, "/ShuImage"))->Height(), 2 * 440 + 140);
  EXPECT_TRUE(LockShown(kHalloween, "1-0"));

  // The page is hidden while the wins are stored and then shown again, and it is that second
  // showing that brings the headers, locks and scroll position up to date.
  page->ShowThisPanel(false, false);
  Finish(stages[0]);
  Finish(stages[1]);
  page->ShowThisPanel(true, false);
  game.Wait(1.5s);
  // This page answers 3 where the Christmas page answers 1 for the same two finished stages. The
  // two results are not interchangeable: here it equals the number, counted from one, of the stage
  // being played.
  EXPECT_EQ(page->LastAllUnLockGroup(), 3);
  EXPECT_NEAR(HeaderDepth(kHalloween, 2), 50, 1) << "stage 3 is being played";
  EXPECT_EQ(game.SpriteOf(header(1, "")), "UITexture/Home/Activity/WanShengJie_2021/unlock");
  EXPECT_TRUE(game.Get(header(1, "/GourpText"))->IsActiveSelf()) << "above the view now";
  EXPECT_FALSE(LockShown(kHalloween, "2-0"));
  for (const int stage : {2, 3, 4}) {
    // Reads the active flag and not IsShown, because the lower stages may lie outside the view.
    EXPECT_EQ(game.Get(Path(kHalloween, std::to_string(stage)))->Child("TitleImage/ShuImage")->IsActiveSelf(),
              stage != 4)
        << "only the last stage has no connector: " << stage;
  }

  game.Tap(std::string(kHalloween) + "/BackButton");
  game.WaitUntilGone("ActivityPanel");
  EXPECT_TRUE(game.IsShown("GalleryPanel"));
  EXPECT_THAT(JournalEvents("event_page_back"), SizeIs(1));
}

// The festival's scene scrolls away with the list, so that no header ever covers it, and the bar under the title
// takes its place.
TEST_F(FestivalVertical, TheScenesScrollAwayWithTheListAndTheBarTakesTheirPlace) {
  Boot();
  for (const std::string_view name : {kChristmas, kHalloween}) {
    // Both branches are converted to a handle of the shared base, since the two page types differ
    // and a conditional expression needs one common type.
    const Handle<ShuFestivalPage> page = name == kChristmas
                                             ? Handle<ShuFestivalPage>(Open<ShengDanJie_Shu_2021_Activity>())
                                             : Handle<ShuFestivalPage>(Open<WanShengJie_2021_Activity>());
    const std::string label(name);
    const auto hero = game.Get(label + "/Hero");
    const auto bar = game.Get<ui::CanvasGroup>(label + "/TopBar");
    // Taken before any scrolling, as the reference for both distances below. ShowItem is given a
    // distance from the top of the list, not a step from the last position.
    const float heroTop = hero->WorldBounds().max.y;
    EXPECT_EQ(bar->alpha, 0) << name;
    game.Shot(label + "-top");

    for (const float scrolled : {300.0f, 1400.0f}) {
      page->List()->ShowItem(scrolled);
      game.Wait(0.1s);
      game.Shot(fmt::format("{}-scrolled-{}", label, scrolled));
      const Rect scene = hero->WorldBounds();
      // The scene moves up, so the difference is negative. The factor turns list units into world
      // units: on a page 1920 high a scroll of 300 moves it by 300, on one 960 high by 150.
      EXPECT_NEAR(heroTop - scene.max.y, -scrolled * game.Get(label)->WorldBounds().Height() / 1920, 1) << name;
      for (const Handle<Object>& header : game.Get(Path(label, ""))->Children()) {
        // The content also holds puzzle cells and may hold inactive objects; only active stage
        // headers are compared with the scene.
        if (!header->IsActive() || !header->Get<ShuStageHeader>()) continue;
        EXPECT_LE(header->Child("TitleImage")->WorldBounds().max.y, scene.min.y)
            << name << " " << header->Name() << " covers the scene";
      }
    }
    // The bar was fully transparent at the top. It is checked after the longer scroll, by which
    // time it must be fully opaque.
    EXPECT_EQ(bar->alpha, 1) << name;
  }
}

TEST_F(FestivalVertical, ADragThatStartsOnAStageHeaderDoesNotScrollTheList) {
  Boot();
  const auto page = Open<WanShengJie_2021_Activity>();
  const auto content = page->List()->Content();
  // The same drag is made from the header of stage 2 and from a puzzle cell. The cell is the
  // control: it proves that this drag does scroll the list when it starts elsewhere.
  for (const auto& [from, scrolls] : {std::pair("1", false), std::pair("0-2", true)}) {
    const float before = content->AnchoredPosition().y;
    const Vec2 start = game.CentreOf(Path(kHalloween, from));
    game.Drag(start, start + Vec2(0, 500));
    game.Wait(1s);
    EXPECT_EQ(content->AnchoredPosition().y != before, scrolls) << from;
  }
}

// Only the stage just before a puzzle's own decides its lock, and a puzzle that also stands in the first stage is never
// locked.
TEST_F(FestivalVertical, APuzzlesLockFollowsTheStageJustBeforeTheFirstThatHoldsIt) {
  Boot();
  const auto sids = Stages(Activity_type::ActivityName_ShengDanJie_2021);
  const std::string shared = sids[0][0], first = sids[0][1], second = sids[1][0], third = sids[2][0];
  const auto page = Open<ShengDanJie_Shu_2021_Activity>();
  // Makes a stage that has nothing but its puzzles' ids, which is enough for the lock to be worked
  // out.
  const auto stage = [](std::vector<std::string> puzzles) {
    auto group = std::make_shared<Categorys>();
    for (auto& sid : puzzles) group->oneCategorys.push_back({.PuzzleSid = std::move(sid)});
    return group;
  };
  // The stages are replaced on the open page without building it again, so the checks concern
  // IsLock alone and not what the cells show. The shared puzzle stands in the first and the third
  // stage; the first place counts, and no stage comes before it.
  page->Activity_Categorys = {stage({shared, first}), stage({second}), stage({shared, third})};
  EXPECT_FALSE(page->IsLock(shared));
  EXPECT_TRUE(page->IsLock(second)) << "the first stage is unfinished";
  EXPECT_TRUE(page->IsLock(third)) << "the second stage is unfinished";
  // The first stage stays unfinished on purpose. The third opens all the same, which shows that
  // the lock does not look further back than one stage.
  Finish({second});
  EXPECT_FALSE(page->IsLock(third)) << "the second stage is finished, whatever the first shows";
}

TEST_F(FestivalVertical, ABuildWithoutStagesKeepsAskingForThemUntilTheyCome) {
  Boot();
  httpdata& client = httpdata::Instance();
  // Keeps the real id for later and puts in one under which no stages are found. This comes after
  // booting and before the page is created, so the page's first request already comes back empty.
  const int christmas = std::exchange(client.Activity_ShengDanJie_2021_GID, 999999);
  const auto page = Open<ShengDanJie_Shu_2021_Activity>();
  ASSERT_TRUE(page);
  // A second build is asked for while the page still has no stages, so the waiting has to survive
  // being started twice.
  page->StartCreateItem();
  game.Wait(3s);
  EXPECT_THAT(page->Activity_Categorys, IsEmpty());
  EXPECT_FALSE(game.IsShown(Path(kChristmas, "0")));

  client.Activity_ShengDanJie_2021_GID = christmas;
  // Nothing is called on the page after the id is put back. The stages can come only from its own
  // repeated asking, which has 2.5 s to succeed.
  game.Wait(2.5s);
  EXPECT_THAT(page->Activity_Categorys, SizeIs(5));
  EXPECT_EQ(game.TextOf(Path(kChristmas, "0") + "/TitleImage/Title/Stage"), Stage(1));
}

TEST_F(FestivalVertical, APageWithoutItsListIsAFaultThatNamesIt) {
  Boot();
  Host()->NoAnimationInScene();
  for (const char* layout : {"Prefabs/Activity/ActivityPrefabs/WanShengJie/Activity_WanShengJie_2021",
                             "Prefabs/Activity/ActivityPrefabs/ShengDanJie2021/Shu/Activity_ShengDanJie_2021"}) {
    // Takes the real layout and removes just the list component, leaving the object that carried
    // it. The fault can then name the full path at which the component was expected.
    const auto page = InstantiateXml(fmt::format(R"(
        <Object name="NoList" from="{}">
          <Change path="ExpandScrollView"><Remove component="ExpandCircularScrollView"/></Change>
        </Object>)",
                                                 layout),
                                     Host()->object)
                          ->Get<ShuFestivalPage>();
    // Waking the page already raises one fault, which is counted and taken here, before SetData is
    // expected to throw.
    EXPECT_EQ(game.TakeFaults(), 1) << "the page's wake";
    EXPECT_THROW(page->SetData(Host()), MissingPart);
    EXPECT_THAT(game.logLines, testing::Contains(testing::HasSubstr(
                                   "no ExpandCircularScrollView at Canvas/ActivityPanel/NoList/ExpandScrollView")));
    // Destroyed at once, because the next round puts another object with the same name under the
    // same parent.
    page->object->DestroyNow();
  }
}

TEST_F(FestivalVertical, APageThatLacksAPartItsLayoutAlwaysHasNamesIt) {
  Boot();
  // These objects have the page component and no children, so the back button is the first part
  // that SetData fails to find.
  for (const char* xml : {R"(<Object name="Bare" stretch="0"><WanShengJie_2021_Activity/></Object>)",
                          R"(<Object name="Bare" stretch="0"><ShengDanJie_Shu_2021_Activity/></Object>)"}) {
    const auto page = InstantiateXml(xml, Host()->object)->Get<ShuFestivalPage>();
    // Catches the exception by hand, because its text has to be read as well. Reaching ADD_FAILURE
    // means that SetData returned without complaint.
    try {
      page->SetData(Host());
      ADD_FAILURE() << "a page without its back button opened: " << xml;
    } catch (const MissingPart& missing) {
      EXPECT_THAT(missing.what(), testing::HasSubstr("no Button at Canvas/ActivityPanel/Bare/BackButton"));
    }
    page->object->DestroyNow();
  }
}

TEST_F(FestivalVertical, AChestOpensOnceWhenItsStageAndAllBeforeItAreFinished) {
  // This message is expected from the end of the test, where a header is given index 5, the sixth
  // stage.
  game.allowedErrors = {"no title picture for stage 6"};
  const auto [page, header] = OpenWithAChest();
  EXPECT_THAT(JournalEvents("event_chest1_active"), SizeIs(1)) << "once a showing, however often it is bound";
  EXPECT_THAT(JournalEvents("event_chest2_active"), IsEmpty());

  // Scrolls to 50 short of the header, so that it stands 50 below the top. If its position were
  // -2000, the sum would be -1950 and the list would scroll by 1950.
  page->List()->ShowItem(std::abs(page->List()->GetExpandPosInfo(2).y + 50));
  game.Wait(0.6s);
  game.Shot("christmas-chest-ready");
  // Two clicks come before the reward is stored and a third well after it. One row and one opening
  // event must be all that they leave.
  header->ClickBox();
  header->ClickBox();
  game.WaitUntil([&] { return !Model().GetActivityRewardPuzzleData().empty(); });
  game.Wait(2s);
  header->ClickBox();
  game.Wait(1s);
  const auto rows = Model().GetActivityRewardPuzzleData();
  ASSERT_THAT(rows, SizeIs(1));
  EXPECT_EQ(rows[0].PuzzleSid, header->GetNeedRewardPuzzle());
  EXPECT_EQ(rows[0].Source, "Activity_ShengDan_2021");
  EXPECT_THAT(JournalEvents("event_chest1_open"), SizeIs(1));
  // Binds the items again, so the open chest seen below comes from the stored reward and not just
  // from the opening that has played.
  page->StartCreateItem();
  game.Wait(1s);
  EXPECT_EQ(game.SpriteOf(Path(kChristmas, "2") + "/TitleImage/Title/Stage/Button/FirstImage"),
            "UITexture/Home/Activity/ShengDanJie_2021/All/ShengDanLiHe_Xiao_Kai");

  game.Shot("christmas-chest-opened");

  // Given to the fifth stage, which is not finished, the header shows that stage's chest closed.
  header->SetTagName(4, page->Activity_Categorys[4], page);
  EXPECT_EQ(game.SpriteOf(Path(kChristmas, "2") + "/TitleImage/Title/Stage/Button/FirstImage"),
            "UITexture/Home/Activity/ShengDanJie_2021/All/ShengDanLiHe_Xiao_Guan");

  // A sixth stage has no picture of its own: it keeps the one it has, and its cells are bound all the same.
  const auto before = game.SpriteOf(Path(kChristmas, "2") + "/TitleImage");
  // The index and the stage are separate arguments. Index 5 decides the number and the title
  // picture, while an existing stage supplies the puzzles, as the festival has only five.
  header->SetTagName(5, page->Activity_Categorys[2], page);
  EXPECT_EQ(game.SpriteOf(Path(kChristmas, "2") + "/TitleImage"), before);
  EXPECT_EQ(game.TextOf(Path(kChristmas, "2") + "/TitleImage/Title/Stage"), Stage(6));
}

// On the short screen the opened chest's card keeps below the page's title and clear of the tab bar, and its picture
// gives way between the card's title and its button.
TEST_F(FestivalVertical, OnAShortScreenTheOpenedChestKeepsBelowTheTitleAndAboveTheTabBar) {
  // The screen has to be chosen before the game boots, and OpenWithAChest does the booting.
  game.options.screen = {1080, 1350};
  const auto [page, header] = OpenWithAChest();
  page->List()->ShowItem(std::abs(page->List()->GetExpandPosInfo(2).y + 50));
  game.Wait(0.6s);
  header->ClickBox();
  const std::string chest = std::string(kChristmas) + "/ShengDanJieBaoXiang_Panel/GetGroup/BG";
  game.WaitFor(chest + "/GetButton");
  // The button can be there before the card has come to rest, and bounds measured while it moves
  // would mean little.
  game.Wait(1s);

  const Rect card = game.Get(chest)->WorldBounds();
  // With y growing upwards, the card's top may reach no higher than the lower edge of the title,
  // and its bottom no lower than the upper edge of the tab bar.
  EXPECT_LE(card.max.y, game.Get(std::string(kChristmas) + "/Title")->WorldBounds().min.y);
  EXPECT_GE(card.min.y, game.Get("BottomNavigationBar")->WorldBounds().max.y);
  const Rect title = game.Get(chest + "/Title")->WorldBounds(), photo = game.Get(chest + "/Photo")->WorldBounds();
  const Rect button = game.Get(chest + "/GetButton")->WorldBounds();
  EXPECT_LE(photo.max.y, title.min.y);
  EXPECT_GE(photo.min.y, button.max.y);
  EXPECT_NEAR(photo.Width(), photo.Height(), 1) << "the picture keeps its shape";
  // The intersection equals the card only if no part of it lies outside the screen.
  EXPECT_EQ(card.Intersection(Screen::Bounds()), card) << "the card is whole";
}

TEST_F(FestivalVertical, ThePagesSpeakThePlayersLanguage) {
  // Set before Boot, so that the game starts in German and the pages are built with German text.
  game.options.locale = "de_DE";
  Boot();
  Open<ShengDanJie_Shu_2021_Activity>();
  game.Shot("christmas-vertical-german");
  EXPECT_EQ(game.TextOf(Path(kChristmas, "0") + "/TitleImage/Title/Stage"), "Etappe 1");
  EXPECT_EQ(game.TextOf(Path(kChristmas, "0") + "/TitleImage/Title"), "Erster Schnee");
  EXPECT_EQ(game.TextOf(std::string(kChristmas) + "/Title"), "Weihnachtspuzzles");
  const auto halloween = Open<WanShengJie_2021_Activity>();
  game.Shot("halloween-vertical-german");
  EXPECT_EQ(game.TextOf(Path(kHalloween, "1") + "/TitleImage/Title/Stage"), "Etappe 2");
  EXPECT_EQ(game.TextOf(Path(kHalloween, "1") + "/TitleImage/Title"), "Tief im Wald");

  // A stage that the table does not name keeps the catalogue's name.
  auto unnamed = std::make_shared<Categorys>(*halloween->Activity_Categorys[1]);
  unnamed->categoryName = "Moonrise";
  game.Get<WanShengJie_2021_Activity_PuzzleGroup>(Path(kHalloween, "1"))->SetTagName(1, unnamed, halloween);
  EXPECT_EQ(game.TextOf(Path(kHalloween, "1") + "/TitleImage/Title"), "Moonrise");
}

TEST_F(FestivalVertical, AWinFromAFestivalPageCompletesEveryFestivalThatItFinishes) {
  Boot();
  const auto christmas = Stages(Activity_type::ActivityName_ShengDanJie_2021);
  std::vector<std::string> all;
  for (const auto& stage : christmas) all.insert(all.end(), stage.begin(), stage.end());
  const std::string last = all.back(), beforeLast = all[all.size() - 2];
  // Leaves exactly two Christmas puzzles unfinished, and the table below wins them one after the
  // other.
  all.resize(all.size() - 2);
  Finish(all);
  const auto halloween = Stages(Activity_type::ActivityName_WanShengJie_2021);
  // All of Halloween is finished too, so that the table's last row shows that even then it reports
  // no completion.
  for (const auto& stage : halloween) Finish(stage);

  const struct {
    std::string sid;
    GameReferrer referrer;
    // A running total, since the journal keeps the entries of earlier rows: the rows expect 0, 0,
    // 1, 2 and 2. Their order matters, as each row also keeps the wins of those before it.
    size_t completions;
  } wins[] = {
      {beforeLast, GameReferrer::ACTIVITY, 0},  // one puzzle is left
      {last, GameReferrer::NORMAL, 0},          // not played from the page
      {last, GameReferrer::ACTIVITY, 1},
      {last, GameReferrer::ACTIVITY, 2},             // every later win reports it again
      {halloween[0][0], GameReferrer::ACTIVITY, 2},  // Halloween counts the stage being played, and never completes
  };
  for (const auto& win : wins) {
    JumpToWin(game, {.sid = win.sid, .referrer = win.referrer});
    game.Wait(0.5s);
    EXPECT_THAT(JournalEvents("event_complete"), SizeIs(win.completions)) << win.sid;
  }
}

TEST_F(FestivalVertical, TheBoardReportsTheFestivalProgressOfAWonFestivalPuzzle) {
  Boot();
  const auto stages = Stages(Activity_type::ActivityName_ShengDanJie_2021);
  Finish(stages[0]);
  // The first stage is finished beforehand and this is the first puzzle of the second, so the
  // reported group 1 is an index from zero. The puzzle is started as a festival game and solved on
  // the board, not stored as a win.
  StartPuzzle(game, {.size = PiecesCount::P_3X3, .sid = stages[1][0], .referrer = GameReferrer::ACTIVITY});
  SolvePuzzle(game);
  EXPECT_THAT(JournalEvents("event_game_win"), ElementsAre(R"({"group":"1","progress":"5"})"));
}

TEST_F(FestivalVertical, TheStartDialogShowsTheLeavesThatASpringWinPays) {
  // The date lies inside the spring festival, and both it and the test preference are set before
  // booting.
  game.options.now = DateTime(2022, 3, 12, 10, 0, 0);
  game.preferences["KEY_Game_Collect_Test"] = "B";
  Boot();
  const auto spring = Stages(Activity_type::ActivityName_ChunJiJieRi_2022);
  const auto dialog = game.Get<HomePanelControler>("Panel")->mSelectionPanel;
  // The empty sid stands for a puzzle from outside the festival, replaced below by the first of
  // the whole catalogue. Both are started with the same festival referrer, so the puzzle alone
  // decides whether leaves are shown.
  for (const auto& [sid, shown] : {std::pair(spring[0][0], true), std::pair(std::string(), false)}) {
    const std::string picture = sid.empty() ? Model().everyPuzzleInfo.front()->PuzzleSid : sid;
    dialog->StartOrContinue(picture, "activity", GameReferrer::ACTIVITY, true);
    game.Wait(0.8s);
    EXPECT_EQ(dialog->Child("Photo/Reward_BackGround/RewardImage_Chip")->IsActiveSelf(), shown) << picture;
    if (shown) {
      game.Shot("spring-start-dialog-leaves");
      // The expected number is worked out from the size and the rotation switch that the dialog
      // has at that moment, so the check does not depend on which ones it starts with.
      EXPECT_EQ(
          game.TextOf(dialog->Child("Photo/Reward_BackGround/RewardImage_Chip")),
          std::to_string(ChunJiJieRi_2022_Data::GetWinChipBase(dialog->Child<SelectDiff>("Scroll View")->CurrentSize(),
                                                               dialog->Child<ui::Toggle>("IsRoutation")->IsOn())));
    }
    // Closed, and given time to go, so that the second puzzle starts from a closed dialog and not
    // on top of the first.
    dialog->ClosePanel(false);
    game.Wait(0.5s);
  }
}

TEST_F(FestivalVertical, AfterAFestivalWinTheOpenFestivalOffersItsNextPuzzle) {
  game.options.now = DateTime(2022, 3, 12, 10, 0, 0);
  Boot();
  const auto spring = Stages(Activity_type::ActivityName_ChunJiJieRi_2022);
  // One win leaves the first group unfinished, so there is still a puzzle in it to offer.
  Finish({spring[0][0]});
  const PuzzleInfoPtr won = Model().GetOnePuzzleInfo(spring[0][0]);
  // Asks the recommendation directly, with the whole catalogue to choose from. The festival
  // referrer and the won puzzle have to lead it back to the same group, and the won puzzle itself
  // must not come up again.
  const PuzzleInfoPtr next =
      RecommendationAlgorithm::Instance().GetOne(GameReferrer::ACTIVITY, Model().everyPuzzleInfo, won, true, {});
  ASSERT_TRUE(next);
  EXPECT_THAT(spring[0], testing::Contains(next->PuzzleSid));
  EXPECT_NE(next->PuzzleSid, won->PuzzleSid);
}

}  // namespace
}  // namespace devava
