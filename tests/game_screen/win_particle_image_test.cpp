/*
 * Compares the scale of two win images, the game's and the tutorial's, on several screen sizes.
 * Both must give the same result, so each case measures one after the other.
 */
#include "game_screen/win_particle_image.h"

#include <fmt/format.h>

#include "engine/render/screen.h"
#include "engine/scene/layout.h"
#include "game_screen/components.h"
#include "tests/support/engine_test.h"
#include "tutorial/new_win_particle_image.h"

namespace devava {
namespace {

class WinImages : public EngineTest {
 protected:
  WinImages() { RegisterGameScreenComponents(ComponentRegistry::Instance()); }
};

// Both images swallow taps over the whole canvas, so on a tall screen they grow upwards, and on a wide one across.
TEST_F(WinImages, GrowOnTheAxisOnWhichTheScreenShowsMoreOfTheDesign) {
  // A 1080x1920 screen gives a scale of 1. At 1080x2400 the height grows by 2400 / 1920 = 1.25, at
  // 1440x1920 the width by 1440 / 1080 = 4/3, and 720x1280 has the same proportions and stays at
  // 1.
  const struct {
    glm::ivec2 screen;
    Vec2 scale;
  } cases[] = {
      {{1080, 1920}, {1, 1}}, {{1080, 2400}, {1, 1.25f}}, {{1440, 1920}, {4.0f / 3, 1}}, {{720, 1280}, {1, 1}}};
  for (const auto& [screen, scale] : cases) {
    // Set before the images are made, as they take their scale from the screen.
    Screen::SetSize(screen.x, screen.y);
    const std::string name = fmt::format("{}x{}", screen.x, screen.y);
    const Handle<Object> image = InstantiateXml("<Object><WinParticleImage/></Object>");
    EXPECT_NEAR(glm::distance(image->Scale(), scale), 0, 1e-4f) << "the game's, " << name;

    const Handle<Object> flash = Object::Create("WinImage");
    flash->SetActive(false);
    flash->Add<NewWinParticleImage>()->ResetWH();
    EXPECT_NEAR(glm::distance(flash->Scale(), scale), 0, 1e-4f) << "the tutorial's, " << name;
    image->Destroy();
    flash->Destroy();
  }
}

}  // namespace
}  // namespace devava
