/*
 * Builds small layouts in XML to test the privacy dialog's box, which follows the height of its
 * text, and the web panel's two button bars. The component types have to be registered before a
 * layout is instantiated, so each test begins with that. The two report missing parts differently:
 * the dialog counts a fault and logs the part, while the panel's Init throws MissingPart.
 */
#include "engine/ui/text.h"
#include "framework/analysis/privacy_web_panel.h"
#include "start/priavcy_script.h"
#include "tests/services/services_test.h"

namespace devava {
namespace {

using PrivacyParts = ServicesTest;

TEST_F(PrivacyParts, DialogBoxGrowsWithItsText) {
  RegisterGameComponents(ComponentRegistry::Instance());
  const auto dialog = InstantiateXml(R"(
      <Object name="PrivacyScene"><Canvas/>
        <Adapt_Privact dialog="Dialog" text="Dialog/Text"/>
        <Object name="Dialog" size="920 100">
          <Object name="Text" size="788 10"><Text text="Short." minSize="0"/></Object>
        </Object>
      </Object>)");
  // The box is sized in a step, not while the layout is being built.
  Step();
  const auto text = dialog->Child<ui::Text>("Dialog/Text");
  EXPECT_GT(text->PreferredHeight(), 0);
  // The box is the text's preferred height plus 510, whatever height the layout gave: the 100
  // above is replaced, while the width of 920 stays.
  EXPECT_FLOAT_EQ(dialog->Child("Dialog")->Height(), text->PreferredHeight() + 510);
  EXPECT_FLOAT_EQ(dialog->Child("Dialog")->Width(), 920);

  EXPECT_EQ(TakeFaults(), 0);
}

TEST_F(PrivacyParts, ADialogWithoutItsBoxOrTextIsAFaultThatNamesThePart) {
  RegisterGameComponents(ComponentRegistry::Instance());
  InstantiateXml(R"(
      <Object name="Other">
        <Object name="Bare"><Adapt_Privact/></Object>
        <Object name="NoBox"><Adapt_Privact text="Text"/><Object name="Text"><Text text="Short."/></Object></Object>
      </Object>)");
  Step();
  // Bare lacks both text and box and counts twice; NoBox has its text and counts once.
  EXPECT_EQ(TakeFaults(), 3);
  EXPECT_THAT(logLines, testing::Contains(testing::HasSubstr("Other/Bare (Adapt_Privact): no Text of the dialog")));
  EXPECT_THAT(logLines, testing::Contains(testing::HasSubstr("Other/Bare (Adapt_Privact): no dialog box")));
  EXPECT_THAT(logLines, testing::Contains(testing::HasSubstr("Other/NoBox (Adapt_Privact): no dialog box")));
  // A part that is present must not be reported along with the missing one.
  EXPECT_THAT(logLines, testing::Not(testing::Contains(testing::HasSubstr("Other/NoBox (Adapt_Privact): no Text"))));
}

TEST_F(PrivacyParts, ABarWithoutItsButtonIsAFault) {
  RegisterGameComponents(ComponentRegistry::Instance());
  const auto panel = InstantiateXml(R"(
      <Object name="PrivacyWebPanel"><Canvas/><CanvasGroup/><PrivacyWebPanel/>
        <Object name="DefaultAgreeButtonContainer" height="230"><Object name="Line"/></Object>
      </Object>)");
  // The container holds a Line but no CloseButton. Init fails at once, so the panel is not left
  // open without a way to close it.
  EXPECT_THROW(panel->Get<zorvan::PrivacyWebPanel>()->Init({}), MissingPart);
}

TEST_F(PrivacyParts, PanelShowsTheBarOfItsTypeAndNeedsBoth) {
  RegisterGameComponents(ComponentRegistry::Instance());
  const std::string defaultBar = R"(
        <Object name="DefaultAgreeButtonContainer" height="230">
          <Object name="CloseButton"><Image/><Button/></Object>
        </Object>)";
  // This bar starts inactive and the default one active, so for AgreeOrRefused Init has to switch
  // both.
  const std::string choiceBar = R"(
        <Object name="AgreeOrRefuseButtonContainer" height="330" active="false">
          <Object name="RefuseButton"><Image/><Button/></Object>
          <Object name="AgreeButton"><Image/><Button/></Object>
          <Object name="CloseButton"><Image/><Button/></Object>
        </Object>)";
  // Joins the bars into one panel, so the same text serves the complete panel and those with one
  // bar left out.
  const auto layout = [](const std::string& bars) {
    return R"(<Object name="PrivacyWebPanel"><Canvas/><CanvasGroup/><PrivacyWebPanel/>)" + bars + "</Object>";
  };
  for (const auto type : {zorvan::PrivacyType::DefaultAgree, zorvan::PrivacyType::AgreeOrRefused}) {
    zorvan::PrivacySetting setting;
    setting.PrivacyType = type;
    // Init changes which bars are active, so each type gets a fresh panel.
    const auto panel = InstantiateXml(layout(defaultBar + choiceBar));
    panel->Get<zorvan::PrivacyWebPanel>()->Init(setting);
    const bool defaultAgree = type == zorvan::PrivacyType::DefaultAgree;
    // Reads the bar's own flag, which does not depend on whether its parents are active.
    EXPECT_EQ(panel->Child("DefaultAgreeButtonContainer")->IsActiveSelf(), defaultAgree);
    EXPECT_EQ(panel->Child("AgreeOrRefuseButtonContainer")->IsActiveSelf(), !defaultAgree);
    // Checked for both types, as the bar that is shown must have a height in either case.
    EXPECT_GT(panel->Get<zorvan::PrivacyWebPanel>()->ButtonBarHeight(), 0);
    // The panel's layout always has both bars: one that lacks either is a fault, whatever the type.
    for (const std::string& bars : {defaultBar, choiceBar}) {
      // Each partial panel has one bar, so for either type one of the two rounds lacks the bar
      // that would not even be shown.
      const auto partial = InstantiateXml(layout(bars));
      EXPECT_THROW(partial->Get<zorvan::PrivacyWebPanel>()->Init(setting), MissingPart);
    }
  }
  // The exceptions above went to the caller and are not counted as faults as well.
  EXPECT_EQ(TakeFaults(), 0);
}

}  // namespace
}  // namespace devava
