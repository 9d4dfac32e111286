/*
 * Runs a two-reel slot machine through its roll and checks state, speed and strip position at
 * chosen times. The fixture builds the machine from XML, and a roll begins either by pressing the
 * button or by calling StartRoll. The expected stages are Launcher, Start, Mid, Ending and Over,
 * with the speed rising to 0.5, holding for about two seconds and falling to 0.
 */
#include "rewards/reel/lao_hu_ji.h"

#include "engine/scene/component_registry.h"
#include "engine/scene/layout.h"
#include "engine/ui/button.h"
#include "engine/ui/raw_image.h"
#include "tests/support/engine_test.h"

namespace devava {
namespace {

using enum LaoHuJiState;

class SlotMachine : public EngineTest {
 protected:
  SlotMachine() {
    // The type has to be registered before the XML that names it as an element is instantiated.
    ComponentRegistry::Instance().Add<LaoHuJi>();
    reels = InstantiateXml(R"(<Object><Canvas/><Object><LaoHuJi/>
        <Object name="LaoHuJiImages"><Object><RawImage uv="0 0.75 1 0.25"/></Object><Object><RawImage/></Object></Object>
        <Object name="StartButton"><Image/><Button/></Object>
      </Object></Object>)")
                ->ChildAt(0)
                ->Get<LaoHuJi>();
    Step();
  }
  float Travelled(int reel) const {
    return reels->Child("LaoHuJiImages")->ChildAt(reel)->Get<ui::RawImage>()->uv.min.y;
  }

  Handle<LaoHuJi> reels;
};

TEST_F(SlotMachine, ARollSpeedsUpRunsAndSlowsToAHalt) {
  reels->Child<ui::Button>("StartButton")->Press();
  const struct {
    double at;
    LaoHuJiState state;
    float speed;
  } stages[] = {{0.25, Launcher, 0.25f}, {0.6, Start, 0.5f}, {1.6, Mid, 0.5f},
                {2.7, Ending, 0.33f},    {3.2, Over, 0},     {5, Over, 0}};
  double now = 0;
  for (const auto& [at, state, speed] : stages) {
    // The table holds times since the press, so only the difference from the last row is stepped.
    StepSeconds(at - now);
    now = at;
    EXPECT_EQ(reels->GetState(), state) << at;
    EXPECT_NEAR(reels->GetRollSpeed(), speed, 0.02f) << at;
  }
  // Each reel has moved the same, and keeps its window within one turn of the strip.
  for (const int reel : {0, 1}) {
    EXPECT_GE(Travelled(reel), 0);
    EXPECT_LT(Travelled(reel), 1);
  }
  // The reels start 0.75 apart and must stay so. Adding 1 keeps the remainder positive when the
  // first has wrapped: 0.1 - 0.35 + 1 = 0.75.
  EXPECT_NEAR(std::fmod(Travelled(0) - Travelled(1) + 1, 1.0f), 0.75f, 1e-3f);
}

TEST_F(SlotMachine, StartingAgainDuringARollKeepsItsSpeed) {
  reels->StartRoll();
  StepSeconds(2);
  ASSERT_EQ(reels->GetState(), Mid);
  reels->StartRoll();
  Step();
  EXPECT_EQ(reels->GetState(), Start);
  EXPECT_EQ(reels->GetRollSpeed(), 0.5f);
  StepSeconds(1.9);
  EXPECT_EQ(reels->GetState(), Mid) << "another two seconds at full speed";

  StepSeconds(0.4);
  ASSERT_EQ(reels->GetState(), Ending);
  const float slowing = reels->GetRollSpeed();
  // A restart while slowing goes back to Launcher and speeds up from the current speed, gaining 1
  // per second, which is 1/60 in one step.
  reels->StartRoll();
  Step();
  EXPECT_EQ(reels->GetState(), Launcher);
  EXPECT_NEAR(reels->GetRollSpeed(), slowing + 1.0f / 60, 1e-4f);
}

}  // namespace
}  // namespace devava
