/*
 * Checks where row, column and grid layouts put their children, in world bounds with y growing
 * upwards. Each test changes a text or hides a child and then steps, because the groups place
 * their children again during a step and not at the moment of the change.
 */
#include "engine/ui/text.h"
#include "tests/support/touch_test.h"

namespace devava::ui {
namespace {

class LayoutGroups : public TouchTest {
 protected:
  Rect BoundsOf(std::string_view path) { return canvas->Child(path)->WorldBounds(); }
};

TEST_F(LayoutGroups, ARowCentresAnIconWithItsTextAndKeepsALongOneInside) {
  Build(R"(<Object name="Row" from="Widgets/IconLabel"/>)");
  const auto label = canvas->Child<Text>("Row/Label");
  label->SetText("+20");
  Step();
  EXPECT_NEAR(BoundsOf("Row/Label").Width(), label->PreferredWidth(), 1);
  // Left edge plus right edge is twice the middle, so this holds only if icon and label are
  // centred as a pair.
  EXPECT_FLOAT_EQ(BoundsOf("Row/Icon").min.x + BoundsOf("Row/Label").max.x, 2 * kCentre.x);

  label->SetText(std::string(80, 'W'));
  Step();
  EXPECT_NEAR(BoundsOf("Row/Icon").min.x, BoundsOf("Row").min.x, 0.01);
  EXPECT_NEAR(BoundsOf("Row/Label").max.x, BoundsOf("Row").max.x, 0.01);
}

TEST_F(LayoutGroups, NestedGroupsFitTheirActiveChildrenWithinOneFrame) {
  Build(
      R"(<Object name="Column" anchor="top-left" width="400"><VerticalLayout fit="true" spacing="10" align="top-left"/>
             <Object name="Grid" width="330"><GridLayout fit="true" spacing="20" padding="5"/>
               <Object name="A"/><Object name="B"/><Object name="C" pivot="top-right"/>
             </Object>
             <Object name="Footer"/>
           </Object>)");
  // Two 100-unit cells fit into the 330 width, so C starts the second row: its top is 1920 - 5 -
  // 100 - 20 = 1795. Its own pivot does not shift it.
  EXPECT_EQ(BoundsOf("Column/Grid/C"), (Rect{{5, 1695}, {105, 1795}}));
  // The grid is 5 + 100 + 20 + 100 + 5 = 230 high; spacing 10 and the footer's 100 make 340.
  EXPECT_EQ(BoundsOf("Column").Height(), 340);

  canvas->Child("Column/Grid/A")->SetActive(false);
  EXPECT_EQ(BoundsOf("Column").Height(), 340);
  Step();
  EXPECT_EQ(BoundsOf("Column/Grid/C"), (Rect{{125, 1815}, {225, 1915}}));
  // With A hidden the grid shrinks to 110, so the footer's top is 1920 - 110 - 10 = 1800. Both
  // groups settle in the same step, though one depends on the other.
  EXPECT_EQ(BoundsOf("Column/Footer"), (Rect{{0, 1700}, {100, 1800}}));
}

}  // namespace
}  // namespace devava::ui
