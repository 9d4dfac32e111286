/*
 * Opens the prototype prefabs in a running game and works them with taps, drags and keys, checking
 * the pieces, pictures and texts that result. The fixture first brings the game to its first scene
 * and hides that scene's canvas. Cutting, animation and the status bar probe advance with the
 * game's steps, so each check comes after enough of them. The last test needs no game and calls
 * the stack trace helper directly.
 */
#include "app/debug_my.h"
#include "engine/anim/animator.h"
#include "engine/render/screen.h"
#include "engine/scene/layout.h"
#include "engine/ui/image.h"
#include "settings/prototypes/createpuzzle.h"
#include "settings/prototypes/my_drag_clip.h"
#include "settings/prototypes/native_test_class.h"
#include "settings/prototypes/stack_trace_tool.h"
#include "tests/support/scenario.h"

namespace devava {
namespace {

class Prototypes : public Scenario {
 protected:
  /// In place of the first scene's own screen.
  Handle<Object> Open(const std::string& name) {
    game.Start();
    // The canvas can be found only once the first scene is up, so the wait comes before hiding it.
    game.WaitFor("PrivacyScene/Accept");
    InScene("Canvas")->SetActive(false);
    return Instantiate("Prefabs/Prototypes/" + name);
  }
};

TEST_F(Prototypes, ACutPieceTurnsAtATapAndIsDraggedOntoACell) {
  const Handle<Object> table = Open("CutWide");
  game.Step(90);
  game.Shot("prototype-wide");
  ASSERT_EQ(table->Child("imageparent")->ChildCount(), 12 * 7);
  // The pieces are children 0 to 83, so this is the last one.
  const Handle<Object> piece = table->Child("imageparent")->ChildAt(12 * 7 - 1);
  game.TapAt(piece->Position());
  game.Wait(0.3s);
  EXPECT_NEAR(piece->Angle(), 90, 0.01);

  const auto cell = InstantiateXml(R"(<Object name="Cell" y="600" layer="9"><BoxCollider/></Object>)", table);
  // Dropped 20 off the centre in both directions, about 28 away; ending within 0.1 shows that the
  // piece snaps to the cell.
  game.Drag(piece->Position(), cell->Position() + Vec2(20, 20));
  game.Wait(0.3s);
  EXPECT_EQ(piece->Parent(), cell);
  EXPECT_LT(glm::distance(piece->Position(), cell->Position()), 0.1f);
  // Moving under a new parent must not undo the quarter turn.
  EXPECT_NEAR(piece->Angle(), 90, 0.01);
}

TEST_F(Prototypes, TheSquareIsCutIntoPiecesNamedAfterTheirShapes) {
  const auto cutter = Open("CutSquare")->Get<Createpuzzle_500500>();
  game.Step(32);
  game.Shot("prototype-square");
  // The name starts with the outer sides of the corner, left and top here, right and bottom for
  // the last piece; the lone dots match one character for each inner side. The extra parentheses
  // keep the comma in {0, 0} from splitting the macro's arguments.
  EXPECT_THAT((cutter->pieces[{0, 0}]->object->Parent()->Name()), testing::MatchesRegex("L_T_._.0_0"));
  EXPECT_THAT((cutter->pieces[{29, 29}]->object->Parent()->Name()), testing::MatchesRegex("R_B_._.29_29"));
}

TEST_F(Prototypes, APieceThatCannotBeCutIsAFaultAndTheRestAreCut) {
  const Handle<Object> table = Open("CutSquare");
  const auto cutter = table->Get<Createpuzzle_500500>();
  game.Step(1);
  // Hides the parent in the middle of the cutting, so the pieces due in these two steps fail; the
  // steps after it is shown again must still reach the last piece.
  table->Child("imageparent")->SetActive(false);
  game.Step(2);
  table->Child("imageparent")->SetActive(true);
  game.Step(32);
  EXPECT_GT(game.TakeFaults(), 0) << "the missing parent of the pieces is counted";
  game.TakeErrors();
  EXPECT_TRUE((cutter->pieces[{29, 29}])) << "the cutting went on";
}

TEST_F(Prototypes, CuttingsFromBeyondThePictureAreStillRound) {
  const Handle<Object> panel = Open("Scatter");
  game.Step(20);
  ASSERT_GT(panel->ChildCount(), 15);
  for (const auto& cutting : panel->Children()) {
    if (cutting->SiblingIndex() == 1) continue;  // The copy made before anything was cut.
    const Bitmap pixels = cutting->Get<ui::Image>()->sprite.texture.Pixels();
    // An opaque inner pixel and a clear corner show the round shape, even where the cutting covers
    // no part of the picture.
    EXPECT_EQ(pixels.Get(39, 39).a, 255);
    EXPECT_EQ(pixels.Get(0, 0).a, 0);
  }
}

TEST_F(Prototypes, TheTryOutsAnswerTheirKeyAndButton) {
  Open("TryOuts");
  Screen::SetUnsafeBands({.top = 66});
  game.Key("A");
  // The three-second animation at triple speed takes one second, so it has ended by now.
  game.Wait(1.4s);
  EXPECT_EQ(game.TextOf("StatusBar"), "66|true|66-66|true|66");
  EXPECT_EQ(game.Get<ui::Image>("Shake")->color.a, 0);
  EXPECT_FALSE(game.Get<Animator>("Star")->IsPlaying()) << "three seconds at three times the speed";
  game.Tap("TryOuts/Button");
  EXPECT_TRUE(game.Get<Animator>("Star")->IsPlaying());
}

TEST_F(Prototypes, TheStatusBarProbeKeepsWhatItReadWhileTheNativeClassIsMissing) {
  // The missing class logs an error, which is expected here and must be allowed before it occurs.
  game.allowedErrors = {"TestAndriod: class"};
  NativeTestClass::SetMissing(true);
  DeBug_My::ForceShow();
  Open("TryOuts");
  Screen::SetUnsafeBands({.top = 66});
  game.Step(2);
  // Nothing has been read yet, so the text shows the values the probe started with.
  EXPECT_EQ(game.TextOf("StatusBar"), "10||10-20||20");
  EXPECT_THAT(game.logLines, testing::Contains(testing::HasSubstr("class com.example.mylibtest.Test not found")));

  NativeTestClass::SetMissing(false);
  game.Step(2);
  EXPECT_EQ(game.TextOf("StatusBar"), "66|true|66-66|true|66");
  NativeTestClass::SetMissing(true);
  Screen::SetUnsafeBands({.top = 90});
  game.Step(2);
  // No step follows, so the text is still that of the steps with the class missing: 66 remains
  // although the band is now 90.
  NativeTestClass::SetMissing(false);
  EXPECT_EQ(game.TextOf("StatusBar"), "66|true|66-66|true|66");
}

TEST(StackTraceTool, NamesTheCallsFromTheOutermost) {
  // Empty names and "ResponseWrite" are left out of the chain.
  EXPECT_EQ(StackTraceTool::JoinCalls({"main", "", "ResponseWrite", "Run"}), "main()->Run()");
  EXPECT_THAT(StackTraceTool::GetStackTraceModelName(), testing::HasSubstr("__libc_start_main()"));
  // The call and __LINE__ must stay on one source line, or the numbers differ.
  EXPECT_THAT(StackTraceTool::GetNowFrame_Content(), testing::EndsWith(fmt::format("  {} ", __LINE__)));
}

}  // namespace
}  // namespace devava
