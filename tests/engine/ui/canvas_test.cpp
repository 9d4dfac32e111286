#include "engine/ui/canvas.h"

#include "engine/render/screen.h"
#include "engine/scene/layout.h"
#include "tests/support/engine_test.h"

namespace devava::ui {
namespace {

using CanvasFit = EngineTest;

TEST(CanvasWholeScale, FollowsTheScreensShapeAlone) {
  const Vec2 reference{1080, 1920};
  const struct {
    Vec2 screen;
    float scale;
  } cases[] = {
      {{1080, 1920}, 1},
      {{720, 1280}, 2.0f / 3},
      {{1080, 2400}, 1},               // tall: the width decides
      {{1440, 1920}, 1},               // 3:4: the height decides, and more width shows
      {{1536, 2048}, 2048.0f / 1920},  // the same shape, more pixels
      {{768, 1024}, 1024.0f / 1920},   // the same shape, fewer pixels than the design's width
      {{1080, 1440}, 0.75f},
      {{1200, 1800}, 1800.0f / 1920},  // between the design and 3:4
      {{1080, 1350}, 1},               // shorter than 3:4: the width decides, and less height shows
      {{720, 900}, 2.0f / 3},
      {{1081, 1440}, 1081.0f / 1080},  // just past 3:4
  };
  for (const auto& [screen, scale] : cases) {
    EXPECT_FLOAT_EQ(Canvas::WholeScale(screen, reference), scale) << screen.x << "x" << screen.y;
  }
}

TEST(ScreenFit, IsTheScreenInTheUnitsOfTheCanvasesThatShowTheWholeDesign) {
  const struct {
    Vec2 screen;
    float scale;
    bool heightBased;
    Vec2 size;
    Vec2 share;
    float shape;
  } cases[] = {
      {{1080, 1920}, 1, false, {1080, 1920}, {1, 1}, 1},
      {{1080, 2400}, 1, false, {1080, 2400}, {1, 1.25f}, 0.8f},               // tall: more height shows
      {{1440, 1920}, 1, true, {1440, 1920}, {4.0f / 3, 1}, 4.0f / 3},         // wide: more width
      {{1080, 1350}, 1, false, {1080, 1350}, {1, 0.703125f}, 1 / 0.703125f},  // short: less height, nothing shrinks
      {{720, 1280}, 2.0f / 3, false, {1080, 1920}, {1, 1}, 1},                // the design's shape at fewer pixels
      {{1536, 2048}, 2048.0f / 1920, true, {1440, 1920}, {4.0f / 3, 1}, 4.0f / 3},
      {{768, 1024}, 1024.0f / 1920, true, {1440, 1920}, {4.0f / 3, 1}, 4.0f / 3},  // 3:4 below the design's width
      {{720, 900}, 2.0f / 3, false, {1080, 1350}, {1, 0.703125f}, 1 / 0.703125f},  // 4:5 likewise
  };
  for (const auto& [screen, scale, heightBased, size, share, shape] : cases) {
    const ScreenFit fit = ScreenFit::Of(screen);
    const std::string name = fmt::format("{}x{}", screen.x, screen.y);
    EXPECT_FLOAT_EQ(fit.scale, scale) << name;
    EXPECT_EQ(fit.heightBased, heightBased) << name;
    EXPECT_NEAR(glm::distance(fit.size, size), 0, 0.01f) << name;
    EXPECT_NEAR(glm::distance(fit.Share(), share), 0, 1e-4f) << name;
    EXPECT_NEAR(fit.Shape(), shape, 1e-4f) << name;
  }
}

TEST_F(CanvasFit, EveryCanvasSizesItselfAndWhatStretchesInItAtOnce) {
  Screen::SetSize(768, 1024);
  const Handle<Object> root = InstantiateXml(R"(<Object><Canvas/><Object name="Row" stretch="0"/></Object>)");
  const auto isWholeDesign = [](Vec2 size) { return glm::distance(size, Vec2(1440, 1920)) < 0.01f; };
  EXPECT_TRUE(isWholeDesign(root->Child("Row")->Size())) << "measured before the first layout";
  EXPECT_FLOAT_EQ(root->Get<Canvas>()->ScaleFactor(), 1024.0f / 1920);
  // The screen changes shape: the canvas follows at the next layout.
  Screen::SetSize(1080, 1350);
  Step();
  EXPECT_NEAR(glm::distance(root->Size(), Vec2(1080, 1350)), 0, 0.01f);
  EXPECT_FLOAT_EQ(root->Get<Canvas>()->ScaleFactor(), 1);
}

}  // namespace
}  // namespace devava::ui
