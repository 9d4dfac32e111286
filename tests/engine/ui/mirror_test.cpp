/*
 * Checks how layouts turn round when the reading direction is right to left. The direction is one
 * static setting, which the tests set before they build a canvas. Objects with a Mirror have their
 * parts flipped inside them, while rows, grids and filled bars follow the direction by themselves.
 * Expected bounds are in world units, on boxes anchored at the bottom left corner, so a mirrored x
 * can be worked out by hand. The clip tests compare anchored positions instead.
 */
#include "engine/ui/mirror.h"

#include <cmath>

#include "engine/anim/animator.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "tests/support/touch_test.h"

namespace devava::ui {
namespace {

class Mirroring : public TouchTest {
 protected:
  // The direction is static and would otherwise leak into the next test.
  void TearDown() override { Mirror::SetRightToLeft(false); }

  // Builds a 600 by 100 row at the origin, with a part for each special case: one kept in place,
  // one nested, one stretched, one that turns over and one hidden. Call it after choosing the
  // direction.
  void BuildRow() {
    Build(R"(<Object name="Row" anchor="bottom-left" size="600 100"><Mirror keep="Close"/>
               <Object name="Close" anchor="top-right" size="20"/>
               <Object name="Icon" anchor="left" at="20 0" size="60"><Object name="Dot" anchor="top-right" size="10"/></Object>
               <Object name="Label" stretch="100 0 40 0"><Text align="top-left"/></Object>
               <Object name="Arrow" anchor="right" at="-10 5" size="30"><Mirror turnsOver="true"/></Object>
               <Object name="Hidden" active="false" anchor="left" size="10"/>
             </Object>)");
  }
  Rect BoundsOf(std::string_view path) { return canvas->Child(path)->WorldBounds(); }
};

TEST_F(Mirroring, TheDirectionEndsWithTheGame) {
  Mirror::SetRightToLeft(true);
  Restart();
  EXPECT_FALSE(Mirror::RightToLeft());
}

TEST_F(Mirroring, LeftToRightLeavesTheRowAsWritten) {
  BuildRow();
  // The icon is 60 high in a row of 100, so it is centred between 20 and 80.
  EXPECT_EQ(BoundsOf("Row/Icon"), (Rect{{20, 20}, {80, 80}}));
  EXPECT_EQ(BoundsOf("Row/Label"), (Rect{{100, 0}, {560, 100}}));
  EXPECT_EQ(canvas->Child<Text>("Row/Label")->align, Text::Align::TopLeft);
  EXPECT_EQ(canvas->Child("Row/Arrow")->GetPlacement().scale.x, 1);
}

TEST_F(Mirroring, RightToLeftSwapsSidesAlignsTextsOverAndTurnsArrows) {
  Mirror::SetRightToLeft(true);
  BuildRow();
  // An edge at x moves to 600 - x: the icon's 20 to 80 becomes 520 to 580, and heights stay as
  // they were.
  EXPECT_EQ(BoundsOf("Row/Icon"), (Rect{{520, 20}, {580, 80}}));
  // The insets of the stretched label change sides, so 100 on the left and 40 on the right become
  // 40 and 100.
  EXPECT_EQ(BoundsOf("Row/Label"), (Rect{{40, 0}, {500, 100}}));
  EXPECT_EQ(BoundsOf("Row/Arrow"), (Rect{{10, 40}, {40, 70}}));
  EXPECT_EQ(canvas->Child<Text>("Row/Label")->align, Text::Align::TopRight);
  // The arrow is flipped as well as moved, because a picture that points somewhere must point the
  // other way.
  EXPECT_EQ(canvas->Child("Row/Arrow")->GetPlacement().scale.x, -1);
  // The row's keep attribute names Close, so it stays at the right edge.
  EXPECT_EQ(BoundsOf("Row/Close"), (Rect{{580, 80}, {600, 100}}));
  // The dot sits in the icon's top right corner as written. Mirrored within the icon, it takes the
  // top left one, from 520 to 530.
  EXPECT_EQ(BoundsOf("Row/Icon/Dot"), (Rect{{520, 70}, {530, 80}})) << "every level below reads from the right";

  // A copy of the mirrored row is not mirrored back.
  const Handle<Object> copy = canvas->Child("Row")->Clone(canvas);
  // The copy needs a name of its own, or the paths below would not tell it from the first row.
  copy->SetName("Copy");
  Step();
  // The clone starts from placements that are already mirrored. Flipping them again would bring
  // the icon back to 20.
  EXPECT_EQ(BoundsOf("Copy/Icon"), (Rect{{520, 20}, {580, 80}}));
  EXPECT_EQ(canvas->Child<Text>("Copy/Label")->align, Text::Align::TopRight);

  // Once only, and for children that are shown later too.
  canvas->Child("Row")->SetActive(false);
  // Switching the row off and on must not flip it a second time.
  canvas->Child("Row")->SetActive(true);
  canvas->Child("Row/Hidden")->SetActive(true);
  EXPECT_EQ(BoundsOf("Row/Icon"), (Rect{{520, 20}, {580, 80}}));
  // The hidden part was written at 0 to 10, so its mirrored place is 590 to 600.
  EXPECT_EQ(BoundsOf("Row/Hidden"), (Rect{{590, 45}, {600, 55}}));
}

TEST_F(Mirroring, AClipOfAMirroredPartPlaysMirrored) {
  for (const bool rightToLeft : {false, true}) {
    SCOPED_TRACE(rightToLeft);
    Mirror::SetRightToLeft(rightToLeft);
    // autoPlay is off so that only the Pose calls below move the chest, to exact times of the
    // clip.
    Build(R"(<Object name="Row" size="600 100"><Mirror/>
               <Object name="Chest" at="200 0" size="50">
                 <Animator autoPlay="false">
                   <Clip name="Ready"><Track path="." position="0: 200 0, 1: 0 80" angle="0: 0, 1: 30"/></Clip>
                 </Animator>
               </Object>
             </Object>)");
    const Handle<Object> chest = canvas->Child("Row/Chest");
    chest->Get<Animator>()->Pose("Ready", 0);
    // The chest is placed from the row's centre, so mirroring changes the sign of x. The clip's
    // keys are written for left to right and have to be turned in the same way, or posing would
    // throw the chest back to 200.
    EXPECT_EQ(chest->AnchoredPosition(), Vec2(rightToLeft ? -200 : 200, 0));
    chest->Get<Animator>()->Pose("Ready", 1);
    EXPECT_EQ(chest->AnchoredPosition(), Vec2(0, 80));
    // The remainder brings the angle near zero, so 330 and -30 compare as the same turn.
    EXPECT_NEAR(std::remainder(chest->Angle(), 360.0f), rightToLeft ? -30 : 30, 1e-3);
    // Each round builds a canvas of its own, so the old one goes first.
    canvas->DestroyNow();
  }
}

// Here the Animator sits on the same object as the Mirror, and its track moves a child. The key at
// -300 must end at 300 when mirrored.
TEST_F(Mirroring, TheClipsOfTheMirroredObjectItselfMoveItsPartsMirrored) {
  for (const bool rightToLeft : {false, true}) {
    SCOPED_TRACE(rightToLeft);
    Mirror::SetRightToLeft(rightToLeft);
    Build(R"(<Object name="List" size="900 300"><Mirror/>
               <Animator autoPlay="false"><Clip name="In"><Track path="First" position="0: 0 0, 1: -300 0"/></Clip></Animator>
               <Object name="First" size="100"/>
             </Object>)");
    canvas->Child("List")->Get<Animator>()->Pose("In", 1);
    EXPECT_EQ(canvas->Child("List/First")->AnchoredPosition(), Vec2(rightToLeft ? 300 : -300, 0));
    canvas->DestroyNow();
  }
}

// Rows, grids and bars read the language's way by themselves, so a screen built of them needs no mirror of its own.
TEST_F(Mirroring, GroupsAndBarsRunFromTheRightInARightToLeftLanguage) {
  // Parts carries no Mirror, so the boxes stay where they are and only what the groups and the bar
  // do inside them changes.
  constexpr char kParts[] = R"(<Object name="Parts" anchor="bottom-left" size="1000 400">
      <Object name="Row" anchor="top-left" size="600 100"><HorizontalLayout spacing="10" padding="30 0 0 0" align="left"/>
        <Object name="A" size="100"/><Object name="B" size="50"/>
      </Object>
      <Object name="Tray" anchor="bottom-left" size="600 100"><HorizontalLayout align="left" mirrors="false"/>
        <Object name="A" size="100"/><Object name="B" size="50"/>
      </Object>
      <Object name="Grid" anchor="top-right" size="400 300"><GridLayout cellSize="100 100" columns="3"/>
        <Object name="A"/><Object name="B"/><Object name="C"/><Object name="D"/>
      </Object>
      <Object name="Bar" anchor="bottom-right" size="200 20"><Image fill="from-left" fillAmount="0.25"/></Object>
    </Object>)";
  // Expected bounds for one direction; barFromRight tells which edge of the bar its filled part
  // touches.
  struct Case {
    bool rightToLeft;
    Rect rowA, rowB, trayA, gridA, gridC, gridD;
    bool barFromRight;
  };
  const Case cases[] = {
      {false,
       {{30, 300}, {130, 400}},
       {{140, 325}, {190, 375}},
       {{0, 0}, {100, 100}},
       {{600, 300}, {700, 400}},
       {{800, 300}, {900, 400}},
       {{600, 200}, {700, 300}},
       false},
      {true,
       {{470, 300}, {570, 400}},
       {{410, 325}, {460, 375}},
       {{0, 0}, {100, 100}},
       {{900, 300}, {1000, 400}},
       {{700, 300}, {800, 400}},
       {{900, 200}, {1000, 300}},
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rightToLeft);
    Mirror::SetRightToLeft(c.rightToLeft);
    Build(kParts);
    Step();
    // The padding of 30 changes sides with the direction. Right to left, A ends at 600 - 30 = 570,
    // and B ends 10 before A's left edge, at 460.
    EXPECT_EQ(BoundsOf("Parts/Row/A"), c.rowA);
    EXPECT_EQ(BoundsOf("Parts/Row/B"), c.rowB);
    EXPECT_EQ(BoundsOf("Parts/Tray/A"), c.trayA) << "a row that keeps its order";
    EXPECT_EQ(BoundsOf("Parts/Grid/A"), c.gridA);
    // The grid spans 600 to 1000 but its three columns need only 300, so right to left the spare
    // 100 is left over on the left and C starts at 700.
    EXPECT_EQ(BoundsOf("Parts/Grid/C"), c.gridC);
    EXPECT_EQ(BoundsOf("Parts/Grid/D"), c.gridD) << "a short last row starts on the reading side";
    // The shape's rectangle is the filled part, a quarter of 200 and so 50 wide; LocalRect is the
    // whole bar.
    const Rect bar = canvas->Child<Image>("Parts/Bar")->GetShape().rect;
    const Rect whole = canvas->Child("Parts/Bar")->LocalRect();
    EXPECT_FLOAT_EQ(bar.Width(), 50);
    EXPECT_FLOAT_EQ(c.barFromRight ? bar.max.x : bar.min.x, c.barFromRight ? whole.max.x : whole.min.x);
    canvas->DestroyNow();
  }
}

// A close button moves to where the reading ends, once, whether or not the box around it is mirrored too.
TEST_F(Mirroring, APartThatMovesOverMovesOnceInsideAMirroredBox) {
  Mirror::SetRightToLeft(true);
  Build(R"(<Object name="Parts" anchor="bottom-left" size="1000 400">
             <Object name="Dialog" anchor="left" size="400 200"><Mirror/>
               <Object name="Close" anchor="top-right" size="20"><Mirror movesOver="true"/></Object>
             </Object>
             <Object name="Plain" anchor="right" size="400 200">
               <Object name="Close" anchor="top-right" size="20"><Mirror movesOver="true"/></Object>
             </Object>
           </Object>)");
  // As written the button lies at 380 to 400 of the dialog. Both the dialog's Mirror and its own
  // ask for the move; doing it twice would put it back there.
  EXPECT_EQ(BoundsOf("Parts/Dialog/Close"), (Rect{{0, 280}, {20, 300}}));
  // No mirrored box surrounds this one, so its own Mirror alone carries it from 980 to the left
  // edge at 600.
  EXPECT_EQ(BoundsOf("Parts/Plain/Close"), (Rect{{600, 280}, {620, 300}}));
  const Handle<Object> copy = canvas->Child("Parts/Dialog")->Clone(canvas->Child("Parts"));
  copy->SetName("Copy");
  Step();
  // The clone keeps the button where it already moved to.
  EXPECT_EQ(BoundsOf("Parts/Copy/Close"), (Rect{{0, 280}, {20, 300}}));
}

}  // namespace
}  // namespace devava::ui
