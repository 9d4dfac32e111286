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
  Step();
  const auto text = dialog->Child<ui::Text>("Dialog/Text");
  EXPECT_GT(text->PreferredHeight(), 0);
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
  EXPECT_EQ(TakeFaults(), 3);
  EXPECT_THAT(logLines, testing::Contains(testing::HasSubstr("Other/Bare (Adapt_Privact): no Text of the dialog")));
  EXPECT_THAT(logLines, testing::Contains(testing::HasSubstr("Other/Bare (Adapt_Privact): no dialog box")));
  EXPECT_THAT(logLines, testing::Contains(testing::HasSubstr("Other/NoBox (Adapt_Privact): no dialog box")));
  EXPECT_THAT(logLines, testing::Not(testing::Contains(testing::HasSubstr("Other/NoBox (Adapt_Privact): no Text"))));
}

TEST_F(PrivacyParts, ABarWithoutItsButtonIsAFault) {
  RegisterGameComponents(ComponentRegistry::Instance());
  const auto panel = InstantiateXml(R"(
      <Object name="PrivacyWebPanel"><Canvas/><CanvasGroup/><PrivacyWebPanel/>
        <Object name="DefaultAgreeButtonContainer" height="230"><Object name="Line"/></Object>
      </Object>)");
  EXPECT_THROW(panel->Get<zorvan::PrivacyWebPanel>()->Init({}), MissingPart);
}

TEST_F(PrivacyParts, PanelWithoutABarOfItsTypeShowsNoneAndCountsAFault) {
  RegisterGameComponents(ComponentRegistry::Instance());
  const std::string layout = R"(
      <Object name="PrivacyWebPanel"><Canvas/><CanvasGroup/><PrivacyWebPanel/>
        <Object name="DefaultAgreeButtonContainer" height="230">
          <Object name="CloseButton"><Image/><Button/></Object>
        </Object>
      </Object>)";
  for (const auto type : {zorvan::PrivacyType::DefaultAgree, zorvan::PrivacyType::AgreeOrRefused}) {
    const auto panel = InstantiateXml(layout);
    zorvan::PrivacySetting setting;
    setting.PrivacyType = type;
    panel->Get<zorvan::PrivacyWebPanel>()->Init(setting);
    const bool defaultAgree = type == zorvan::PrivacyType::DefaultAgree;
    EXPECT_EQ(panel->Child("DefaultAgreeButtonContainer")->IsActiveSelf(), defaultAgree);
    EXPECT_EQ(panel->Get<zorvan::PrivacyWebPanel>()->ButtonBarHeight() > 0, defaultAgree);
  }
  EXPECT_EQ(TakeFaults(), 1) << "the panel of the type that lacks its bar";
}

}  // namespace
}  // namespace devava
