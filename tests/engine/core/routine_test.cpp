/*
 * Checks when routines run, stop and free their frames. Routines write to a shared Diary, and
 * Farewell adds "freed" as a frame is destroyed, so the order of lines shows both progress and
 * lifetime. WaitThenWrite wraps whatever can be awaited, including another routine, which makes
 * nesting visible: its line appears only if the inner wait came to a normal end.
 */
#include "engine/core/routine.h"

#include "engine/core/dispatcher.h"
#include "engine/core/task.h"
#include "engine/core/time.h"
#include "engine/scene/component.h"
#include "tests/support/engine_test.h"

namespace devava {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Diary = std::vector<std::string>;

/// Writes a line when the frame that holds it is freed.
struct Farewell {
  Diary* diary;
  ~Farewell() { diary->push_back("freed"); }
};

struct Worker : Component {
  Routine Nap(Diary* diary) {
    const Farewell farewell{diary};
    diary->push_back("asleep");
    co_await Seconds(0.2f);
    diary->push_back("awake");
  }
};

// The wait and the line are taken by value, so they live in the routine's frame after the caller's
// temporaries are gone.
template <class W>
Routine WaitThenWrite(W wait, Diary* diary, std::string line) {
  co_await wait;
  diary->push_back(line);
}

Routine Fail() {
  // Makes the throw happen during a later frame instead of inside StartRoutine.
  co_await NextFrame();
  throw std::runtime_error("spilt");
}

class RoutineTest : public EngineTest {
 protected:
  Diary diary;
  Handle<Worker> worker = Object::Create("Worker")->Add<Worker>();
};

TEST_F(RoutineTest, RunsNothingUntilStartedThenAtOnceToItsFirstWait) {
  Routine nap = worker->Nap(&diary);
  EXPECT_THAT(diary, IsEmpty());
  const RoutineHandle handle = worker->StartRoutine(std::move(nap));
  // Seconds(0.2) takes twelve frames at 60 a second, so after eleven it must still sleep.
  Step(11);
  EXPECT_THAT(diary, ElementsAre("asleep"));
  Step();
  EXPECT_THAT(diary, ElementsAre("asleep", "awake", "freed"));
  EXPECT_FALSE(handle.IsRunning());
  // Stopping a finished routine does nothing.
  handle.Stop();
}

TEST_F(RoutineTest, WaitsTakeTheirPlacesInTheFrame) {
  Time::SetScale(0);
  // Posted so that the routines start inside a frame. With time scaled to 0 the "scaled" wait
  // never ends, the real one still does, and a condition already true does not wait at all.
  Post(worker, [&] {
    worker->StartRoutine(WaitThenWrite(NextFrame(), &diary, "next"));
    worker->StartRoutine(WaitThenWrite(EndOfFrame(), &diary, "end"));
    worker->StartRoutine(WaitThenWrite(Seconds(0.01), &diary, "scaled"));
    worker->StartRoutine(WaitThenWrite(RealSeconds(0.03), &diary, "real"));
    worker->StartRoutine(WaitThenWrite(Until([] { return true; }), &diary, "already"));
  });
  Step();
  EXPECT_THAT(diary, ElementsAre("already", "end"));
  Step(10);
  EXPECT_THAT(diary, ElementsAre("already", "end", "next", "real"));
}

TEST_F(RoutineTest, EndsWithDeactivationButNotWithDisablingAndTakesNestedOnesAlong) {
  worker->StartRoutine(WaitThenWrite(worker->Nap(&diary), &diary, "outer"));
  worker->SetEnabled(false);
  EXPECT_THAT(diary, ElementsAre("asleep"));
  worker->object->SetActive(false);
  // The refused routine never enters its body, so it adds neither "asleep" nor "freed".
  EXPECT_FALSE(worker->StartRoutine(worker->Nap(&diary)).IsRunning());
  worker->object->SetActive(true);
  StepSeconds(1);
  EXPECT_THAT(diary, ElementsAre("asleep", "freed"));
}

Routine StopSelf(const RoutineHandle* self, Diary* diary) {
  const Farewell farewell{diary};
  co_await NextFrame();
  self->Stop();
  diary->push_back("still here");
  co_await NextFrame();
  diary->push_back("too far");
}

TEST_F(RoutineTest, StoppedFromInsideRunsToItsNextWaitAndIsFreedAfterwards) {
  RoutineHandle handle;
  // StopSelf reads handle only after its first wait, by when this assignment has been made. The
  // outer routine is dropped too, so its line is missing.
  handle = worker->StartRoutine(WaitThenWrite(StopSelf(&handle, &diary), &diary, "outer"));
  Step(5);
  EXPECT_THAT(diary, ElementsAre("still here", "freed"));
}

TEST_F(RoutineTest, AMemberRoutineOnAnotherHostNeverOutlivesItsObject) {
  // Hosted by nobody that can die, the routine outlasts the worker's deactivation, but it still
  // ends with the worker, whose member it is.
  RunRoutine(Owner::Forever(), worker->Nap(&diary));
  worker->object->SetActive(false);
  Step();
  EXPECT_THAT(diary, ElementsAre("asleep"));
  worker->object->Destroy();
  StepSeconds(1);
  EXPECT_THAT(diary, ElementsAre("asleep", "freed"));
}

TEST_F(RoutineTest, AnExceptionEndsThatRoutineAloneAndIsLoggedWithThePath) {
  // The exception climbs through the awaiting routine as well, so its line is never written, while
  // the neighbour goes on.
  worker->StartRoutine(WaitThenWrite(Fail(), &diary, "after the failure"));
  worker->StartRoutine(WaitThenWrite(NextFrame(), &diary, "neighbour"));
  Step(3);
  EXPECT_THAT(diary, ElementsAre("neighbour"));
  EXPECT_EQ(TakeFaults(), 1);
  EXPECT_THAT(logLines, ElementsAre("Worker (Worker): spilt"));
}

TEST_F(RoutineTest, ATaskWakesItsLivingWaitersInlineAndOnlyOnce) {
  const Task<int> task;
  worker->StartRoutine(WaitThenWrite(task, &diary, "routine"));
  worker->StartRoutine(WaitThenWrite(task, &diary, "stopped")).Stop();
  task.Then(worker, [&](int result) { diary.push_back(std::to_string(result)); });
  // Completing wakes the waiters within the call, in the order they joined and without a Step. The
  // second call returns false and leaves 7 in place, and a late waiter goes straight on.
  EXPECT_TRUE(task.Complete(7));
  EXPECT_FALSE(task.Complete(8));
  worker->StartRoutine(WaitThenWrite(task, &diary, "late"));
  EXPECT_THAT(diary, ElementsAre("routine", "7", "late"));
  EXPECT_EQ(task.Result(), 7);
}

}  // namespace
}  // namespace devava
