#include "engine/ui/canvas.h"
#include "events/heng/heng_activity.h"
#include "events/heng/jie_ri_select_categroy.h"
#include "events/heng/jie_ri_select_one.h"
#include "home/home_panel_controler.h"
#include "tests/support/home_steps.h"

namespace devava {
namespace {

constexpr const char* kValentine = "Activity_QingRenJie_2022_Selection";

/// The home screen and a festival's page on screens wider, taller and shorter than the design.
class ScreenShapes : public Scenario, public testing::WithParamInterface<glm::ivec2> {
 protected:
  void SetUp() override {
    game.options.screen = GetParam();
    game.options.now = DateTime(2022, 2, 5, 10, 0, 0);
    BootToHome(game);
  }
  float Middle() const { return GetParam().x / 2.0f; }
  void Shot(std::string_view name) { game.Shot(fmt::format("{}-{}x{}", name, GetParam().x, GetParam().y)); }
  void OpenValentinesDay() {
    game.Get<HomePanelControler>("Panel")->ShowHomePanel(
        {.ShowChoosePanel = HomeTabId::Activity, .WhichCateor_Two = "ActivityName_QingRenJie_2022", .SendEvent = true});
    game.WaitFor(kValentine);
    const auto row = game.Get<HengActivity>(kValentine)->mScrollView;
    game.WaitUntil([&] { return !row->Cards().empty() && !game.IsShown("BlokeScreen"); });
    game.Wait(1s);
  }
};

TEST_P(ScreenShapes, TheFeedsColumnsStandInTheMiddleFromTheFirstView) {
  Shot("feed");
  const float left = game.CentreOf("GalleryScrollView/Content/0/EveryItem").x;
  const float right = game.CentreOf("GalleryScrollView/Content/1/EveryItem").x;
  EXPECT_NEAR((left + right) / 2, Middle(), 1);
  EXPECT_GE(game.Get<ui::Canvas>("Canvas")->ScaleFactor(), std::min(GetParam().x / 1080.0f, 1.0f))
      << "a screen at least as wide as the design draws it at its own size at least";
}

TEST_P(ScreenShapes, AFestivalsSceneFillsTheWidthAndItsMiddleCardStandsInTheMiddle) {
  OpenValentinesDay();
  Shot("valentine");
  const auto row = game.Get<HengActivity>(kValentine)->mScrollView;
  EXPECT_NEAR(game.CentreOf(row->Cards().at(row->CurrentIndex)).x, Middle(), 1);
  const Rect hero = game.Get(std::string(kValentine) + "/Hero")->WorldBounds();
  EXPECT_LE(hero.min.x, 0);
  EXPECT_GE(hero.max.x, GetParam().x);
  EXPECT_GE(hero.min.y, 0);
  // Play stays on the screen, and on a taller one the page's room is shared out rather than left below it.
  const Rect play = game.Get(std::string(kValentine) + "/ShowContent/Scroll View/PlayButton")->WorldBounds();
  EXPECT_GE(play.min.y, 0);
  EXPECT_LE(play.min.y, 0.2f * GetParam().y);
}

INSTANTIATE_TEST_SUITE_P(Sizes, ScreenShapes,
                         testing::Values(glm::ivec2(1440, 1920), glm::ivec2(1536, 2048), glm::ivec2(1080, 2400),
                                         glm::ivec2(1080, 1350)),
                         [](const auto& info) { return fmt::format("{}x{}", info.param.x, info.param.y); });

}  // namespace
}  // namespace devava
