/*
 * Checks the lengths of the waits on their own, then a retry routine that sleeps for them in
 * virtual time. Run notes when each try happens, rounded to whole seconds, so a test can compare
 * the schedule with a short list and ask the handle whether the retry has ended.
 */
#include "catalogue/client/retry.h"

#include <cmath>

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/scene/object.h"
#include "tests/support/engine_test.h"

namespace devava {
namespace {

using testing::ElementsAre;

TEST(Backoff, DoublesFromItsFirstWaitUntilItsLongest) {
  struct Case {
    Backoff backoff;
    int failures;
    double seconds;
  };
  // `longest` limits the number of doublings, not the seconds: 0.25 doubled 10 times is 256, and a
  // million failures still wait 256. A negative count waits like 0, and a growth of 1 keeps the
  // wait level.
  const Backoff quick{.first = 0.25, .longest = 10};
  for (const Case& one : {Case{{}, 0, 1}, Case{{}, 3, 8}, Case{{}, -2, 1}, Case{quick, 1, 0.5}, Case{quick, 6, 16},
                          Case{quick, 10, 256}, Case{quick, 1'000'000, 256}, Case{{.first = 1, .growth = 1}, 40, 1}}) {
    EXPECT_DOUBLE_EQ(one.backoff.Wait(one.failures), one.seconds) << one.failures;
  }
  EXPECT_TRUE(std::isfinite(Backoff{}.Wait(std::numeric_limits<int>::max()))) << "a page left open keeps asking";
}

TEST(Backoff, DrawsItsRandomPartOnlyFromARange) {
  const Backoff jittered{.jitterFrom = 1, .jitterTo = 5};
  for (int failures = 0; failures < 3; ++failures) {
    const double wait = jittered.Wait(failures);
    EXPECT_GE(wait, std::ldexp(1, failures) + 1);
    EXPECT_LE(wait, std::ldexp(1, failures) + 5);
  }

  Random::Seed(3);
  const float next = Random::Real();
  Random::Seed(3);
  EXPECT_EQ(Backoff{.first = 2}.Wait(1), 4);
  EXPECT_EQ(Random::Real(), next) << "a wait without a random part leaves the sequence alone";
}

class Retrying : public EngineTest {
 protected:
  /// Runs the retry on its own object, noting the time of each try; the tries fail until `succeedAt`.
  RoutineHandle Run(Backoff backoff, int succeedAt, int tries = kUntilDone, int failedBefore = 0) {
    const double start = Time::Now();
    return RunRoutine(owner, RetryWithBackoff(
                                 backoff,
                                 [this, start, succeedAt] {
                                   at.push_back(std::lround(Time::Now() - start));
                                   // The try is noted before the comparison, so the count is at
                                   // least 1 and a `succeedAt` of 0 never succeeds.
                                   return std::ssize(at) == succeedAt;
                                 },
                                 tries, failedBefore));
  }

  Handle<Object> owner = Object::Create("Owner");
  std::vector<long> at;
};

TEST_F(Retrying, TriesAtOnceThenAfterEachWaitUntilDone) {
  const RoutineHandle retry = Run({}, 4);
  StepSeconds(20);
  EXPECT_THAT(at, ElementsAre(0, 1, 3, 7));
  EXPECT_FALSE(retry.IsRunning());
}

TEST_F(Retrying, GivesUpAfterTheWaitThatFollowsItsLastTry) {
  const RoutineHandle retry = Run({}, 0, 3);
  // The third try is at 3 and a wait of 4 follows it, so the routine still runs at 6.5 and has
  // ended by 7.5.
  StepSeconds(6.5);
  EXPECT_TRUE(retry.IsRunning());
  StepSeconds(1);
  EXPECT_THAT(at, ElementsAre(0, 1, 3));
  EXPECT_FALSE(retry.IsRunning());
}

TEST_F(Retrying, GoesOnFromAnEarlierCountAndEndsWithItsOwner) {
  const RoutineHandle retry = Run({}, 0, kUntilDone, 2);
  StepSeconds(13);
  // Two earlier failures make the first wait 4 seconds and the next 8. A fourth try would come at
  // 28, which the last steps go past.
  EXPECT_THAT(at, ElementsAre(0, 4, 12));
  owner->DestroyNow();
  Step();
  EXPECT_FALSE(retry.IsRunning());
  StepSeconds(20);
  EXPECT_EQ(at.size(), 3u);
}

}  // namespace
}  // namespace devava
