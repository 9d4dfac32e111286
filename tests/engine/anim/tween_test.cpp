/*
 * Checks tweens and sequences by stepping frames and reading the target's position, angle or scale
 * between steps. Callbacks made by Note append to diary, whose order shows which steps ran and
 * which were dropped. Starting values are read when a tween begins to move, which several of the
 * expected numbers depend on.
 */
#include "engine/anim/tween.h"

#include "engine/core/time.h"
#include "engine/scene/component.h"
#include "tests/support/engine_test.h"

namespace devava {
namespace {

using testing::ElementsAre;

class TweenTest : public EngineTest {
 protected:
  float X() const { return target->Position().x; }
  std::function<void()> Note(std::string line) {
    return [this, line] { diary.push_back(line); };
  }

  Handle<Object> target = Object::Create("Target");
  std::vector<std::string> diary;
};

TEST_F(TweenTest, ReadsItsStartAfterTheDelayAndEasesOutEvenWhileInactive) {
  tween::MoveX(target, 200, 1).Delay(0.5f).OnComplete(target, Note("done"));
  target->SetActive(false);
  StepSeconds(0.25);
  // Falls within the delay, so the move starts from 100. At 1 second it is half done, and easing
  // out gives 1 - 0.5 * 0.5 = 0.75 of the way to 200: 175. Height 7 is left alone.
  target->SetPosition({100, 7});
  StepSeconds(0.75);
  EXPECT_NEAR(X(), 175, 0.01);
  StepSeconds(0.5);
  EXPECT_EQ(target->Position(), Vec2(200, 7));
  EXPECT_THAT(diary, ElementsAre("done"));
}

TEST_F(TweenTest, TheLaterWriterWinsAndNeitherIsCancelled) {
  tween::MoveX(target, 100, 1);
  // Both write x in each frame and the newer one writes last. When it ends at half a second, the
  // older one, still running, takes x over and finishes at 100.
  tween::MoveX(target, -100, 0.5f);
  StepSeconds(0.5);
  EXPECT_EQ(X(), -100);
  StepSeconds(0.5);
  EXPECT_EQ(X(), 100);
}

TEST_F(TweenTest, TurnsTheShortWay) {
  target->SetAngle(270);
  // From 270 the short way to 0 is 90 degrees up through 360, so halfway is 315 rather than 135.
  tween::Rotate(target, 0, 1).Eased(Ease::Linear);
  StepSeconds(0.5);
  EXPECT_NEAR(target->Angle(), 315, 0.01);
  StepSeconds(0.5);
  EXPECT_EQ(target->Angle(), 0);
}

TEST_F(TweenTest, ASequencePlaysItsStepsInOrderWhateverTheFrameLength) {
  // At scale 500 the whole sequence fits in one frame, yet Call must still see x at 10, not 30. At
  // scale 1 it takes 1 second for the joined pair, then 0.25 twice: 1.5 seconds, or 90 frames.
  for (const float scale : {1.0f, 500.0f}) {
    Time::SetScale(scale);
    target->SetPosition({});
    diary.clear();
    tween::Sequence(target)
        .Append(tween::MoveX(target, 10, 0.5f))
        .Join(tween::Scale(target, 2, 1).OnComplete(target, Note("scaled")))
        .Call([&] { diary.push_back(fmt::to_string(X())); })
        .Wait(0.25f)
        .Append(tween::MoveX(target, 30, 0.25f))
        .OnComplete(target, Note("done"));
    Step(scale == 1 ? 90 : 1);
    EXPECT_THAT(diary, ElementsAre("scaled", "10", "done"));
    EXPECT_EQ(X(), 30);
  }
}

TEST_F(TweenTest, LoopsRestartFromTheFirstStartOrPlayBack) {
  tween::Sequence(target).Append(tween::MoveX(target, 10, 1).Eased(Ease::Linear)).Call(Note("lap")).Loops(2);
  // Halfway through the second lap, which starts from 0 again and not from 10.
  StepSeconds(1.5);
  EXPECT_NEAR(X(), 5, 0.01);
  StepSeconds(2);
  EXPECT_THAT(diary, ElementsAre("lap", "lap"));

  // Runs 10, 20, 50 and back: the third second undoes the second step, the fourth the first.
  tween::Sequence(target).Append(tween::MoveX(target, 20, 1)).Append(tween::MoveX(target, 50, 1)).Loops(2, Loop::Yoyo);
  StepSeconds(3);
  EXPECT_NEAR(X(), 20, 0.01);
  StepSeconds(1);
  EXPECT_EQ(X(), 10);
}

TEST_F(TweenTest, EmptyOnesCompleteButKilledAndOrphanedOnesDoNot) {
  const auto other = Object::Create("Other");
  tween::Sequence(target).OnComplete(target, Note("empty"));
  tween::Scale(target, 3, 0).OnComplete(target, Note("instant"));
  tween::MoveX(target, 5, 0.1f).OnComplete(target, Note("killed")).Kill();
  tween::MoveX(other, 5, 0.1f).OnComplete(target, Note("target gone"));
  // Only the callback is lost with its listener; the move itself still brings y to 5.
  tween::MoveY(target, 5, 0.1f).OnComplete(other, Note("listener gone"));
  Tween self;
  // Killing the sequence from its own step must keep the next step from running.
  self = tween::Sequence(target).Call([&] { self.Kill(); }).Call(Note("after its own end"));
  other->Destroy();
  StepSeconds(1);
  EXPECT_THAT(diary, ElementsAre("empty", "instant"));
  EXPECT_EQ(target->Position(), Vec2(0, 5));
  EXPECT_EQ(target->Scale(), Vec2(3, 3));
}

TEST_F(TweenTest, APathIsWalkedAtAnEvenPace) {
  // The path is 30 + 10 = 40 long, so half the time covers 20, still on the first leg.
  tween::Path(target, {{30, 0}, {30, 10}}, 1).Eased(Ease::Linear);
  StepSeconds(0.5);
  EXPECT_NEAR(X(), 20, 0.01);
  StepSeconds(0.5);
  EXPECT_EQ(target->Position(), Vec2(30, 10));
}

}  // namespace
}  // namespace devava
