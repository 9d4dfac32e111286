/*
 * Drives scene jumps frame by frame between two empty scenes. A jump needs both a loaded scene and
 * a permission, and one permission serves one jump.
 */
#include "app/scene_utils.h"

#include "engine/scene/layout_library.h"
#include "engine/scene/scenes.h"
#include "tests/support/engine_test.h"

namespace devava {
namespace {

class SceneJump : public EngineTest {
 protected:
  SceneJump() {
    for (const char* path : {"Scenes/A", "Scenes/B"})
      LayoutLibrary::Instance().Define(path, ParseXml("<Scene/>", path));
  }
  static std::string Scene() { return Scenes::Instance().CurrentName(); }
};

// The refused jump must not replace the data of the pending one, hence "first" at the end. The
// last jump stays waiting because A has used the permission.
TEST_F(SceneJump, WaitsForPermissionRefusesASecondAndUsesThePermissionUp) {
  SceneUtils::JumpSceneAync("A", FromJumpSceneData{"first"});
  SceneUtils::JumpSceneAync("B", FromJumpSceneData{"second"});
  StepSeconds(2);
  EXPECT_EQ(Scene(), "");
  SceneUtils::AllowSceneActive();
  Step();
  EXPECT_EQ(Scene(), "A");

  SceneUtils::JumpSceneAync("B");
  StepSeconds(2);
  EXPECT_EQ(Scene(), "A");
  EXPECT_EQ(SceneUtils::LastScenedata()->wentToHomeScene, "first");
}

// The failed jump leaves the permission unused: B becomes active without a second one.
TEST_F(SceneJump, AnUnknownSceneDoesNotBlockLaterJumps) {
  SceneUtils::AllowSceneActive();
  SceneUtils::JumpSceneAync("Nowhere");
  EXPECT_EQ(TakeFaults(), 1);
  SceneUtils::JumpSceneAync("B");
  Step(2);
  EXPECT_EQ(Scene(), "B");
}

// The local handle does not keep the texture alive; it turns false once the data that held the
// capture is replaced.
TEST_F(SceneJump, ANewWinFreesTheCapturesOfTheLast) {
  const Texture capture(Bitmap(2, 2));
  SceneUtils::SetWinSceneData({.Photo_Win = capture});
  SceneUtils::SetWinSceneData({});
  EXPECT_FALSE(capture);
}

}  // namespace
}  // namespace devava
