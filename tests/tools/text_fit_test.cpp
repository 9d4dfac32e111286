/*
 * Tests the two layout checkers on small scenes with known faults. Each test builds a canvas of
 * 1080 by 1920, runs a frame so that the layout takes effect, and compares the findings with the
 * full list expected, in order. Most scenes also hold near misses that must go unreported, so a
 * checker that grows too strict fails here as well as one that misses a fault. The board theme
 * tests go on to change the layout and need a further frame before they look again.
 */
#include "tests/support/text_fit.h"

#include "engine/scene/component_registry.h"
#include "settings/components.h"
#include "settings/themes/theme_frame.h"
#include "tests/support/touch_test.h"
#include "ui_kit/components.h"

namespace devava {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

using TextFit = TouchTest;

/// A board in its room between the top bar and the tray, as a game shows it, framed by a theme's art.
constexpr const char* kThemedBoard = R"(
    <Object name="GameBG" stretch="0"><RawImage texture="Themes/Ocean/BG" cover="true"/></Object>
    <Object name="ThemeFrame" stretch="0">
      <ThemeFrame background="../GameBG" room="../Room" board="../Room/Board" tray="../Tray"/>
      <Object name="Left"><Image keepAspect="true"/></Object>
      <Object name="Right"><Image keepAspect="true"/></Object>
    </Object>
    <Object name="Room" stretch="0 390 0 200"><Object name="Board" size="1024"/></Object>
    <Object name="Bar" anchor="top" stretchX="0 0" height="200"><Image/></Object>
    <Object name="Tray" anchor="bottom" stretchX="0 0" height="390"><Image/></Object>
  )";

TEST_F(TextFit, FindsOnlyTextsThatRunPastTheirCardOrTheScreen) {
  // Among the near misses, Count hangs outside its 40 wide Coin. Its middle is not over the Coin,
  // so the Card holds it, and there it fits. Row shows only the lower 40 of its 100 in the List's
  // clip, and Faded has an alpha of 0.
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
  // Edge has no picture around it and is held by the screen. It starts at 1080 - 100 = 980, so its
  // text runs out on the right.
  const std::vector<std::string> findings = TextsPastTheirHolders();
  EXPECT_THAT(findings, ElementsAre(HasSubstr("Canvas/Card/Spills) runs past Canvas/Card by"),
                                    HasSubstr("Canvas/Edge) runs past the screen by 0 left, 0 below")));
}

TEST_F(TextFit, FindsATextOfAShrunkLayoutThatItsBoxShrinksBelowTheLeastSize) {
  // Drawn at half its size, each text is given 64, the least 32 on the screen; the narrow box cannot hold its text so.
  // The headline's box shrinks it too, but not below that.
  RegisterUiKitComponents(ComponentRegistry::Instance());
  // Page is 2000 high in a room of 1000, hence the half size. Kept holds its own scale and is not
  // part of the shrunk layout, so its small text is no finding.
  Build(R"(
    <Object name="Short" size="1080 1000">
      <Object name="Page"><FitsHeight height="2000"/>
        <Object name="Roomy" size="900 200" y="300"><Text text="Room enough" size="40" minSize="10"/></Object>
        <Object name="Narrow" size="300 100"><Text text="Far too long a line for this box" size="40" minSize="10"/></Object>
        <Object name="Headline" size="1000 200" y="600"><Text text="A headline that shrinks" size="200" minSize="10" wrap="false"/></Object>
        <Object name="Kept" size="300 60" y="-300"><KeepsScreenScale/>
          <Object name="Label" stretch="0"><Text text="At the screen's own scale, shrunk by its box" size="40" minSize="10"/></Object>
        </Object>
      </Object>
    </Object>
  )");
  EXPECT_THAT(TextsPastTheirHolders(),
              ElementsAre(HasSubstr("\"Far too long a line for this box\" (Canvas/Short/Page/Narrow) is drawn at ")));
}

