/*
 * Loads the win scene's real layouts and checks the names, active flags, component counts and
 * animation clips that they must provide. Most tests take a layout through AsAuthored, which keeps
 * it asleep under an inactive parent, so that they see the stored state. The last two instead put
 * a prefab under an active canvas and run it, to observe animation events and a button press.
 * Renaming or removing a part in a layout shows up here as a failed expectation.
 */
#include "engine/anim/animator.h"
#include "engine/scene/layout.h"
#include "main/components.h"
#include "rewards/coins/coin_move.h"
#include "rewards/win/five_pieces_one.h"
#include "rewards/win/next_image.h"
#include "rewards/win/win_bonus_panel_enough.h"
#include "tests/support/engine_test.h"
#include "ui_kit/my_on_point.h"

// What the win scene's code takes for granted of its layouts. Without it the win stalls or pays wrongly.
namespace devava {
namespace {

using testing::ElementsAre;
using testing::Ge;
using testing::SizeIs;

class WinLayouts : public EngineTest {
 protected:
  // Layouts can contain the game's own components, so these are registered before a test loads
  // one.
  WinLayouts() { RegisterGameComponents(ComponentRegistry::Instance()); }

  /// Built as authored, but not woken, so that no code has changed it yet.
  Handle<Object> AsAuthored(std::string_view path) {
    // The inactive parent is what keeps the new objects from waking. It is made on first use and
    // shared by later loads in the same test.
    if (!shelf) shelf = InstantiateXml("<Object active='false'/>");
    const Handle<Object> root = Instantiate(path, shelf);
    // Throwing ends the test with the path in its message, where a null root would be dereferenced
    // by the callers.
    if (!root) throw std::runtime_error(fmt::format("no layout {}", path));
    return root;
  }

