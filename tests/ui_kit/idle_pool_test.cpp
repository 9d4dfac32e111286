#include "ui_kit/idle_pool.h"

#include "tests/support/engine_test.h"

namespace devava {
namespace {

class IdlePools : public EngineTest {
 protected:
  Handle<Object> Make(std::string name) { return Object::Create(std::move(name)); }
};

TEST_F(IdlePools, HandsOutTheOldestLiveItemAndMakesOnlyWhenNoneIsLeft) {
  IdlePool<Object> pool;
  const Handle<Object> a = Make("a"), b = Make("b"), c = Make("c");
  for (const auto& item : {a, b, c}) EXPECT_TRUE(pool.GiveBack(item));
  b->DestroyNow();

  int made = 0;
  const auto make = [&] { return ++made, Make("new"); };
  EXPECT_EQ(pool.Take(make), a);
  EXPECT_EQ(pool.Take(make), c) << "a destroyed item is skipped";
  EXPECT_EQ(made, 0);
  EXPECT_EQ(pool.Take(make)->Name(), "new");
  EXPECT_EQ(made, 1);
  EXPECT_EQ(pool.TakeIdle(), nullptr);
}

TEST_F(IdlePools, KeepsAnItemOnceSoThatItIsNeverHandedOutTwice) {
  IdlePool<Object> pool;
  const Handle<Object> a = Make("a");
  EXPECT_TRUE(pool.GiveBack(a));
  EXPECT_FALSE(pool.GiveBack(a));
  EXPECT_FALSE(pool.GiveBack(nullptr));
  EXPECT_EQ(pool.Size(), 1u);
  EXPECT_EQ(pool.TakeIdle(), a);
  EXPECT_EQ(pool.TakeIdle(), nullptr);
}

TEST_F(IdlePools, TakesTheOldestThatFitsAndLeavesTheOthersInOrder) {
  IdlePool<Object> pool;
  for (const char* name : {"wide", "tall", "wide", "tall"}) pool.GiveBack(Make(name));
  const auto named = [](std::string name) {
    return [name](const Handle<Object>& item) { return item->Name() == name; };
  };
  EXPECT_EQ(pool.TakeIdleWhere(named("tall"))->Name(), "tall");
  EXPECT_EQ(pool.TakeIdleWhere(named("round")), nullptr);
  std::vector<std::string> left;
  while (const auto item = pool.TakeIdle()) left.push_back(item->Name());
  EXPECT_THAT(left, testing::ElementsAre("wide", "wide", "tall"));
}

TEST_F(IdlePools, CopiesComeBackActiveBesideTheirTemplateAndGoBackHidden) {
  const Handle<Object> list = Make("list");
  const Handle<Object> cell = Object::Create("cell", list);
  cell->SetActive(false);
  IdlePool<Object> pool;

  Handle<Object> copy = TakeCopy(pool, cell);
  EXPECT_NE(copy, cell);
  EXPECT_EQ(copy->Parent(), list);
  EXPECT_TRUE(copy->IsActiveSelf());
  copy->SetScale(0.5f);
  const Handle<Object> first = copy;
  GiveBackCopy(pool, copy);
  EXPECT_EQ(copy, nullptr);
  EXPECT_FALSE(first->IsActiveSelf());

  copy = TakeCopy(pool, cell);
  EXPECT_EQ(copy, first) << "the idle copy is used again";
  EXPECT_TRUE(copy->IsActiveSelf());
  EXPECT_EQ(copy->Scale().x, 1);
  EXPECT_EQ(list->ChildCount(), 2);
}

}  // namespace
}  // namespace devava
