#include "engine/render/screen.h"
#include "engine/scene/layout.h"
#include "engine/ui/image.h"
#include "tests/support/engine_test.h"
#include "ui_kit/dialog_transition.h"
#include "ui_kit/fade_scene.h"
#include "ui_kit/scale_scene.h"
#include "ui_kit/slider_scene.h"

namespace devava {
namespace {

class Transitions : public EngineTest {
 protected:
  float Alpha(std::string_view path) const { return panel->Child<ui::Image>(path)->color.a; }

  Handle<Object> panel = InstantiateXml(R"(
    <Object name="Panel" at="540 960"><Image/>
      <Object name="Box"><Image/><Object name="Gone"><Image/></Object></Object>
      <Object name="Glass"><Object name="Pane"><Image color="#FFFFFF 0.3"/></Object></Object>
    </Object>)");
  int actions = 0;
  Action count{panel, [this] { ++actions; }};
};

TEST_F(Transitions, ADialogFadesAndPopsWithItsBackdropOnATimeOfItsOwn) {
  DialogTransition dialog;
  dialog.SetUp(panel, panel->Child("Box"), {panel->Child("Glass")});
  panel->Child("Box/Gone")->DestroyNow();
  dialog.Open(count);
  EXPECT_EQ(Alpha("Box"), 0);
  EXPECT_EQ(panel->Child("Box")->Scale().x, 0.2f);

  StepSeconds(0.2);
  EXPECT_EQ(actions, 1);
  EXPECT_EQ(Alpha("Box"), 1);
  EXPECT_NEAR(Alpha(""), 0.45, 0.01);
  StepSeconds(0.2);
  EXPECT_EQ(Alpha(""), 0.6f);
  EXPECT_EQ(Alpha("Glass/Pane"), 0.3f);
  EXPECT_EQ(panel->Child("Box")->Scale().x, 1);

  dialog.Close(count);
  StepSeconds(0.2);
  EXPECT_EQ(actions, 2);
  EXPECT_EQ(Alpha("Box"), 0);
  EXPECT_GT(Alpha(""), 0);
}

TEST_F(Transitions, WithoutNormalElementsTheSpecialOnesPlayButTheActionNeverRuns) {
  ScaleScene scale;
  scale.SetSpecialData({{panel, 0, {2, 3}, {0.5f, 0}, {0.1f, 0.1f}}, {panel->Child("Box"), 0, {2}, {}, {0.1f}}});
  scale.SetData({panel});
  scale.In_Scene(count, 0, 0);
  StepSeconds(0.5);
  EXPECT_EQ(panel->Scale().x, 2);
  StepSeconds(0.5);
  EXPECT_EQ(panel->Scale().x, 3);
  EXPECT_EQ(panel->Child("Box")->Scale().x, 1);
  EXPECT_EQ(actions, 0);
}

TEST_F(Transitions, AFadeOfSpecialElementsAloneNeverRunsItsAction) {
  FadeScene fade;
  fade.SetSpecialData({{panel, 0, 0.1f, 0.6f}});
  fade.SetData({panel});
  fade.In_Scene(count, 0, 0.1f);
  StepSeconds(0.2);
  EXPECT_EQ(Alpha(""), 0.6f);
  fade.Out_Scene(count, 0, 0.1f);
  StepSeconds(0.2);
  EXPECT_EQ(Alpha(""), 0);
  EXPECT_EQ(actions, 0);
}

TEST_F(Transitions, APanelSlidesInFromTheRightAndACancelledExitRunsNoAction) {
  SliderScene slider;
  slider.SetPanel(panel);
  slider.Out_Scene(count);
  Step(5);
  slider.CancelOut();
  slider.In_Scene(count);
  EXPECT_EQ(panel->Position(), Vec2(2160, 960));
  StepSeconds(0.4);
  EXPECT_EQ(panel->Position(), Vec2(540, 960));
  EXPECT_EQ(actions, 1);

  slider.Out_Scene(count);
  StepSeconds(0.4);
  EXPECT_EQ(panel->Position(), Vec2(1620, 960));
  EXPECT_EQ(actions, 2);
}

TEST_F(Transitions, NoElementsDestroyedOnesAndZeroTimesAreHarmless) {
  SliderScene empty;
  empty.In_Scene(count);
  empty.Out_Scene(count);
  empty.NoAnimation_InScene();

  FadeScene fade;
  fade.SetData({panel->Child("Box"), panel->Child("Glass/Pane")});
  fade.SetSpecialData({{panel->Child("Box/Gone"), 0, 0, 1}});
  panel->Child("Box")->DestroyNow();
  fade.In_Scene(count, 0, 0);
  Step(2);
  EXPECT_EQ(Alpha("Glass/Pane"), 1);
  fade.Out_Scene(count, 0, 0);

  ScaleScene scale;
  scale.SetData({panel});
  scale.SetNormalData({0.2f, {1.1f, 1}, {0.25f}});  // one time short: no keyframes
  scale.In_Scene(count, 0, 0);
  Step(3);
  EXPECT_EQ(actions, 3);
  EXPECT_EQ(panel->Scale().x, 1);
  EXPECT_EQ(Alpha("Glass/Pane"), 0);
  EXPECT_EQ(panel->Position(), Vec2(540, 960));
}

TEST_F(Transitions, TheActionKeepsItsOwnTimeWhateverTheSpecialElementsAndStepsDo) {
  FadeScene fade;
  fade.SetData({panel->Child("Glass/Pane")});
  fade.SetSpecialData({{panel, 0, 1, 1}});
  fade.Out_Scene(count, 0, 0.2f);
  StepSeconds(0.18);
  EXPECT_EQ(actions, 0);
  StepSeconds(0.02);
  EXPECT_EQ(actions, 1);
  EXPECT_GT(Alpha(""), 0.5f);

  ScaleScene scale;
  scale.SetData({panel->Child("Box")});
  scale.SetNormalData({0.2f, {1.1f, 1}, {0.25f, 0.1f}});
  scale.In_Scene(count, 0, 0.25f);
  StepSeconds(0.25);
  EXPECT_EQ(actions, 2);
  EXPECT_GT(panel->Child("Box")->Scale().x, 1);
  StepSeconds(0.15);
  EXPECT_EQ(panel->Child("Box")->Scale().x, 1);
}

TEST_F(Transitions, ASecondEntranceStartsAgainAndBothActionsRun) {
  FadeScene fade;
  fade.SetData({panel->Child("Box")});
  fade.In_Scene(count, 0, 0.4f);
  StepSeconds(0.2);
  EXPECT_GT(Alpha("Box"), 0);
  fade.In_Scene(count, 0, 0.4f);
  EXPECT_EQ(Alpha("Box"), 0);
  StepSeconds(0.2);
  EXPECT_EQ(actions, 1);
  StepSeconds(0.2);
  EXPECT_EQ(actions, 2);
  EXPECT_EQ(Alpha("Box"), 1);

  SliderScene slider;
  slider.SetPanel(panel);
  slider.In_Scene(count);
  StepSeconds(0.2);
  slider.In_Scene(count);
  EXPECT_EQ(panel->Position(), Vec2(2160, 960));
  StepSeconds(0.4);
  EXPECT_EQ(actions, 4);
  EXPECT_EQ(panel->Position(), Vec2(540, 960));
}

TEST_F(Transitions, AnElementHandedOverNullIsAFaultAndTheOthersStillFade) {
  FadeScene fade;
  fade.SetData({panel->Child("Box"), panel->FindChild("Lid"), panel->Child("Glass/Pane")});
  EXPECT_EQ(TakeFaults(), 1);
  EXPECT_THAT(logLines, testing::Contains(testing::HasSubstr("FadeScene: element 1 handed over to animate is null")));
  fade.Out_Scene(count, 0, 0.1f);
  StepSeconds(0.2);
  EXPECT_EQ(Alpha("Box"), 0);
  EXPECT_EQ(Alpha("Glass/Pane"), 0);
  panel->Child("Box")->DestroyNow();
  fade.In_Scene(count, 0, 0.1f);
  StepSeconds(0.2);
  EXPECT_EQ(Alpha("Glass/Pane"), 1);
  EXPECT_EQ(actions, 2);
  EXPECT_EQ(TakeFaults(), 0);
}

TEST_F(Transitions, AnOddScreenWidthStartsTheSlideHalfwayBetweenPixels) {
  Screen::SetSize(1081, 1920);
  SliderScene slider;
  slider.SetPanel(panel);
  slider.In_Scene(count);
  EXPECT_EQ(panel->Position(), Vec2(2161.5f, 960));
}

TEST_F(Transitions, AnOperationThatAVariantLacksDoesNothing) {
  FadeScene fade;
  fade.SetData({panel});
  fade.In_Scene(count);
  fade.Out_Scene(count);
  fade.NoAnimation_InScene();
  SliderScene slider;
  slider.SetPanel(panel);
  slider.In_Scene(count, 0, 0);
  slider.Out_Scene(count, 0, 0);
  StepSeconds(0.5);
  EXPECT_EQ(actions, 0);
  EXPECT_EQ(Alpha(""), 1);
  EXPECT_EQ(panel->Position(), Vec2(540, 960));
}

TEST_F(Transitions, KeyframesOfUnequalLengthPlayTheStepsThatHaveBoth) {
  ScaleScene_NormalData keyframes{0.5f, {2}, {0.1f}};
  keyframes.EndScale.push_back(3);  // no time for this step
  ScaleScene scale;
  scale.SetData({panel});
  scale.SetNormalData(keyframes);
  scale.In_Scene(count, 0, 0.2f);
  StepSeconds(0.3);
  EXPECT_EQ(panel->Scale().x, 2);
  EXPECT_EQ(actions, 1);
}

}  // namespace
}  // namespace devava