TEST_F(TextFit, FindsButtonsAndCardsOffTheScreenOrUnderTheAdStripAndPartsOfADialogThatOverlap) {
  // The strip takes the lowest 150 of the screen. Its own Hide button lies in it and must not be
  // reported.
  InstantiateXml(R"(
    <Object name="AdBanner"><Canvas sortOrder="28000"/>
      <Object name="Strip" anchor="bottom" stretchX="0 0" height="150"><Image/>
        <Object name="Hide" anchor="right" size="96"><Image/><Button/></Object>
      </Object>
    </Object>)");
  // Several objects are there to be passed over. Parked is wholly off the screen. Clear starts at
  // -100, but what it draws, the icon, spans 2 to 98. Row lies below its List's clip, and Next
  // starts at 900 and ends at 1300 in a view that scrolls sideways. In Unlock, Caption is faded
  // out under Notice, Glow is art, and Badge is marked as free to overlap.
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
        <Object name="Caption" anchor="top" stretchX="100 100" height="80" y="-200"><Text text="Tap to buy" size="40"/>
          <CanvasGroup alpha="0"/>
        </Object>
        <Object name="Notice" anchor="top" size="600 100" y="-210"><Image/>
          <Object name="Label" stretch="0"><Text text="Not enough coins"/></Object>
        </Object>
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
  // Off ends at 1080 + 60. Low spans 100 to 200 above the screen's foot and so dips 50 into the
  // strip. Tall's box is 2000 high on 1920, which leaves 40 over at either end. Photo spans 610 to
  // 1010 and Buy 550 to 682, so they share 72 of height over the photo's full width of 400.
  EXPECT_THAT(
      PartsOffTheScreenOrOverlapping(),
      ElementsAre("button \"Go\" (Canvas/Off) runs off the screen by 0 left, 0 below, 60 right, 0 above",
                  "button (Canvas/Low) lies under the ad strip by 50",
                  "card (Canvas/Tall/Box) runs off the screen by 0 left, 40 below, 0 right, 40 above",
                  "card (Canvas/Tall/Box) lies under the ad strip by 150",
                  HasSubstr("Canvas/Unlock/Box/Title and Canvas/Unlock/Balance overlap by "),
                  "Canvas/Unlock/Box/Photo and Canvas/Unlock/Box/Buy overlap by 400x72 in the dialog Canvas/Unlock"));
}

TEST_F(TextFit, FindsTheCellsOfAListThatRunOffTheScreensSidesWithWhatItsClipShows) {
  // Wide is 1300 across and centred, so it spans -110 to 1190, and Cut, at its right end, runs 110
  // off the screen. Clipped spans 940 to 1240, but Narrow's clip ends at 1040, inside the screen.
  // Strip scrolls sideways and can bring Next in.
  Build(R"(
    <Object name="Wide" anchor="top" size="1300 400" y="-100"><Image color="#FFFFFF 0"/><RectClip/>
      <ScrollView content="Content"/>
      <Object name="Content" anchor="top" stretchX="0 0" height="800">
        <Object name="Middle" anchor="top" size="400 200"><Image/></Object>
        <Object name="Cut" anchor="top-right" size="300 200" y="-200"><Image/></Object>
      </Object>
    </Object>
    <Object name="Narrow" size="1000 400"><Image color="#FFFFFF 0"/><RectClip/>
      <ScrollView content="Content"/>
      <Object name="Content" anchor="top" stretchX="0 0" height="400">
        <Object name="Clipped" anchor="top-right" pivot="top-left" size="300 200" x="-100"><Image/></Object>
      </Object>
    </Object>
    <Object name="Strip" anchor="bottom" stretchX="0 0" height="300" y="100"><Image color="#FFFFFF 0"/>
      <ScrollView horizontal="true" vertical="false" content="Content"/>
      <Object name="Content" anchor="left" size="1600 300"><Object name="Next" anchor="right" size="400 300"><Image/></Object></Object>
    </Object>
  )");
  EXPECT_THAT(PartsOffTheScreenOrOverlapping(),
              ElementsAre("cell (Canvas/Wide/Content/Cut) of the list Canvas/Wide runs off the screen by 0 left, "
                          "0 below, 110 right, 0 above"));
}

