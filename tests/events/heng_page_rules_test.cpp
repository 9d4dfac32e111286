/*
 * Checks two static rules of the festival page without starting a game: how long it waits before
 * it fetches again, and when two lists of groups count as the same.
 */
#include <cmath>

#include "events/heng/heng_activity.h"

namespace devava {
namespace {

TEST(HengPageRefetch, WaitsDoubleWithEachAttemptAndStopGrowingLongBeforeTheyCouldOverflow) {
  struct Case {
    bool quick;
    int attempts;
    float seconds;
  };
  // Quick waits are 0.5 * 2^(attempts - 1), so attempt 6 gives 16 seconds. The others are
  // 2^attempts, so attempt 0 gives 1 and attempt 3 gives 8.
  for (const Case& one : {Case{true, 1, 0.5f}, Case{true, 2, 1}, Case{true, 6, 16}, Case{false, 1, 2},
                          Case{false, 0, 1}, Case{false, 3, 8}}) {
    EXPECT_FLOAT_EQ(HengActivity::RefetchWait(one.quick, one.attempts), one.seconds) << one.quick << one.attempts;
  }
  const float longest = HengActivity::RefetchWait(false, 1'000'000);
  EXPECT_TRUE(std::isfinite(longest));
  // 2^200 does not fit a float, so equal results for 200 and 1'000'000 show that growth stops at a
  // cap.
  EXPECT_EQ(longest, HengActivity::RefetchWait(false, 200));
  EXPECT_LT(longest, 3600) << "a page left open keeps asking";
}

TEST(HengPageGroups, AreTheSameOnlyWithTheSameIdsInTheSameOrder) {
  // Each call makes a new object, so equal ids have to be enough; comparing the pointers would
  // fail the first check.
  const auto group = [](int id) {
    auto made = std::make_shared<Categorys>();
    made->categoryNetid = id;
    return made;
  };
  const CategorysList ab{group(1), group(2)};
  EXPECT_TRUE(HengActivity::CategoryIsSame(ab, {group(1), group(2)}));
  EXPECT_FALSE(HengActivity::CategoryIsSame(ab, {group(2), group(1)}));
  EXPECT_FALSE(HengActivity::CategoryIsSame(ab, {group(1)}));
  EXPECT_TRUE(HengActivity::CategoryIsSame({}, {}));
}

}  // namespace
}  // namespace devava