  Handle<Object> shelf;
};

TEST_F(WinLayouts, PanelsStartActiveAndTheirNoticesHidden) {
  const struct {
    std::string layout, name;
  } panels[] = {{"Prefabs/Win/SharePanel", "SharePanel"},
                {"Prefabs/Win/WinBonus", "WinBonus"},
                {"Prefabs/GameScene/RewardPanel", "RewardPanel"},
                {"Prefabs/Win/CoinPanel/CoinPanel_Normal", "CoinPanel"},
                {"Prefabs/Win/CoinPanel/CoinPanel_ChunJiJieRi", "CoinPanel"}};
  for (const auto& [layout, name] : panels) {
    SCOPED_TRACE(layout);
    const Handle<Object> root = AsAuthored(layout);
    EXPECT_EQ(root->Name(), name);
    EXPECT_TRUE(root->IsActiveSelf());
    // Hidden parts are inactive, so a search without Inactive::Include could miss the very objects
    // being checked.
    for (const Handle<Object>& part : root->Descendants(Inactive::Include)) {
      if (part->Name() == "ADNoticeImage" || part->Name() == "Toast")
        EXPECT_FALSE(part->IsActiveSelf()) << part->Path();
    }
  }
}

TEST_F(WinLayouts, TheSceneHoldsEveryPartThatItsControllerLooksUp) {
  const Handle<Object> win = AsAuthored("Scenes/C_3WinScene")->Child("WinPanel");
  for (const char* part : {"TopBottomGroup/CloseButton/WinText", "TopBottomGroup/SaveAndShareButton/Image/ReadPoint",
                           "ScalePanel/FinshImage", "ScalePanel/LT_Scale", "ScalePanel/RB_Scale", "Panel_BGImage",
                           "ScreenImage", "Toast", "BottomGroup/Grid", "CoinPanelGroup", "SharePanel", "WinBonus",
                           "WinParticle/devava-fangxinglizi", "WinParticle/devava-star"}) {
    EXPECT_TRUE(win->FindChild(part)) << part;
  }
  for (int card = 1; card <= 4; ++card) {
    // The card number fills both places in the path: card 2 is looked up at
    // Node_2/ButtonMask_2/NextImage.
    EXPECT_TRUE(win->FindChild<NextImage>(fmt::format("BottomGroup/Grid/Node_{0}/ButtonMask_{0}/NextImage", card)));
  }
  for (const char* shown : {"SharePanel", "WinBonus"}) EXPECT_TRUE(win->Child(shown)->IsActiveSelf()) << shown;
  for (const char* hidden : {"Toast", "WinParticle/devava-fangxinglizi", "WinParticle/devava-star"}) {
    EXPECT_FALSE(win->Child(hidden)->IsActiveSelf()) << hidden;
  }
}

TEST_F(WinLayouts, TheBonusHasFragmentsAndThreeRewardViewsForEveryCount) {
  const Handle<Object> bonus = AsAuthored("Prefabs/Win/WinBonus");
  EXPECT_THAT(bonus->Child("FivePieces")->GetAllInDescendants<FivePieces_One>(Inactive::Include), SizeIs(Ge(1)));
  const Handle<Object> list = bonus->Child("RewardList");
  // Reward views are numbered from 0, RewardItem0 to RewardItem2, while the clips below are named
  // by how many rewards are shown, Count1 to Count3. Asking for a clip's length serves as the test
  // that it exists.
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(list->FindChild<RewardData_WinBonus>(fmt::format("RewardItem{}", i)));
  for (int count = 1; count <= 3; ++count)
    EXPECT_NO_THROW(list->Get<Animator>()->Length(fmt::format("Count{}", count)));
}

TEST_F(WinLayouts, EveryCoinPanelFliesTenPooledCoins) {
  for (const char* layout : {"Prefabs/Win/CoinPanel/CoinPanel_Normal", "Prefabs/Win/CoinPanel/CoinPanel_ChunJiJieRi",
                             "Prefabs/Win/OneStepFinishPanel"}) {
    SCOPED_TRACE(layout);
    const auto flights = AsAuthored(layout)->GetAllInDescendants<CoinMove>(Inactive::Include);
    // Without this a layout that had lost its CoinMove would pass, as the loop below would have
    // nothing to check.
    ASSERT_THAT(flights, SizeIs(Ge(1)));
    for (const Handle<CoinMove>& flight : flights) {
      // The pool is counted beneath each CoinMove separately, so two flights in one layout need
      // ten coins each.
      EXPECT_THAT(flight->object->GetAllInDescendants<OneCoin>(Inactive::Include), SizeIs(10));
    }
  }
}

TEST_F(WinLayouts, TheRatingHasExactlyFiveStarsThatTakeTheFinger) {
  const Handle<Object> stars = AsAuthored("Prefabs/Win/EvaluatePanel")->Child("EvaluatePanel_BG/StarGroup");
  // The count is exact, since a sixth star would be as wrong as a missing one.
  ASSERT_EQ(stars->ChildCount(), 5);
  for (const Handle<Object>& star : stars->Children()) EXPECT_TRUE(star->FindChild<MyOnPoint>("TopImage"));
}

TEST_F(WinLayouts, TheGiftBoxReportsTheEndOfItsShakeAndTheMomentItsRewardsComeOut) {
  // The parent is active, unlike the shelf, because the animation has to play.
  const Handle<Object> box = InstantiateXml("<Object><Canvas/></Object>");
  const auto animation = Instantiate<Animator>("Prefabs/Win/GiftBox", box);
  std::vector<std::string> heard;
  // Clip events and the end actions of both clips go into one list, so their relative order can be
  // checked.
  animation->onEvent.Add(box, [&](const std::string& event) { heard.push_back(event); });

  animation->Play("yuandidoudong", {box, [&] { heard.push_back("shaken"); }});
  // Waiting a tenth of a second past the clip's length lets its end action run before the next
  // clip starts.
  StepSeconds(animation->Length("yuandidoudong") + 0.1);
  animation->Play("dakai", {box, [&] { heard.push_back("opened"); }});
  StepSeconds(animation->Length("dakai") + 0.1);
  // The event must come from within the second clip: after the shake has ended and before the
  // opening has.
  EXPECT_THAT(heard, ElementsAre("shaken", "chujiangli", "opened"));
}

TEST_F(WinLayouts, ANextPuzzleCardWithoutItsPictureIgnoresTheTap) {
  const auto card = Instantiate<NextImage>("Prefabs/Win/NextImage", InstantiateXml("<Object><Canvas/></Object>"));
  ASSERT_TRUE(card);
  int played = 0;
  // The empty last argument stands for the absent picture; the action would count a tap that got
  // through.
  card->SetData({card, [&](int) { ++played; }}, 1, {});
  card->Get<ui::Button>()->Press();
  EXPECT_EQ(played, 0);
}

}  // namespace
}  // namespace devava
