#include "engine/ui/mirror.h"
#include "engine/ui/scroll_view.h"
#include "events/heng/heng_activity.h"
#include "events/heng/jie_ri_select_categroy.h"
#include "events/heng/jie_ri_select_one.h"
#include "home/home_panel_controler.h"
#include "model/game_configuration.h"
#include "model/jie_ri_data.h"
#include "tests/support/direct_start.h"
#include "tests/support/home_steps.h"

namespace devava {
namespace {

constexpr const char* kPage = "Activity_ChunJiJieRi_2022_Selection";
constexpr std::string_view kCard = "Prefabs/Activity/ActivityPrefabs/ChunJiJieRi/2022/OneTagItem_ChunJiJieRi";

/// The row of group cards, rebuilt on the Spring Festival's page with groups of the test's choosing.
class FestivalCarousel : public Scenario {
 protected:
  void SetUp() override {
    game.options.now = DateTime(2022, 3, 12, 10, 0, 0);
    game.preferences["KEY_ChunJiJieRiDongHuaFinish2022"] = 3;
    BootToHome(game);
    // The first three groups are finished, so their cards are open.
    const CategorysList& groups = ChunJiJieRi_2022_Data::Instance().Groups();
    for (int group = 0; group < 3; ++group) {
      for (const OneCategory& entry : groups[group]->oneCategorys) StoreWin({.sid = entry.PuzzleSid});
    }
    GameConfiguration::Instance().GetFinishPuzzleInfo();
    game.Get<HomePanelControler>("Panel")->ShowHomePanel({.ShowChoosePanel = HomeTabId::Activity,
                                                          .WhichCateor_Two = "ActivityName_ChunJiJieRi_2022",
                                                          .SendEvent = true});
    game.WaitFor(kPage);
    game.WaitUntil([&] { return !Row()->Cards().empty() && !game.IsShown("BlokeScreen"); });
    game.Wait(1s);
  }
  Handle<JieRi_SelectCategroy> Row() { return game.Get<HengActivity>(kPage)->mScrollView; }
  static CategorysList Groups(int count) {
    const CategorysList& all = ChunJiJieRi_2022_Data::Instance().Groups();
    return {all.begin(), all.begin() + count};
  }
  Handle<Object> Content() { return Row()->Get<ui::ScrollView>()->content; }
  float CentreOf(int card) { return game.CentreOf(Row()->Cards().at(card)).x; }
  bool Locked(int card) { return game.IsShown(Row()->Cards().at(card)->Child("Photo/Mask_LockBG")); }
};

TEST_F(FestivalCarousel, OpensOnTheLastCardWhenEveryGroupIsFinishedAndReusesItsCards) {
  const auto made = Row()->Cards();
  ASSERT_GE(made.size(), 4u);
  Row()->Create(kCard, Groups(3), 3, true);
  game.Step();
  EXPECT_EQ(Row()->CurrentIndex, 2);
  EXPECT_NEAR(CentreOf(2), 540, 1);
  for (int card = 0; card < 3; ++card) EXPECT_FALSE(Locked(card)) << "no card waits for its unlock: " << card;
  const auto cards = Row()->Cards();

  // One group: the row holds its only card in the middle, however far it is pushed.
  Row()->Create(kCard, Groups(1), 0, false);
  EXPECT_EQ(Content()->ChildCount(), 1);
  EXPECT_FALSE(cards[1]->object->IsActiveSelf());
  EXPECT_FALSE(cards[2]->object->IsActiveSelf());
  const float held = Content()->AnchoredPosition().x;
  for (const float push : {-400.0f, 400.0f}) {
    Content()->SetAnchoredPosition({held + push, Content()->AnchoredPosition().y});
    game.Step();
    EXPECT_EQ(Content()->AnchoredPosition().x, held) << push;
    EXPECT_FALSE(Row()->Get<ui::ScrollView>()->inertia);
  }

  // Growing again brings cards back from the pool, bound to their groups.
  Row()->Create(kCard, Groups(4), 3, true);
  game.Step();
  ASSERT_EQ(Content()->ChildCount(), 4);
  for (int card = 0; card < 4; ++card) {
    EXPECT_THAT(made, testing::Contains(Row()->Cards()[card])) << "no new card: " << card;
    EXPECT_EQ(Row()->Cards()[card]->mCategorys, Groups(4)[card]);
    EXPECT_EQ(Content()->ChildAt(card), Row()->Cards()[card]->object);
  }
  EXPECT_TRUE(Locked(3)) << "its unlock is due";
  EXPECT_EQ(Row()->CurrentIndex, 3);

  // With every card open there is nothing to unlock: a finish action runs at once, and none is harmless.
  int finished = 0;
  Row()->StartUnLockAnimation(4, {});
  Row()->StartUnLockAnimation(4, Action(Owner::Forever(), [&] { ++finished; }));
  EXPECT_EQ(finished, 1);
  Row()->StartUnLockAnimation(3, Action(Owner::Forever(), [&] { ++finished; }));
  game.Wait(3s);
  EXPECT_EQ(finished, 2);
  EXPECT_FALSE(Locked(3));
}

TEST_F(FestivalCarousel, ATapOnTheMiddleCardOpensItsGroupOnlyWhileTheGroupIsOpen) {
  Row()->Create(kCard, Groups(5), 4, false);
  game.Wait(1s);
  ASSERT_EQ(Row()->CurrentIndex, 4);
  ASSERT_TRUE(Locked(4));
  game.Tap(Row()->Cards()[4]);
  game.Wait(1s);
  EXPECT_FALSE(game.IsShown("Activity_ChunJiJieRi_Heng_One_Selection")) << "the fifth group is not open yet";
  EXPECT_EQ(Row()->CurrentIndex, 4);

  // A tap on a card beside the middle only brings it there; the earlier card lies on the side where the reading begins.
  const float y = game.CentreOf(Row()->Cards()[4]).y;
  game.TapAt({ui::Mirror::RightToLeft() ? 1040.0f : 40.0f, y});
  game.Wait(1.5s);
  EXPECT_EQ(Row()->CurrentIndex, 3);
  EXPECT_NEAR(CentreOf(3), 540, 1);
  EXPECT_FALSE(game.IsShown("Activity_ChunJiJieRi_Heng_One_Selection"));
  game.Tap(Row()->Cards()[3]);
  game.WaitFor("Activity_ChunJiJieRi_Heng_One_Selection");
}

}  // namespace
}  // namespace devava
