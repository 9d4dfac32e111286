/*
 * Feeds raw mouse, finger and wheel input and checks the touches that each stepped frame then
 * shows. Input fed between two frames may take several frames to play out, so the expected lists
 * read as timelines.
 */
#include "tests/support/touch_test.h"

namespace devava {
namespace {

using testing::ElementsAre;

class Touches : public TouchTest {
 protected:
  /// One entry a frame: the phase and x of each touch.
  std::vector<std::string> Record(int frames) {
    std::vector<std::string> record(frames);
    for (std::string& frame : record) {
      // The step comes before the read, so the first entry is the frame after the input was fed. A
      // frame without touches gives an empty string.
      Step();
      for (const Touch& touch : Input::Touches())
        frame += fmt::format("{}{:.0f}", EnumName(touch.phase)[0], touch.position.x);
    }
    return record;
  }

  Input& input = Input::Instance();
};

TEST_F(Touches, ADoubleClickWithinOneFrameIsSpreadOut) {
  input.FeedMove(0, {5, 0});
  input.FeedDown(0, {10, 0});
  input.FeedMove(0, {20, 0});
  input.FeedUp(0, {30, 0});
  input.FeedDown(0, {40, 0});
  // The release takes its own place, 30, so the move to 20 never shows. An empty frame parts the
  // two presses.
  EXPECT_THAT(Record(5), ElementsAre("B10", "E30", "", "B40", "S40"));
  input.EndAllTouches();
  input.FeedUp(0, {50, 0});
  EXPECT_THAT(Record(2), ElementsAre("E40", ""));
}

TEST_F(Touches, WithoutMultiTouchOnlyTheFirstFingerCounts) {
  Input::SetMultiTouch(false);
  input.FeedWheel(kCentre, 1);
  EXPECT_THAT(Record(1), ElementsAre(""));
  input.FeedDown(3, {10, 0});
  input.FeedDown(4, {20, 0});
  input.FeedMove(4, {30, 0});
  EXPECT_THAT(Record(2), ElementsAre("B10", "S10"));
}

TEST_F(Touches, TheWheelPinches) {
  input.FeedWheel(kCentre, 2);
  // The two touches start 200 apart around 540. Two notches widen that by 1.1 * 1.1 to 242, which
  // gives 419 and 661.
  EXPECT_THAT(Record(4), ElementsAre("B440B640", "S440S640", "S440S640", "M419M661"));
  EXPECT_EQ(Input::GestureOf(Input::Touches()[0].id), nullptr);
  EXPECT_FALSE(Input::PointerHeld());
  Step(7);
  EXPECT_THAT(Record(3), ElementsAre("S419S661", "E419E661", ""));
}

TEST_F(Touches, APinchAtTheEdgeStaysOnScreenAndLosesNoNotch) {
  input.FeedWheel({1075, 500}, 12);
  float zoom = 1;
  for (int frame = 0; frame < 90; ++frame) {
    Step();
    if (Input::TouchCount() == 0) continue;
    const Touch left = Input::Touches()[0], right = Input::Touches()[1];
    EXPECT_LE(right.position.x, 1080);
    const float span = right.position.x - left.position.x;
    // Taking the deltas back out gives the span of the frame before, so the product of the ratios
    // is the whole zoom: 1.1 to the 12th, about 3.14.
    zoom *= span / (span - right.delta.x + left.delta.x);
  }
  EXPECT_NEAR(zoom, std::pow(1.1, 12), 0.01);
  EXPECT_EQ(Input::TouchCount(), 0);
}

TEST_F(Touches, APressEndsAPinchAndNoPinchBeginsUnderIt) {
  input.FeedWheel(kCentre, 1);
  Step(5);
  input.FeedDown(0, {10, 0});
  // One notch has spread the pinch to 220. The press waits until the pinch has ended and an empty
  // frame has passed.
  EXPECT_THAT(Record(3), ElementsAre("E430E650", "", "B10"));
  input.FeedWheel(kCentre, 1);
  input.FeedUp(0, {10, 0});
  EXPECT_THAT(Record(3), ElementsAre("E10", "", ""));
}

}  // namespace
}  // namespace devava
