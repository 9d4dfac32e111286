#include "ui_kit/snap_row.h"

#include "engine/ui/scroll_view.h"
#include "tests/support/engine_test.h"

namespace devava {
namespace {

/// Five cards 300 apart; the first rests at x = 400.
class SnapRows : public EngineTest {
 protected:
  SnapRows() { row.Lay(content, 5, 400, 300); }

  Handle<Object> content = Object::Create("Content");
  SnapRow row;
};

TEST_F(SnapRows, TheNearestCardIsTheOneWhoseSlotIsClosestInEitherDirection) {
  struct Case {
    int direction;
    float x;
    int nearest;
  };
  // Left to right the slots are 400, 100, -200, -500, -800; right to left 400, 700, 1000, 1300, 1600.
  for (const auto& [direction, x, nearest] :
       {Case{-1, 400, 0}, Case{-1, 260, 0}, Case{-1, 240, 1}, Case{-1, -650, 3}, Case{-1, -5000, 4}, Case{-1, 9000, 0},
        Case{1, 860, 2}, Case{1, 5000, 4}, Case{1, -90, 0}}) {
    row.SetDirection(direction);
    row.SetX(x);
    EXPECT_EQ(row.Nearest(), nearest) << "direction " << direction << ", x " << x;
  }
}

TEST_F(SnapRows, TheContentStaysBetweenTheEndsAndCoastsNoFurtherAtThem) {
  const auto view = Object::Create("View")->Add<ui::ScrollView>();
  for (const auto& [x, kept, coasts] : {std::tuple{900.0f, 400.0f, false},
                                        {-100.0f, -100.0f, true},
                                        {-800.0f, -800.0f, false},
                                        {-2000.0f, -800.0f, false}}) {
    row.SetX(x);
    row.KeepWithinEnds(*view);
    EXPECT_EQ(row.X(), kept) << x;
    EXPECT_EQ(view->inertia, coasts) << x;
  }
  row.SetDirection(1);
  row.SetX(2000);
  row.KeepWithinEnds(*view);
  EXPECT_EQ(row.X(), 1600) << "a row that runs right to left ends on the other side";
}

TEST_F(SnapRows, AGlideSlowsAsItNearsItsCardAndEndsExactlyOnIt) {
  row.glide.speed = 9;
  row.GlideTo(2);
  EXPECT_EQ(row.Target(), 2);
  std::vector<float> steps;
  float last = row.X();
  for (int frame = 0; frame < 120 && row.Target(); ++frame) {
    EXPECT_TRUE(row.Step(1 / 60.0f));
    steps.push_back(last - row.X());
    last = row.X();
  }
  EXPECT_EQ(row.Target(), std::nullopt);
  EXPECT_EQ(row.X(), -200);
  ASSERT_GT(steps.size(), 10u);
  EXPECT_GT(steps[0], steps[5]);
  EXPECT_FALSE(row.Step(1 / 60.0f)) << "an arrived row stands still";

  row.GlideTo(7);
  row.GlideTo(-1);
  EXPECT_EQ(row.Target(), std::nullopt) << "cards outside the row are ignored";
  row.GlideTo(0);
  row.Step(1 / 60.0f);
  row.Stop();
  const float stopped = row.X();
  EXPECT_FALSE(row.Step(1 / 60.0f));
  EXPECT_EQ(row.X(), stopped);
}

TEST_F(SnapRows, ARowLetGoSettlesOnceWhenItHasSlowedEnough) {
  EXPECT_FALSE(row.Settles(0)) << "nothing has let it go";
  row.glide.settleBelow = 100;
  row.Follow(true);
  EXPECT_FALSE(row.IsFree());
  EXPECT_FALSE(row.Settles(0)) << "a drag holds it";
  row.Follow(false);
  EXPECT_TRUE(row.IsCoasting());
  EXPECT_FALSE(row.Settles(100)) << "still too fast";
  EXPECT_TRUE(row.Settles(99));
  EXPECT_TRUE(row.IsFree());
  EXPECT_FALSE(row.Settles(0)) << "once a release";
  row.Follow(false);
  EXPECT_FALSE(row.IsCoasting()) << "no drag, no release";

  row.Hold();
  row.Release();
  row.GlideTo(2);
  EXPECT_TRUE(row.IsFree()) << "a card chosen while it coasts ends the wait";
  EXPECT_FALSE(row.Settles(0));

  row.glide.settleBelow = SnapRow::Glide{}.settleBelow;
  row.Hold();
  row.Release();
  EXPECT_TRUE(row.Settles(1e9f)) << "by default it settles as soon as it is let go";
}

TEST_F(SnapRows, ATimedGlideArrivesAfterItsSecondsWhateverTheFrames) {
  row.glide.seconds = 1;
  row.GlideTo(3);
  EXPECT_FALSE(row.Step(1 / 60.0f)) << "the tween moves the content, not the frame's step";
  StepSeconds(0.5);
  EXPECT_GT(row.X(), -500);
  EXPECT_EQ(row.Target(), 3);
  StepSeconds(0.6);
  EXPECT_FLOAT_EQ(row.X(), -500);
  EXPECT_EQ(row.Target(), std::nullopt);

  row.JumpTo(1);
  EXPECT_EQ(row.X(), 100);
}

}  // namespace
}  // namespace devava
