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
