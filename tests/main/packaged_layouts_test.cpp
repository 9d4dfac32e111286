/*
 * Loads the game's component classes into the registry, then runs the engine's check on every
 * packaged layout, which may neither throw nor leave a fault counted for that path.
 */
#include "engine/scene/layout.h"
#include "main/components.h"
#include "tests/support/engine_test.h"

namespace devava {
namespace {

using PackagedLayouts = EngineTest;

TEST_F(PackagedLayouts, NameOnlyComponentsAttributesStylesAndResourcesThatExist) {
  RegisterGameComponents(ComponentRegistry::Instance());
  const std::vector<std::string> paths = AllLayouts();
  EXPECT_THAT(paths, testing::Contains("Scenes/FirstPage"));
  for (const std::string& path : paths) {
    EXPECT_NO_THROW(CheckLayout(path)) << path;
    EXPECT_EQ(TakeFaults(), 0) << path << ": " << logLines.back();
  }
}

}  // namespace
}  // namespace devava
