#include "events/core/activity_panel.h"
#include "events/shu/shu_festival_page.h"
#include "events/shu/shu_puzzle_cell.h"
#include "events/shu/shu_stage_header.h"
#include "game_screen/dialogs/selection_panel.h"
#include "home/home_panel_controler.h"
#include "home/lists/expand_circular_scroll_view.h"
#include "home/recommendation_algorithm.h"
#include "model/game_configuration.h"
#include "model/player_configuration.h"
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
  static constexpr std::string_view kHalloween = "Activity_WanShengJie_2021";
  static constexpr std::string_view kChristmas = "Activity_ShengDanJie_2021";

  void Boot() {
    BootToHome(game);
    PlayerConfiguration::Instance().GameActivity_ShengDanJie_2021.Set("A");
  }
  Handle<Activity_Panel> Host() { return game.Get<HomePanelControler>("Panel")->mActivityPanel.As<Activity_Panel>(); }

  template <class Page>
  Handle<Page> Open() {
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
    for (const CategorysPtr& group : Activity_DataManger::Instance().Festival(festival)->Groups()) {
      auto& sids = stages.emplace_back();
      for (const OneCategory& entry : group->oneCategorys) sids.push_back(entry.PuzzleSid);
    }
    return stages;
  }
  static void Finish(const std::vector<std::string>& sids) {
    for (const auto& sid : sids) StoreWin({.sid = sid});
    Model().GetFinishPuzzleInfo();
  }
  static std::string Path(std::string_view page, std::string_view part) {
    return fmt::format("{}/ExpandScrollView/Content/{}", page, part);
  }
  /// How far below the top of the list that stage's header stands.
  float HeaderDepth(std::string_view page, int stage) {
    const Rect view = game.Get(fmt::format("{}/ExpandScrollView", page))->WorldBounds();
    return view.max.y - game.Get(Path(page, std::to_string(stage)))->WorldBounds().max.y;
  }
  void WaitForPicture(const std::string& cell) {
    game.WaitUntil([&] {
      const auto view = game.Get<ShuPuzzleCell>(cell);
      return view->puzzleInfo && view->puzzleInfo->thumbnail;
    });
  }
  bool LockShown(std::string_view page, std::string_view cell) {
    return game.Get(Path(page, cell))->Child("EveryItem/ShowImage/Lock_BGImage")->IsActiveSelf();
  }
};

TEST_F(FestivalVertical, ChristmasListsItsStagesAndOpensAtTheFirstUnfinished) {
  Boot();
  const auto stages = Stages(Activity_type::ActivityName_ShengDanJie_2021);
  ASSERT_THAT(stages, SizeIs(5));
  Finish(stages[0]);
  Finish(stages[1]);
  Finish({stages[2][0], stages[2][1]});
  const auto page = Open<ShengDanJie_Shu_2021_Activity>();
  ASSERT_TRUE(page);
  game.Shot("christmas-vertical");

  EXPECT_NEAR(HeaderDepth(kChristmas, 2), 50, 1) << "the page opens at stage 3";
  EXPECT_EQ(game.TextOf(Path(kChristmas, "2") + "/TitleImage/Title/Stage"), "Stage 3");
  EXPECT_EQ(game.TextOf(Path(kChristmas, "2") + "/TitleImage/Title"),
            Activity_DataManger::Instance().mShengDanJie_2021.Groups()[2]->categoryName);
  EXPECT_EQ(page->LastAllUnLockGroup(), 1);
  EXPECT_FALSE(LockShown(kChristmas, "2-3")) << "stage 2 is finished";
  EXPECT_TRUE(LockShown(kChristmas, "3-0")) << "stage 3 is not";
  EXPECT_EQ(game.Get(Path(kChristmas, "2") + "/TitleImage/ShuImage")->Height(), 2 * 440 + 180);
  EXPECT_FALSE(game.IsShown(Path(kChristmas, "4") + "/TitleImage/ShuImage")) << "the last stage has no connector";

  // The chest of stage 3 waits for the stage.
  const std::string chest = Path(kChristmas, "2") + "/TitleImage/Title/Stage/Button";
  EXPECT_TRUE(game.IsShown(chest));
  game.Tap(chest);
  game.Wait(0.5s);
  EXPECT_THAT(Model().GetActivityRewardPuzzleData(), IsEmpty());
  EXPECT_THAT(JournalEvents("event_chest1_active"), IsEmpty());

  // A locked puzzle reports the tap and opens nothing; an open one starts the festival's game.
  WaitForPicture(Path(kChristmas, "3-0"));
  game.Tap(Path(kChristmas, "3-0") + "/EveryItem");
  game.Wait(0.8s);
  EXPECT_THAT(JournalEvents("event_item_click"), ElementsAre(fmt::format(R"({{"sid":"{}"}})", stages[3][0])));
  EXPECT_FALSE(game.IsShown("SelectionPanel"));

  WaitForPicture(Path(kChristmas, "2-2"));
  game.Tap(Path(kChristmas, "2-2") + "/EveryItem");
  game.WaitFor("SelectionPanel/StartButton");
  EXPECT_EQ(Model().chooseMapname, stages[2][2]);
  EXPECT_EQ(Model().gameReferrer, GameReferrer::ACTIVITY);
}

TEST_F(FestivalVertical, HalloweenGreysALockedStageAndOpensAtTheStageBeingPlayed) {
  Boot();
  const auto stages = Stages(Activity_type::ActivityName_WanShengJie_2021);
  ASSERT_THAT(stages, SizeIs(5));
  const auto page = Open<WanShengJie_2021_Activity>();
  ASSERT_TRUE(page);
  game.Shot("halloween-vertical");
  const auto header = [&](int stage, std::string_view part) {
    return Path(kHalloween, std::to_string(stage)) + "/TitleImage" + std::string(part);
  };
  EXPECT_EQ(page->GetFirstItemIndex(), 0) << "stage 1 is being played";
  EXPECT_EQ(game.SpriteOf(header(0, "")), "UITexture/Home/Activity/WanShengJie_2021/unlock");
  EXPECT_EQ(game.TextOf(header(0, "/GourpText")), "1");
  EXPECT_TRUE(game.IsShown(header(0, "/Title/FirstImage")));
  EXPECT_EQ(game.SpriteOf(header(1, "")), "UITexture/Home/Activity/WanShengJie_2021/lock");
  EXPECT_FALSE(game.IsShown(header(1, "/GourpText")));
  EXPECT_FALSE(game.IsShown(header(1, "/Title/FirstImage")));
  EXPECT_EQ(game.TextOf(header(1, "/Title/Stage")), "Stage 2");
  EXPECT_EQ(game.Get(header(1, "/ShuImage"))->Height(), 2 * 440 + 140);
  EXPECT_TRUE(LockShown(kHalloween, "1-0"));

  page->ShowThisPanel(false, false);
  Finish(stages[0]);
  Finish(stages[1]);
  page->ShowThisPanel(true, false);
  game.Wait(1.5s);
  EXPECT_EQ(page->LastAllUnLockGroup(), 3);
  EXPECT_NEAR(HeaderDepth(kHalloween, 2), 50, 1) << "stage 3 is being played";
  EXPECT_EQ(game.SpriteOf(header(1, "")), "UITexture/Home/Activity/WanShengJie_2021/unlock");
  EXPECT_TRUE(game.Get(header(1, "/GourpText"))->IsActiveSelf()) << "above the view now";
  EXPECT_FALSE(LockShown(kHalloween, "2-0"));
}

}  // namespace
}  // namespace devava
