/*
 * Runs the Christmas page of groups inside a started game and checks what a player can reach on
 * it. The fixture stores wins for the first few groups, opens the page through its host panel and
 * waits until it takes input. The tests then tap by position or by name and compare the bar's
 * sprites, the journal and the cache database. Boot has to come before Open, and WaitForInput
 * before the bar is read or tapped.
 */
#include "catalogue/client/httpdata.h"
#include "config/player_configuration.h"
#include "engine/ui/button.h"
#include "events/core/activity_panel.h"
#include "events/heng/heng_activity.h"
#include "events/heng/jie_ri_heng_one_selection.h"
#include "events/heng/jie_ri_select_categroy.h"
#include "events/heng/jie_ri_select_one.h"
#include "home/home_panel_controler.h"
#include "model/game_configuration.h"
#include "tests/support/direct_start.h"
#include "tests/support/home_steps.h"
#include "tests/support/journal_entries.h"

namespace devava {
namespace {

using testing::ElementsAre;
using testing::SizeIs;

constexpr const char* kPage = "Activity_ShengDanJie_2021_Selection";
constexpr const char* kGrid = "ActivityShengDanJie_Heng_One_Selection";

// The Christmas festival never opens by the calendar, so these open its page of groups through the host directly.
class ChristmasPage : public Scenario {
 protected:
  // Finishes whole groups from the front by storing a win for each of their puzzles.
  // GetFinishPuzzleInfo runs after the last win, so that its reading can take in all of them.
  void Boot(int finishedGroups) {
    if (!locale.empty()) game.options.locale = locale;
    BootToHome(game);
    PlayerConfiguration::Instance().GameActivity_ShengDanJie_2021.Set("B");
    const auto groups = ShengDanJie_2021_Data::Instance().Groups();
    for (int group = 0; group < finishedGroups; ++group) {
      for (const OneCategory& entry : groups[group]->oneCategorys) StoreWin({.sid = entry.PuzzleSid});
    }
    GameConfiguration::Instance().GetFinishPuzzleInfo();
  }
  void Open(const std::string& hint = "") {
    const auto host = game.Get<HomePanelControler>("Panel")->mActivityPanel.As<Activity_Panel>();
    host->object->SetActive(true);
    // An empty list means the host has made no page yet, so one is created; otherwise the page at
    // the front is shown again with the same hint.
    if (host->mActivity_List.empty()) return host->CreateShengDanJie_2021(true, hint, true);
    host->mActivity_List.front()->ShowThisPanel(true, hint, true);
  }
  Handle<HengActivity> Page() { return game.Get<HengActivity>(kPage); }
  // The bar's points appear some time after the page does, and Sprite reads them with at(), which
  // throws while the list is too short. Input also has to wait until "BlokeScreen" is gone.
  void WaitForInput() {
    game.WaitUntil([&] { return !Page()->mProcessPoint_List.empty() && !game.IsShown("BlokeScreen"); });
    game.Wait(0.5s);
  }
  std::string Sprite(int point) { return game.SpriteOf(Page()->mProcessPoint_List.at(point)->Child("FirstImage")); }

  /// The language of the run unless a test names one.
  std::string locale;
};

TEST_F(ChristmasPage, PlayOpensOnlyReachedGroupsAndTheBarStartsAtItsSign) {
  locale = "de_DE";
  Boot(1);
  Open();
  WaitForInput();
  game.Shot("christmas-page-de");
  // With one group finished the page starts on index 1, the first unfinished group. Point 0
  // therefore carries the finished sign, point 1 can be played, point 2 is not reached, and point
  // 3 is the closed chest.
  EXPECT_EQ(Page()->Current_Categorys_Index, 1);
  EXPECT_EQ(Sprite(0), "UITexture/Home/Activity/ShengDanJie_2021/Heng/ZhiShiPai");
  EXPECT_EQ(Sprite(1), "UITexture/Home/Activity/ShengDanJie_2021/Heng/Start_Yes");
  EXPECT_EQ(Sprite(2), "UITexture/Home/Activity/ShengDanJie_2021/Heng/start_No");
  EXPECT_EQ(Sprite(3), "UITexture/Home/Activity/ShengDanJie_2021/All/ShengDanLiHe_Xiao_Guan");

  // A tap only centres a card; a group not reached leaves Play shown but dead.
  const Vec2 middle = game.CentreOf(Page()->mScrollView->Cards()[1]);
  game.TapAt(middle);
  game.Wait(1s);
  EXPECT_FALSE(game.IsShown(kGrid));
  // A tap near the right edge brings the next card to the centre, so the index goes from 1 to 2.
  // The tap at x = 40 further down goes back to 1.
  game.TapAt({1040, middle.y});
  game.Wait(1s);
  EXPECT_EQ(Page()->Current_Categorys_Index, 2);
  EXPECT_TRUE(game.IsShown("Scroll View/PlayButton"));
  EXPECT_FALSE(game.IsInteractable("Scroll View/PlayButton"));

  game.TapAt({40, middle.y});
  game.Wait(1s);
  game.Tap("Scroll View/PlayButton");
  game.WaitFor(kGrid);
  game.Wait(1s);
  game.Shot("christmas-grid-de");
  // The journal holds "2" for the card at index 1. ElementsAre also proves that the visit to the
  // locked card sent no such event.
  EXPECT_THAT(JournalEvents("event_list_pv"), ElementsAre(R"({"group":"2"})"));
}

TEST_F(ChristmasPage, AGroupHintOpensThatGroupAndTheThirdGroupOpensTheFirstChest) {
  Boot(3);
  // The count of 3 goes both into the stored preferences and into the live configuration before
  // the page opens, so the two agree.
  game.preferences["KEY_ShengDanJieDongHuaFinish2021"] = 3;
  PlayerConfiguration::Instance().ShengDanJieDongHuaFinish2021.Set(3);
  const CategorysPtr last = ShengDanJie_2021_Data::Instance().Groups().back();
  Open(std::to_string(last->categoryNetid));
  game.WaitFor(kGrid);
  EXPECT_EQ(Page()->mJieRi_Heng_One_Selection->Shown(), last) << "a hint names its group, reached or not";
  game.Tap(std::string(kGrid) + "/BackButton");
  game.WaitUntilGone(kGrid);
  WaitForInput();

  // Point 3 of the bar is the chest that the third finished group opens.
  game.Tap(Page()->mProcessPoint_List.at(3));
  game.WaitFor("ShengDanJieBaoXiang_Panel/GetButton");
  game.Wait(1s);
  game.Shot("christmas-chest");
  game.Tap("ShengDanJieBaoXiang_Panel/GetButton");
  game.WaitUntilGone("ShengDanJieBaoXiang_Panel");
  const std::string reward = GameConfiguration::Instance().GetActivityRewardPuzzleName(
      httpdata::Instance().ActivityReward_ShengDanJie_2021_TagID, 0);
  // Exactly one row may exist: the reward at index 0 joined with its source. A second grant from
  // the same chest would add a row and fail here.
  EXPECT_THAT(game.SqlColumn("DevavaGameCache.db", "SELECT PuzzleName || ' ' || Source FROM ActivityRewardPuzzle"),
              ElementsAre(reward + " Activity_ShengDan_2021"));
  EXPECT_THAT(JournalEvents("event_chest1_open"), SizeIs(1));
  EXPECT_EQ(Sprite(3), "UITexture/Home/Activity/ShengDanJie_2021/All/ShengDanLiHe_Xiao_Kai");
}

}  // namespace
}  // namespace devava
