#include "engine/ui/canvas.h"

#include "engine/render/screen.h"
#include "engine/scene/layout.h"
#include "tests/support/engine_test.h"

namespace devava::ui {
namespace {

using CanvasFit = EngineTest;

TEST(CanvasWholeScale, ShowsTheWholeReferenceButNeverShrinksAScreenAsWideAsIt) {
  const Vec2 reference{1080, 1920};
  const struct {
    Vec2 screen;
    float scale;
  } cases[] = {
      {{1080, 1920}, 1},
      {{1080, 2400}, 1},
      {{720, 1280}, 2.0f / 3},
      {{1440, 1920}, 1},
      {{1536, 2048}, 2048.0f / 1920},
      {{1080, 1350}, 1},       // shorter than the reference: less of its height shows
      {{720, 900}, 2.0f / 3},  // as short, and narrower too: the width decides
  };
  for (const auto& [screen, scale] : cases) {
    EXPECT_FLOAT_EQ(Canvas::WholeScale(screen, reference), scale) << screen.x << "x" << screen.y;
  }
}

TEST(ScreenFit, IsTheScreenInTheUnitsOfTheCanvasesThatShowTheWholeDesign) {
  const struct {
    Vec2 screen;
    bool heightBased;
    Vec2 size;
    Vec2 share;
    float shape;
  } cases[] = {
      {{1080, 1920}, false, {1080, 1920}, {1, 1}, 1},
      {{1080, 2400}, false, {1080, 2400}, {1, 1.25f}, 0.8f},               // tall: more height shows
      {{1440, 1920}, true, {1440, 1920}, {4.0f / 3, 1}, 4.0f / 3},         // wide: more width
      {{1080, 1350}, false, {1080, 1350}, {1, 0.703125f}, 1 / 0.703125f},  // short: less height, nothing shrinks
      {{720, 1280}, false, {1080, 1920}, {1, 1}, 1},                       // the design's shape at fewer pixels
      {{1536, 2048}, true, {1440, 1920}, {4.0f / 3, 1}, 4.0f / 3},
  };
  for (const auto& [screen, heightBased, size, share, shape] : cases) {
    const ScreenFit fit = ScreenFit::Of(screen);
    const std::string name = fmt::format("{}x{}", screen.x, screen.y);
    EXPECT_FLOAT_EQ(fit.scale, Canvas::WholeScale(screen, Screen::kDesignSize)) << name;
    EXPECT_EQ(fit.heightBased, heightBased) << name;
    EXPECT_NEAR(glm::distance(fit.size, size), 0, 0.01f) << name;
    EXPECT_NEAR(glm::distance(fit.Share(), share), 0, 1e-4f) << name;
    EXPECT_NEAR(fit.Shape(), shape, 1e-4f) << name;
  }
}

TEST_F(CanvasFit, AWholeFitSizesTheCanvasAndWhatStretchesInItAtOnce) {
  Screen::SetSize(1536, 2048);
  const Handle<Object> root = InstantiateXml(R"(<Object><Canvas/><Object name="Row" stretch="0"/></Object>)");
  EXPECT_FLOAT_EQ(root->Width(), 1080) << "the width's fit, before";
  root->Get<Canvas>()->FitWhole();
  const auto isWholeDesign = [](Vec2 size) { return glm::distance(size, Vec2(1440, 1920)) < 0.01f; };
  EXPECT_TRUE(isWholeDesign(root->Child("Row")->Size())) << "measured before the next layout";
  Step();
  EXPECT_TRUE(isWholeDesign(root->Size()));
  EXPECT_FLOAT_EQ(root->Get<Canvas>()->ScaleFactor(), 2048.0f / 1920);
}

}  // namespace
}  // namespace devava::ui
