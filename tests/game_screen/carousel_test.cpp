/*
 * Builds a SelectDiff that has neither a scroll view nor a picture, and expects it to stay at
 * index 0 through several frames.
 */
#include "engine/scene/layout.h"
#include "game_screen/components.h"
#include "game_screen/dialogs/select_diff.h"
#include "tests/support/engine_test.h"

namespace devava {
namespace {

class Carousel : public EngineTest {
 protected:
  // Registered before any layout is read, so that InstantiateXml can make a component from the
  // SelectDiff tag.
  Carousel() { RegisterGameScreenComponents(ComponentRegistry::Instance()); }
};

// The fixture fails a test from which an exception escaped.
TEST_F(Carousel, WithoutAScrollViewOrAPictureItIdles) {
  const auto carousel =
      InstantiateXml("<Object><Canvas/><Object><SelectDiff/></Object></Object>")->ChildAt(0)->Get<SelectDiff>();
  carousel->Build(nullptr);
  carousel->ChoseIndex(0);
  Step(3);
  EXPECT_EQ(carousel->CurrentIndex(), 0);
  EXPECT_EQ(TakeFaults(), 1) << "the missing scroll view is counted";
}

}  // namespace
}  // namespace devava
