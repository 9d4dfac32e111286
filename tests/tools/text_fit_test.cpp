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

TEST_F(TextFit, FindsButtonsAndCardsOffTheScreenOrUnderTheAdStripAndPartsOfADialogThatOverlap) {
  InstantiateXml(R"(
    <Object name="AdBanner"><Canvas sortOrder="28000"/>
      <Object name="Strip" anchor="bottom" stretchX="0 0" height="150"><Image/>
        <Object name="Hide" anchor="right" size="96"><Image/><Button/></Object>
      </Object>
    </Object>)");
  Build(R"(
    <Object name="Off" anchor="bottom-right" size="200 80" at="60 300"><Image/><Button/>
      <Object name="Label" stretch="0"><Text text="Go"/></Object>
    </Object>
    <Object name="Parked" anchor="right" pivot="left" size="200 80" x="400"><Image/><Button/></Object>
    <Object name="Clear" anchor="left" size="200" x="-100"><Image color="#FFFFFF 0"/><Button/>
      <Object name="Icon" size="96" x="50"><Image/></Object>
    </Object>
    <Object name="Low" anchor="bottom" size="300 100" y="100"><Image/><Button/></Object>
    <Object name="List" anchor="bottom" size="400 300" y="200"><RectClip/>
      <Object name="Row" anchor="bottom" size="400 100" y="-150"><Image/><Button/></Object>
    </Object>
    <Object name="Cards" anchor="top" stretchX="0 0" height="300" y="-100"><Image color="#FFFFFF 0"/>
      <ScrollView horizontal="true" vertical="false"/>
      <Object name="Content" anchor="left" size="1300 300"><Object name="Next" anchor="right" size="400 300"><Image/><Button/></Object></Object>
    </Object>
    <Object name="Tall" stretch="0"><Image color="#000000 0.6"/><Object name="Box" size="900 2000"><Image/></Object></Object>
    <Object name="Unlock" stretch="0"><Image color="#000000 0.6"/><Button/>
      <Object name="Box" size="900"><Image/>
        <Object name="Title" anchor="top" stretchX="100 100" height="120" y="-40"><Text text="Unlock" size="64"/></Object>
        <Object name="Close" anchor="top-right" size="96" at="-24 -24"><Image/><Button/></Object>
        <Object name="Glow" size="500" y="300"><Image sprite="Icons/puzzle"/></Object>
        <Object name="Photo" size="400" y="-150"><RawImage texture="UITexture/Home/All/NoShowImage"/>
          <Object name="Ribbon" anchor="bottom" stretchX="0 0" height="60"><Text text="New"/></Object>
        </Object>
        <Object name="Buy" anchor="bottom" size="660 132" y="40"><Image/><Button/>
          <Object name="Label" stretch="0"><Text text="Buy"/></Object>
        </Object>
        <Object name="Badge" anchor="bottom-right" size="80" at="-100 150"><MayOverlap/><Image/>
          <Object name="Label" stretch="0"><Text text="1"/></Object>
        </Object>
      </Object>
      <Object name="Balance" anchor="top" size="300 96" y="-560"><Image/>
        <Object name="Count" stretch="0"><Text text="100"/></Object>
      </Object>
    </Object>
  )");
  EXPECT_THAT(
      PartsOffTheScreenOrOverlapping(),
      ElementsAre("button \"Go\" (Canvas/Off) runs off the screen by 0 left, 0 below, 60 right, 0 above",
                  "button (Canvas/Low) lies under the ad strip by 50",
                  "card (Canvas/Tall/Box) runs off the screen by 0 left, 40 below, 0 right, 40 above",
                  "card (Canvas/Tall/Box) lies under the ad strip by 150",
                  HasSubstr("Canvas/Unlock/Box/Title and Canvas/Unlock/Balance overlap by "),
                  "Canvas/Unlock/Box/Photo and Canvas/Unlock/Box/Buy overlap by 400x72 in the dialog Canvas/Unlock"));
}

}  // namespace
}  // namespace devava
