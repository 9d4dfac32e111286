/*
 * Drives a coin counter and a pool of four flying coins through simulated time on a small object
 * tree built from XML. The fixture gives both widgets the same root, and the tests step the engine
 * by hand, then read the label's text, the number of active coins or the count of finished
 * actions. Since nothing advances between steps, each check falls at a known moment of the
 * animation.
 */
#include "engine/scene/layout.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "rewards/coins/add_coin.h"
#include "rewards/coins/coin_move.h"
#include "tests/support/engine_test.h"

namespace devava {
namespace {

class CoinWidgets : public EngineTest {
 protected:
  CoinWidgets() {
    label = root->Child("Label")->Add<AddCoin>();
    for (int i = 0; i < 4; ++i) {
      const Handle<Object> coin =
          InstantiateXml(R"(<Object name="Coin" size="40" active="false"><Image/></Object>)", root->Child("Group"));
      coin->Add<OneCoin>();
    }
    move = root->Child("Group")->Add<CoinMove>();
    move->SetAudio("", "");
  }

  std::string Shown() const { return root->Child<ui::Text>("Label")->GetText(); }
  int Flying() const {
    int flying = 0;
    // An active coin is one in flight, and each true adds one to the sum.
    for (const Handle<Object>& coin : root->Child("Group")->Children()) flying += coin->IsActiveSelf();
    return flying;
  }

  Handle<Object> root = InstantiateXml(R"(
    <Object name="Root" at="540 960">
      <Object name="Label" size="300 80"><Text text="7"/></Object>
      <Object name="Group" stretch="0"/>
    </Object>)");
  Handle<AddCoin> label;
  Handle<CoinMove> move;
  int done = 0;
  // Must stay declared after root, because members are initialised in declaration order and this
  // one takes root.
  Action count{root, [this] { ++done; }};
};

TEST_F(CoinWidgets, ACountPausesRunsAndPausesBeforeItsActionEvenForNoChange) {
  const struct {
    int start, change;
    std::string prefix;
  } cases[] = {{100, 50, ""}, {300, -90, ""}, {20, 0, "+ "}};
  // The checks fall at 0.45, 0.75, 1.55 and 1.8 s, so the one-second count starts after the first,
  // has ended by the third and calls its action before the last. Showing 7 again gives the next
  // row the same starting text.
  for (const auto& [start, change, prefix] : cases) {
    done = 0;
    label->ChangeCoin_Text(start, change, 1, prefix, count);
    StepSeconds(0.45);
    EXPECT_EQ(Shown(), "7") << "the label waits before it first changes";
    StepSeconds(0.3);
    EXPECT_TRUE(Shown().starts_with(prefix)) << Shown();
    StepSeconds(0.8);
    EXPECT_EQ(Shown(), prefix + std::to_string(start + change));
    EXPECT_EQ(done, 0);
    StepSeconds(0.25);
    EXPECT_EQ(done, 1);
    label->Show(7);
  }
}

TEST_F(CoinWidgets, AScaledCountSwellsAndEndsAtItsSize) {
  label->ChangeCoin_Scale(10, 5, 1, "+ ", count);
  StepSeconds(0.5);
  EXPECT_NEAR(root->Child("Label")->Scale().x, 2, 0.05);
  StepSeconds(1.6);
  EXPECT_EQ(root->Child("Label")->Scale().x, 1);
  EXPECT_EQ(Shown(), "+ 15");
  EXPECT_EQ(done, 1);
}

TEST_F(CoinWidgets, TheBurstFliesAtMostThePoolAndLandsEveryCoin) {
  // Nine asked from a pool of four fly as four, and the wait is then 0.8 + 0.15 + 0.1 = 1.05 s,
  // the last tenth being slack.
  for (const auto& [asked, flying] : {std::pair{0, 0}, {2, 2}, {9, 4}}) {
    move->DoAnimation(asked, {100, 100}, {900, 1800});
    Step();
    EXPECT_EQ(Flying(), flying) << asked;
    // Out for 0.3 s and 0.2 s more, 0.05 s apart, 0.3 s each to land.
    StepSeconds(0.8 + 0.05 * (flying - 1) + 0.1);
    EXPECT_EQ(Flying(), 0) << asked;
  }
}

// A later burst hides the coins that it does not fly, but leaves the earlier flights going: the first coin still lands
// and hides when its first flight ends, before its second one would.
TEST_F(CoinWidgets, ASecondBurstLetsTheFirstFlyOn) {
  move->DoAnimation(4, {100, 100}, {900, 1800});
  StepSeconds(0.2);
  move->DoAnimation(1, {500, 500}, {900, 1800});
  Step();
  EXPECT_EQ(Flying(), 1);
  // About 0.87 s after the first burst its 0.8 s flight is over, while the second flight would
  // last until 1.0 s.
  StepSeconds(0.65);
  EXPECT_EQ(Flying(), 0) << "the first flight's end hides it";
}

}  // namespace
}  // namespace devava
