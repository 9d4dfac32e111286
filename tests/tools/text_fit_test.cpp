#include "tests/support/text_fit.h"

#include "tests/support/touch_test.h"

namespace devava {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

using TextFit = TouchTest;

TEST_F(TextFit, FindsOnlyTextsThatRunPastTheirCardOrTheScreen) {
  Build(R"(
    <Object name="Card" size="400 300"><Image/>
      <Object name="Fits" size="300 60" y="60"><Text text="Short" size="40"/></Object>
      <Object name="Spills" size="300 60"><Text text="This line is far too long for its card" size="40" wrap="false"/></Object>
      <Object name="Coin" size="40" at="-150 -100"><Image/>
        <Object name="Count" anchor="right" pivot="left" size="200 40"><Text text="1 234 567" size="36" align="left"/></Object>
      </Object>
    </Object>
    <Object name="List" size="400 100" y="500"><RectClip/>
      <Object name="Row" size="400 100" y="60"><Image/><Object name="Label" stretch="0"><Text text="Half shown"/></Object></Object>
    </Object>
    <Object name="Faded" size="200 60" y="-400"><CanvasGroup alpha="0"/>
      <Object name="Label" stretch="0"><Text text="Hidden, and far too long to fit" wrap="false"/></Object>
    </Object>
    <Object name="Edge" anchor="right" pivot="left" size="200 60" x="-100"><Text text="Off the edge" wrap="false" align="left"/></Object>
  )");
  const std::vector<std::string> findings = TextsPastTheirHolders();
  EXPECT_THAT(findings, ElementsAre(HasSubstr("Canvas/Card/Spills) runs past Canvas/Card by"),
                                    HasSubstr("Canvas/Edge) runs past the screen by 0 left, 0 below")));
}

}  // namespace
}  // namespace devava
