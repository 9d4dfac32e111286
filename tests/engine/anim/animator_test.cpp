/*
 * Plays keyframed clips and particle systems built from XML and checks them at exact moments. The
 * Keyframes fixture logs events and completion into one string, story, so a single comparison
 * shows both what fired and in which order. Time moves only through StepSeconds.
 */
#include "engine/anim/animator.h"

#include "engine/anim/particle_system.h"
#include "engine/scene/layout.h"
#include "tests/support/engine_test.h"

namespace devava {
namespace {

class Keyframes : public EngineTest {
 protected:
  Keyframes() {
    // Idle comes first, so it plays unasked; its last key makes it 1 second long. Open ends at
    // 0.6, its latest key.
    const Handle<Object> chest = InstantiateXml(R"(
      <Object name="Chest">
        <Animator>
          <Clip name="Idle" loop="true"><Track path="Lid" ease="linear" angle="0: 0, 1: 60"/><Event at="0.5" name="tick"/></Clip>
          <Clip name="Open">
            <Track path="Lid" position="0.2: 0 0, 0.6: 0 100 in-quad"/>
            <Track path="Prize" active="0: false, 0.3: true"/>
            <Event at="0.3" name="prize"/>
          </Clip>
        </Animator>
        <Object name="Lid"/><Object name="Prize" active="false"/>
      </Object>)");
    animator = chest->Get<Animator>();
    lid = chest->Child("Lid");
    animator->onEvent.Add(animator, [this](const std::string& name) { story += name + " "; });
  }

  void Open() {
    animator->Play("Open", {animator, [this] { story += "done "; }});
  }

  Handle<Animator> animator;
  Handle<Object> lid;
  std::string story;
};

TEST_F(Keyframes, TheFirstClipLoopsFreezesWhenOffAndRestartsWhenOn) {
  // Ticks fall at 0.5 and 1.5. The second lap is then at 0.75, and 0.75 of 60 degrees is the 45
  // that must survive the pause.
  StepSeconds(1.75);
  EXPECT_EQ(story, "tick tick ");
  animator->SetEnabled(false);
  StepSeconds(1);
  EXPECT_NEAR(lid->Angle(), 45, 0.01);
  animator->SetEnabled(true);
  EXPECT_EQ(lid->Angle(), 0);
}

TEST_F(Keyframes, ANamedClipEasesRaisesItsEventsAndCompletesOnce) {
  EXPECT_FLOAT_EQ(animator->Length("Open"), 0.6f);
  animator->speed = 2;
  Open();
  // At double speed 0.2 seconds reach 0.4 in the clip, halfway between the keys at 0.2 and 0.6.
  // Squaring 0.5 gives a quarter of 100.
  StepSeconds(0.2);
  EXPECT_NEAR(lid->AnchoredPosition().y, 25, 0.01);
  EXPECT_TRUE(animator->Child("Prize")->IsActive());
  StepSeconds(0.1);
  EXPECT_EQ(story, "prize done ");
  StepSeconds(1);
  EXPECT_EQ(story, "prize done ");
  EXPECT_EQ(lid->AnchoredPosition().y, 100);
}

TEST_F(Keyframes, AListenerMayReplaceTheClipOrDestroyTheAnimator) {
  // Runs inside the animator's own event call. Replacing Open at "prize" means its "done" is never
  // written, and the first tick of Idle destroys the animator before a second one.
  animator->onEvent.Add(animator, [this](const std::string& name) {
    name == "prize" ? animator->Play("Idle") : animator->object->DestroyNow();
  });
  Open();
  StepSeconds(2);
  EXPECT_EQ(story, "prize tick ");
}

TEST_F(Keyframes, AFaultyClipIsALayoutError) {
  // In turn: an unknown child, keys out of time order, a key without a time, no keys, alpha on a
  // bare object, an unknown attribute and an unknown ease.
  for (const std::string track : {"path='Nobody' angle='0: 1'", "angle='1: 0, 0: 1'", "angle='5'", "angle=''",
                                  "alpha='0: 1'", "spin='0: 1'", "angle='0: 1 wobbly'"}) {
    EXPECT_THROW(InstantiateXml("<Object><Animator><Clip><Track " + track + "/></Clip></Animator></Object>"),
                 LayoutError)
        << track;
  }
}

using Particles = EngineTest;

TEST_F(Particles, EmitForTheirDurationDieOutAndBeginAgainWhenShown) {
  const auto system = InstantiateXml("<Object><ParticleSystem burst='5' rate='20' duration='1' life='2'/></Object>")
                          ->Get<ParticleSystem>();
  // The burst of 5 plus 20 in one second makes 25, none older than its 2 seconds yet. The last die
  // at about 3 seconds, before the 3.1 reached below.
  StepSeconds(1.5);
  EXPECT_NEAR(system->ParticleCount(), 25, 1);
  StepSeconds(1.6);
  EXPECT_FALSE(system->IsPlaying());
  system->object->SetActive(false);
  system->object->SetActive(true);
  EXPECT_EQ(system->ParticleCount(), 5);
}

}  // namespace
}  // namespace devava
