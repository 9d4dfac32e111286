/*
 * Checks how a list moves under a finger, a fling, the scrollbar and the wheel. The fixture builds
 * one vertical list, and each test drives it by touches, by events or by setting its velocity,
 * then steps frames and reads the content's offset. An offset of 0 is the start of the list and
 * 4000 its end, while the scrollbar runs the other way, from 1 to 0.
 */
#include "engine/ui/scroll_view.h"

#include "engine/ui/scrollbar.h"
#include "tests/support/touch_test.h"

namespace devava::ui {
namespace {

/// A list that can scroll 4000 units.
class Scrolling : public TouchTest {
 protected:
  Scrolling() {
    Build(R"(<Object from="Widgets/ScrollView"><Change path="Content" height="5920"/></Object>)");
    view = canvas->Child<ScrollView>("ScrollView");
  }

  float Offset() const { return view->content->AnchoredPosition().y; }
  /// Leaves the finger down.
  void Swipe(float distance, int frames) {
    Down(kCentre);
    // Every move is measured from the centre, not from the last one: 300 over 10 frames gives 30,
    // 60 and so on up to 300.
    for (int i = 1; i <= frames; ++i) Move(kCentre + Vec2(0, distance * i / frames));
  }

  Handle<ScrollView> view;
};

TEST_F(Scrolling, AFlingGlidesToRestButAHeldFingerDoesNot) {
  Swipe(300, 10);
  EXPECT_FLOAT_EQ(Offset(), 300);
  // Holding still lets the speed of the swipe die away, so the release starts no glide.
  StepSeconds(0.5);
  Up();
  StepSeconds(1);
  EXPECT_FLOAT_EQ(Offset(), 300);

  Swipe(300, 10);
  Up();
  EXPECT_TRUE(StepUntil([&] { return view->velocity.y == 0; }, 4));
  // The second swipe begins at 300 and is let go at 600; the rest is the glide.
  EXPECT_NEAR(Offset(), 1450, 100);
}

TEST_F(Scrolling, APressCatchesAGlide) {
  view->velocity = {0, 2000};
  Step(5);
  const float caught = Offset();
  Down(kCentre);
  Step(5);
  EXPECT_EQ(Offset(), caught);
}

TEST_F(Scrolling, EachKindOfMovementTreatsTheEndInItsOwnWay) {
  const struct {
    ScrollView::Movement movement;
    float pulled, settled;
  } cases[] = {{ScrollView::Movement::Elastic, -197, 0},
               {ScrollView::Movement::Clamped, 0, 0},
               {ScrollView::Movement::Unrestricted, -400, -400}};
  // Without inertia, what happens after the release comes from the kind of movement alone.
  view->inertia = false;
  // The cases share one list, so Unrestricted comes last: it stays at -400, while the others
  // return to 0 for the next case.
  for (const auto& [movement, pulled, settled] : cases) {
    SCOPED_TRACE(EnumName(movement));
    view->movement = movement;
    Swipe(-400, 4);
    EXPECT_NEAR(Offset(), pulled, 1);
    // The bar's value is not cut off at 1: a pull to -400 gives 1.1.
    EXPECT_NEAR(view->scrollbar->Value(), 1 - pulled / 4000, 0.001);
    Up();
    StepSeconds(1);
    EXPECT_EQ(Offset(), settled);
  }
}

TEST_F(Scrolling, AFlingPastTheEndComesBackToIt) {
  view->velocity = {0, 20000};
  EXPECT_TRUE(StepUntil([&] { return Offset() > 4000; }, 1));
  StepSeconds(1.5);
  EXPECT_EQ(Offset(), 4000);
  EXPECT_EQ(view->velocity, Vec2(0));
}

TEST_F(Scrolling, RepeatedDragEventsChangeNothing) {
  const PointerEvent event{.position = kCentre + Vec2(70, 200), .pressPosition = kCentre};
  for (int i = 0; i < 2; ++i) {
    view->OnBeginDrag(event);
    view->OnDrag(event);
    Step();
  }
  // The offset follows from the distance to the press point, so the same event twice gives 200,
  // not 400. The sideways 70 is ignored.
  EXPECT_EQ(view->content->AnchoredPosition(), Vec2(0, 200));
}

TEST_F(Scrolling, TheBarFollowsAtOnceAndListenersHearLaterInTheFrame) {
  std::vector<float> heard;
  view->onValueChanged.Add(view, [&](Vec2 position) { heard.push_back(position.y); });
  view->scrollbar->SetValue(0.25f);
  EXPECT_FLOAT_EQ(Offset(), 3000);
  view->content->SetAnchoredPosition({0, 2000});
  EXPECT_FLOAT_EQ(view->scrollbar->Value(), 0.5f);
  EXPECT_TRUE(heard.empty());
  Step(3);
  // Both changes fall into one frame, so listeners hear once, with the last value; 0.25 is never
  // reported.
  EXPECT_THAT(heard, testing::ElementsAre(0.5f));

  view->content->SetHeight(500);
  // The content is now shorter than the view, which counts as being at the start.
  EXPECT_EQ(view->scrollbar->Value(), 1);
  StepSeconds(1.5);
  EXPECT_EQ(Offset(), 0);
}

TEST_F(Scrolling, TheWheelScrollsAFreeListUpToItsEndAndPinchesOverASteeredOne) {
  const auto turn = [&](float notches) {
    Input::Instance().FeedWheel(kCentre, notches);
    Step();
    // Read one frame after the turn, before the second that lets the list settle.
    const int touches = Input::TouchCount();
    StepSeconds(1);
    return touches;
  };
  EXPECT_EQ(turn(-2), 0);
  // Two notches move 480, so nine notches back would pass the start by far and must stop at 0.
  EXPECT_NEAR(Offset(), 480, 0.01);
  turn(9);
  EXPECT_EQ(Offset(), 0);
  view->movement = ScrollView::Movement::Unrestricted;
  // An unrestricted list is left alone, and the wheel becomes two touches instead.
  EXPECT_EQ(turn(-2), 2);
  EXPECT_EQ(Offset(), 0);
}

}  // namespace
}  // namespace devava::ui
