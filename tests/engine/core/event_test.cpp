/*
 * Puts handles, events and actions through the awkward moments: a target that dies, a listener
 * list that changes during a raise, a callback that replaces itself.
 */
#include "engine/core/event.h"

#include "tests/support/engine_test.h"

namespace devava {
namespace {

using EventTest = EngineTest;

TEST_F(EventTest, AHandleReadsNullOnceItsTargetIsGoneEvenWhenItsSlotIsReused) {
  auto target = std::make_unique<Tracked>();
  const Handle<Tracked> handle = target.get();
  EXPECT_TRUE(handle);
  target.reset();
  // Made right after the target is freed, so it may take over the same slot.
  const Tracked successor;
  EXPECT_FALSE(handle);
  EXPECT_THROW(handle->Where(), DeadHandle);
}

TEST_F(EventTest, ListenersMayChangeTheListDieOrThrowWhileItIsRaised) {
  Event<int> event;
  Tracked stays, leaves;
  auto dies = std::make_unique<Tracked>();
  std::string heard;
  // The inner raise already hears the new listener, c2 then d2; the outer one goes on to c1
  // without it. The throw is logged as one fault.
  event.Add(&leaves, [&](int n) {
    heard += fmt::format("a{}", n);
    event.Remove(&leaves);
    dies.reset();
    event.Add(&stays, [&](int k) { heard += fmt::format("d{}", k); });
    event.Raise(2);
    throw std::runtime_error("spilt");
  });
  event.Add(dies.get(), [&](int) { heard += "dead"; });
  event.Add(&stays, [&](int n) { heard += fmt::format("c{}", n); });

  event.Raise(1);
  EXPECT_EQ(heard, "a1c2d2c1");
  EXPECT_EQ(TakeFaults(), 1);
}

TEST_F(EventTest, ACallbackMayReplaceItselfWhileItRuns) {
  Action action;
  std::string heard;
  // A hundred characters live on the heap, so reading them after the reset needs the running
  // callback kept alive.
  action = {Owner::Forever(), [&, captured = std::string(100, 'x')] {
              action = nullptr;
              heard = captured;
            }};
  action();
  EXPECT_EQ(heard, std::string(100, 'x'));
  EXPECT_FALSE(action);
}

}  // namespace
}  // namespace devava