TEST_F(TextFit, FindsADialogsCardThatCoversThePagesTitleItsBarsOrItsTabBar) {
  RegisterUiKitComponents(ComponentRegistry::Instance());
  // Tall's box spans 60 to 1860. It meets Title (1740 to 1860), Tools (from 1820 up) and Tabs (up
  // to 180). The box of Fits spans 360 to 1560 and clears all three.
  Build(R"(
    <Object name="Page" stretch="0"><Image color="#F4F6FA"/>
      <Object name="Title" anchor="top" stretchX="168 168" height="120" y="-60"><Text text="Gallery" size="64"/></Object>
      <Object name="Caption" anchor="top" stretchX="168 168" height="60" y="-200"><Text text="Small print" size="32"/></Object>
      <Object name="Tools" anchor="top" stretchX="0 0" height="100" pivot="0.5 1"><ScreenBar/></Object>
      <Object name="Tabs" anchor="bottom" stretchX="0 0" height="180"><Image/>
        <Object name="A" anchors="0 0 0.33 1" size="0"><Image/><Button/></Object>
        <Object name="B" anchors="0.33 0 0.66 1" size="0"><Image/><Button/></Object>
        <Object name="C" anchors="0.66 0 1 1" size="0"><Image/><Button/></Object>
      </Object>
    </Object>
    <Object name="Fits" stretch="0"><Image color="#000000 0.6"/>
      <Object name="Box" size="900 1200"><Image/>
        <Object name="Title" anchor="top" stretchX="60 60" height="120"><Text text="Unlock" size="64"/></Object>
      </Object>
    </Object>
    <Object name="Tall" stretch="0"><Image color="#000000 0.6"/><Object name="Box" size="900 1800"><Image/></Object></Object>
  )");
  // Caption is covered too, but is not reported as a header's title, and neither is the title
  // inside the dialog Fits. The bars are covered by 1860 - 1820 = 40 and 180 - 60 = 120, over the
  // card's width of 900.
  EXPECT_THAT(
      PartsOffTheScreenOrOverlapping(),
      ElementsAre(HasSubstr("card (Canvas/Tall/Box) covers the header's title \"Gallery\" (Canvas/Page/Title) by"),
                  "card (Canvas/Tall/Box) covers a bar of the screen (Canvas/Page/Tools) by 900x40",
                  "card (Canvas/Tall/Box) covers the tab bar (Canvas/Page/Tabs) by 900x120"));
}

TEST_F(TextFit, FindsABadgeThatHidesMoreThanAThirdOfItsArt) {
  // Both badges are 156 by 88. On art 150 square that can hide up to 61 %, on art 500 square no
  // more than 6 %.
  Build(R"(
    <Object name="Shrunk" size="150" x="-300">
      <Object name="Art" stretch="0"><Image sprite="Common/Coin"/></Object>
      <Object name="Badge" anchor="0.6 0.3" size="156 88"><MayOverlap/><Image radius="999"/>
        <Object name="Count" stretch="0"><Text text="+3"/></Object>
      </Object>
    </Object>
    <Object name="Whole" size="500" x="250">
      <Object name="Art" stretch="0"><Image sprite="Common/Coin"/></Object>
      <Object name="Badge" anchor="0.85 0.15" size="156 88"><MayOverlap/><Image radius="999"/></Object>
    </Object>
  )");
  // The share is left open in the pattern, so a small change to how it is measured does not break
  // the test.
  EXPECT_THAT(PartsOffTheScreenOrOverlapping(),
              ElementsAre(testing::MatchesRegex("badge \\(Canvas/Shrunk/Badge\\) covers [0-9]+% of its art "
                                                "Canvas/Shrunk/Art")));
}

