#include "engine/ui/mirror.h"

#include "engine/ui/text.h"
#include "tests/support/touch_test.h"

namespace devava::ui {
namespace {

class Mirroring : public TouchTest {
 protected:
  void TearDown() override { Mirror::SetRightToLeft(false); }

  void BuildRow() {
    Build(R"(<Object name="Row" anchor="bottom-left" size="600 100"><Mirror keep="Close"/>
               <Object name="Close" anchor="top-right" size="20"/>
               <Object name="Icon" anchor="left" at="20 0" size="60"/>
               <Object name="Label" stretch="100 0 40 0"><Text align="top-left"/></Object>
               <Object name="Arrow" anchor="right" at="-10 5" size="30"><Mirror turnsOver="true"/></Object>
               <Object name="Hidden" active="false" anchor="left" size="10"/>
             </Object>)");
  }
  Rect BoundsOf(std::string_view path) { return canvas->Child(path)->WorldBounds(); }
};

TEST_F(Mirroring, LeftToRightLeavesTheRowAsWritten) {
  BuildRow();
  EXPECT_EQ(BoundsOf("Row/Icon"), (Rect{{20, 20}, {80, 80}}));
  EXPECT_EQ(BoundsOf("Row/Label"), (Rect{{100, 0}, {560, 100}}));
  EXPECT_EQ(canvas->Child<Text>("Row/Label")->align, Text::Align::TopLeft);
  EXPECT_EQ(canvas->Child("Row/Arrow")->GetPlacement().scale.x, 1);
}

TEST_F(Mirroring, RightToLeftSwapsSidesAlignsTextsOverAndTurnsArrows) {
  Mirror::SetRightToLeft(true);
  BuildRow();
  EXPECT_EQ(BoundsOf("Row/Icon"), (Rect{{520, 20}, {580, 80}}));
  EXPECT_EQ(BoundsOf("Row/Label"), (Rect{{40, 0}, {500, 100}}));
  EXPECT_EQ(BoundsOf("Row/Arrow"), (Rect{{10, 40}, {40, 70}}));
  EXPECT_EQ(canvas->Child<Text>("Row/Label")->align, Text::Align::TopRight);
  EXPECT_EQ(canvas->Child("Row/Arrow")->GetPlacement().scale.x, -1);
  EXPECT_EQ(BoundsOf("Row/Close"), (Rect{{580, 80}, {600, 100}}));

  // Once only, and for children that are shown later too.
  canvas->Child("Row")->SetActive(false);
  canvas->Child("Row")->SetActive(true);
  canvas->Child("Row/Hidden")->SetActive(true);
  EXPECT_EQ(BoundsOf("Row/Icon"), (Rect{{520, 20}, {580, 80}}));
  EXPECT_EQ(BoundsOf("Row/Hidden"), (Rect{{590, 45}, {600, 55}}));
}

}  // namespace
}  // namespace devava::ui
