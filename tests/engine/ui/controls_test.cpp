/*
 * Drives buttons, toggles and input fields with fed touches, text and keys, on small layouts built
 * from XML. Each test builds its canvas, finds the control by its path and acts on it through the
 * TouchTest helpers. It then checks what the control reported or how it looks.
 */
#include "engine/scene/component_registry.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/toggle.h"
#include "tests/support/touch_test.h"

namespace devava::ui {
namespace {

using Controls = TouchTest;

// Counts its rings under an action name, so that a layout can bind a button to it with
// onClick="Ring".
struct Till : Component {
  void Describe(Properties& properties) override {
    properties.AddAction("Ring", [this] { ++rings; });
  }
  int rings = 0;
};

TEST_F(Controls, AButtonRunsItsBoundActionOnlyWhileUsableAndAlwaysSwallowsTheTap) {
  // The type must be registered before Build, which meets <Till/> in the XML.
  ComponentRegistry::Instance().Add<Till>();
  Build(R"(<Till/><Object name="Back" size="900"><Image/><Button/><CanvasGroup/>
             <Object name="Buy" from="Widgets/PrimaryButton"><Button onClick="Ring"/></Object></Object>)");
  const auto buy = canvas->Child<Button>("Back/Buy");
  // Back lies behind Buy and fills the centre too, so a tap that Buy let through would land here
  // and fail the test.
  canvas->Child<Button>("Back")->onClick.Add(canvas, [] { ADD_FAILURE() << "the tap went through"; });
  Tap(kCentre);
  buy->interactable = false;
  Tap(kCentre);
  buy->interactable = true;
  canvas->Child<CanvasGroup>("Back")->interactable = false;
  // Press is called directly, without a touch, and must still respect the disabled group on the
  // parent. Only the first tap rings.
  buy->Press();
  EXPECT_EQ(canvas->Get<Till>()->rings, 1);
  EXPECT_THROW(InstantiateXml("<Object><Button onClick='Ring'/></Object>"), LayoutError);
}

TEST_F(Controls, AButtonLooksPressedUntilItsListScrolls) {
  Build(R"(<Object from="Widgets/ScrollView"><Change path="Content" height="1920">
             <Object name="Go" from="Widgets/PrimaryButton"/></Change></Object>)");
  const auto face = canvas->Child<Image>("ScrollView/Content/Go");
  Down(kCentre);
  EXPECT_LT(face->stateTint.r, 1);
  // The finger stays down, but the drag now belongs to the list, so the button gives up its
  // pressed look.
  Move(kCentre + Vec2(0, 30));
  StepSeconds(0.2);
  EXPECT_EQ(face->stateTint, kWhite);
  Up();

  face->Get<Button>()->interactable = false;
  StepSeconds(0.2);
  EXPECT_LT(face->stateTint.a, 0.5);
  // The state shows in stateTint alone; the colour given by the layout is left untouched.
  EXPECT_EQ(face->color, SharedColour("accent"));
}

TEST_F(Controls, AToggleReportsTapsButNotSilentChanges) {
  Build(R"(<Object from="Widgets/Switch"/>)");
  const auto toggle = canvas->Child<Toggle>("Switch");
  std::vector<bool> reported;
  toggle->onValueChanged.Add(toggle, [&](bool on) { reported.push_back(on); });
  toggle->SetOnSilently(true);
  // The toggle is already on, so this changes nothing and reports nothing. The tap then turns it
  // off, the one report.
  toggle->SetOn(true);
  Tap(kCentre);
  EXPECT_THAT(reported, testing::ElementsAre(false));
  EXPECT_FALSE(toggle->whenOn->IsActive());
}

TEST_F(Controls, AnInputFieldEditsWholeCharactersWhileItHasTheKeyboard) {
  Build(R"(<Object from="Widgets/InputField"><InputField masked="true" limit="3"/></Object>)");
  const auto field = canvas->Child<InputField>("InputField");
  const auto type = [&](std::string_view text) {
    Input::Instance().FeedText(text);
    Step();
  };
  type("x");
  Tap(kCentre);
  // The limit of 3 drops the z, and Backspace removes the whole two-byte ü, leaving "añ". The x
  // and y are typed without focus and are lost.
  type("añüz");
  Input::Instance().FeedKey("Backspace");
  Step();
  Tap({10, 10});
  type("y");
  EXPECT_EQ(field->GetText(), "añ");
  EXPECT_EQ(field->label->GetText(), "••");
}

}  // namespace
}  // namespace devava::ui