TEST_F(TextFit, FindsArtThatItsBoxCropsToLittleOfItsWidthOrHeight) {
  // The festival's scene is 1280 by 520.
  Build(R"(
    <Object name="Banner" anchor="top" stretchX="0 0" height="624"><Image sprite="Festival/Spring" cover="true"/></Object>
    <Object name="Tall" size="1080 1000"><Image sprite="Festival/Spring" cover="true"/></Object>
    <Object name="Strip" anchor="bottom" stretchX="0 0" height="100"><Image sprite="Festival/Spring" cover="true"/></Object>
  )");
  // A covering picture is scaled until it fills its box both ways. Tall scales the scene by 1000 /
  // 520 to a width of 2462, of which 1080 show: 44 %. Strip scales it by 1080 / 1280 to a height
  // of 439, of which 100 show: 23 %. Banner shows 1080 of 1536, about 70 %, and passes.
  EXPECT_THAT(PartsOffTheScreenOrOverlapping(),
              ElementsAre("art (Canvas/Tall) shows 44% of its width, its box being too tall",
                          "art (Canvas/Strip) shows 23% of its height, its box being too wide"));
}

TEST_F(TextFit, FindsABoardThemesArtOutOfSightAndNotOnceItStandsBesideTheBoard) {
  // The layout names ThemeFrame, so the settings components must be registered before it is built.
  RegisterSettingsComponents(ComponentRegistry::Instance());
  Build(kThemedBoard);
  const auto frame = FindInScene<ThemeFrame>("ThemeFrame");
  frame->SetTheme("Themes/Ocean/BG");
  Step();
  // On the design's screen both bands lie between the bars and the board.
  EXPECT_THAT(PartsOffTheScreenOrOverlapping(), testing::IsEmpty());

  // A short room: the bars come over the bands, and the board, now smaller, leaves no room beside it.
  const auto room = FindInScene("Room");
  // The room is now 720 high. The 700 high board leaves 10 above and below it, and its width of
  // 1000 leaves 40 at each side.
  room->Stretch({0, 600, 0, 600});
  FindInScene("Room/Board")->SetSize({1000, 700});
  FindInScene("Bar")->SetHeight(600);
  FindInScene("Tray")->SetHeight(600);
  Step();
  EXPECT_THAT(PartsOffTheScreenOrOverlapping(),
              ElementsAre(HasSubstr("board theme art 1 of Canvas/ThemeFrame is out of sight"),
                          HasSubstr("board theme art 2 of Canvas/ThemeFrame is out of sight")));

  // Shown smaller still, the board leaves room at its sides, where the theme's upright art stands in sight.
  FindInScene("Room/Board")->SetSize({700, 700});
  // The sides are now (1080 - 700) / 2 = 190 wide. The frame places its art anew during a step, so
  // the checks come after it.
  Step();
  EXPECT_THAT(frame->ArtAreas(), testing::SizeIs(2));
  EXPECT_THAT(PartsOffTheScreenOrOverlapping(), testing::IsEmpty());
  // A theme of colours alone has no art to lose.
  frame->SetTheme("Themes/Light/BG");
  // Read without a step between: the change of theme shows in the areas at once.
  EXPECT_THAT(frame->ArtAreas(), testing::IsEmpty());
}

TEST_F(TextFit, ABoardThemesArtStandsBesideTheBoardWhereTheTrayRisesOverItsBand) {
  RegisterSettingsComponents(ComponentRegistry::Instance());
  Build(kThemedBoard);
  FindInScene<ThemeFrame>("ThemeFrame")->SetTheme("Themes/Ocean/BG");
  // Narrower but as high as before: 190 free at each side, with the bands of 153 kept, so the art
  // could stand in either place.
  FindInScene("Room/Board")->SetSize({700, 1024});
  Step();
  // Where both bands show, they frame the board, though there is room beside it.
  EXPECT_FALSE(FindInScene("ThemeFrame/Left")->IsActive());
  EXPECT_THAT(PartsOffTheScreenOrOverlapping(), testing::IsEmpty());

  // Raised above a banner, the tray comes over the lower band: the upright art stands beside the board instead.
  FindInScene("Tray")->SetAnchoredPosition({0, 150});
  Step();
  // One covered band is enough to move the art to the sides; the upper band is still clear here.
  EXPECT_TRUE(FindInScene("ThemeFrame/Left")->IsActive());
  EXPECT_THAT(PartsOffTheScreenOrOverlapping(), testing::IsEmpty());
}

}  // namespace
}  // namespace devava
