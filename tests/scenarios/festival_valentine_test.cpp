/*
 * Follows the Valentine page from its opening to a collected chest, with the network on, off and
 * coming back. Boot sets a date inside the festival, wins are stored before the page opens, and
 * Open asks the home panel for the page by name. The page then builds its bar of points and may
 * hold input behind BlokeScreen while an unlock plays, so the tests wait for both before they
 * touch a chest. Rewards reads the outcome from the database, not from the screen.
 */
#include "catalogue/client/httpdata.h"
#include "engine/anim/animator.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "events/heng/heng_activity.h"
#include "events/heng/jie_ri_dong_hua_2022.h"
#include "events/heng/jie_ri_select_categroy.h"
#include "home/home_panel_controler.h"
#include "i18n/language_key.h"
#include "i18n/mulit_language_manager_text.h"
#include "model/activity_data_manger.h"
#include "model/game_configuration.h"
#include "tests/support/direct_start.h"
#include "tests/support/home_steps.h"
#include "tests/support/journal_entries.h"

namespace devava {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

constexpr const char* kPage = "Activity_QingRenJie_2022_Selection";
constexpr const char* kOverlay = "JieRiBaoXiang_Panel";

class ValentinePage : public Scenario {
 protected:
  void Boot() {
    game.options.now = DateTime(2022, 2, 5, 10, 0, 0);
    BootToHome(game);
  }
  static const QingRenJie_2022_Data& Valentine() { return QingRenJie_2022_Data::Instance(); }
  // The wins are stored first and GetFinishPuzzleInfo is called after them, so that the model
  // knows them by the time the page opens and counts finished groups.
  static void FinishFirstGroup() {
    for (const OneCategory& entry : Valentine().Groups().front()->oneCategorys) StoreWin({.sid = entry.PuzzleSid});
    GameConfiguration::Instance().GetFinishPuzzleInfo();
  }
  // Comes back as soon as the page is there, which is before its points are built and before a due
  // unlock has played.
  void Open() {
    game.Get<HomePanelControler>("Panel")->ShowHomePanel(
        {.ShowChoosePanel = HomeTabId::Activity, .WhichCateor_Two = "ActivityName_QingRenJie_2022", .SendEvent = true});
    game.WaitFor(kPage);
  }
  Handle<HengActivity> Page() { return game.Get<HengActivity>(kPage); }
  std::vector<std::string> Rewards() const {
    return game.SqlColumn("DevavaGameCache.db", "SELECT PuzzleName || ' ' || Source FROM ActivityRewardPuzzle");
  }
};

TEST_F(ValentinePage, AFinishedFirstGroupUnlocksTheSecondAndItsChestOpensOnceHoweverOftenItIsTapped) {
  Boot();
  FinishFirstGroup();
  Open();
  EXPECT_TRUE(game.IsShown("BlokeScreen"));
  // Both conditions are needed: at(1) below throws while the list is still empty, and a shown
  // BlokeScreen means that the unlock is still playing.
  game.WaitUntil([&] { return !Page()->mProcessPoint_List.empty() && !game.IsShown("BlokeScreen"); });
  game.Wait(0.5s);
  game.Shot("valentine-page");
  EXPECT_EQ(game.Preference("KEY_QingRenJieDongHuaFinish2022"), 1);
  EXPECT_EQ(Page()->Current_Categorys_Index, 1) << "the row settles on the first group not finished";
  EXPECT_THAT(JournalEvents("event_chest1_active"), Not(IsEmpty())) << "an available chest reports as it is drawn";

  // The chest keeps its listener until it opens, so quick taps all reach it; it opens once.
  const auto chest = Page()->mProcessPoint_List.at(1)->Get<ui::Button>();
  // Two presses come before the overlay is up and a third while it is open. The single overlay,
  // journal event and reward row below show that the later ones add nothing.
  chest->Press();
  chest->Press();
  game.WaitFor(std::string(kOverlay) + "/GetButton");
  chest->Press();
  game.Wait(1s);
  game.Shot("valentine-chest");
  EXPECT_THAT(game.All<JieRiDongHua_2022>(), SizeIs(1));
  EXPECT_THAT(JournalEvents("event_chest1_open"), SizeIs(1));
  const std::string reward = GameConfiguration::Instance().GetActivityRewardPuzzleName(
      httpdata::Instance().ActivityReward_QingRenJie_2022_TagID, 0);
  EXPECT_THAT(Rewards(), ElementsAre(reward + " Activity_QingRenJie_2022"));

  // Collect works once, and gives the carousel back.
  const auto collect = game.Get<ui::Button>(std::string(kOverlay) + "/GetButton");
  // The button is fetched once and pressed twice in a row, so the second press arrives before the
  // overlay has gone.
  collect->Press();
  collect->Press();
  game.WaitUntilGone(kOverlay);
  EXPECT_TRUE(Page()->mScrollView->Get<ui::ScrollView>()->draggable);
  EXPECT_THAT(Rewards(), SizeIs(1));

  game.Tap("Scroll View/PlayButton");
  game.WaitFor("Activity_QingRenJie_Heng_One_Selection");
  game.Wait(1s);
  game.Shot("valentine-grid");
  // The play button opens the group on which the row rests. That is the second one, with four
  // puzzles and none of them won.
  EXPECT_EQ(game.TextOf("Activity_QingRenJie_Heng_One_Selection/PuzzleCount"), "0/4");
}

// The bar can be built again while a chest's picture is on its way, from its points in another order; the chest
// that opens is the one at its place on the bar as it stands then.
TEST_F(ValentinePage, AChestWhosePictureComesLateOpensOnTheBarAsItIsThen) {
  game.allowedErrors = {"The network is off"};
  Boot();
  // Finishing the group makes the chest at point 1 available; without it the tap below would have
  // nothing to open.
  FinishFirstGroup();
  game.SetNetwork(false);
  Open();
  game.WaitUntil([&] { return !Page()->mProcessPoint_List.empty() && !game.IsShown("BlokeScreen"); });
  game.Wait(0.5s);
  EXPECT_FALSE(game.IsShown("QingRenJie_NoNet")) << "offline, the cached groups are enough";
  game.Tap(Page()->mProcessPoint_List.at(1));
  game.Wait(0.5s);
  EXPECT_FALSE(game.IsShown(kOverlay)) << "offline the picture cannot come";
  EXPECT_TRUE(game.IsShown(Labelled(Localised(LanguageKey::Home_NotNet_Retry_Content, "Please check your internet."))));

  // Replaces the points while the tapped chest still waits for its picture, so a position or
  // handle remembered from the tap no longer fits the bar.
  Page()->CreatePoints();
  game.SetNetwork(true);
  // The picture needs another attempt after the network returns, hence a time limit of its own.
  game.WaitFor(std::string(kOverlay) + "/GetButton", 40s);
  // Looks the point up in the list at each call, so it reads the bar as rebuilt and not the points
  // that were there at the tap.
  const auto sprite = [&](int point) {
    return game.SpriteOf(Page()->mProcessPoint_List.at(point)->Child("FirstImage"));
  };
  EXPECT_EQ(sprite(1), "UITexture/Home/Activity/QingRenJie_2022/JieRi_LiHe_Xiao_Kai");
  EXPECT_EQ(sprite(4), "UITexture/Home/Activity/QingRenJie_2022/start_No");
  EXPECT_FALSE(Page()->mProcessPoint_List.at(1)->Get<Animator>()->IsEnabled()) << "an open chest shakes no more";
}

TEST_F(ValentinePage, AFirstVisitWithoutGroupsGivesInputBackAfterTwoSeconds) {
  game.allowedErrors = {"The network is off"};
  game.PreferLocale("de_DE");
  Boot();
  game.SetNetwork(false);
  // No groups are found under this id. It is put in after booting and before Open, because the
  // page looks for its groups when it is shown.
  httpdata::Instance().Activity_QingRenJie_2022_GID = 999999;
  Open();
  game.Step(2);
  EXPECT_TRUE(game.IsShown("BlokeScreen"));
  EXPECT_TRUE(game.IsShown("QingRenJie_NoNet/NoData")) << "offline, the page offers a retry";
  // Input is still held two steps after the opening. Waiting 2.1 s passes the two-second limit by
  // a small margin, so a much longer hold would fail here.
  game.Wait(2.1s);
  game.Shot("valentine-offline");
  EXPECT_FALSE(game.IsShown("BlokeScreen"));
  EXPECT_TRUE(game.CanTap("QingRenJie_NoNet/NoNet_Button"));
  EXPECT_TRUE(Page()->mProcessPoint_List.empty()) << "nothing is built";
  EXPECT_FALSE(game.IsShown("Scroll View/PlayButton"));
}

}  // namespace
}  // namespace devava
