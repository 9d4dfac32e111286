/*
 * Runs a real SDL window and checks when it draws and how it turns mouse events into touches.
 * Events go through SDL's own queue, so the mapping and the focus handling are tested from end to
 * end.
 */
#include "engine/render/window.h"

#include <SDL.h>

#include "engine/core/device.h"
#include "engine/input/input.h"
#include "engine/render/gl_context.h"
#include "engine/render/renderer.h"
#include "engine/scene/layout.h"
#include "engine/ui/raw_image.h"
#include "tests/support/engine_test.h"

namespace devava {
namespace {

class Windowed : public EngineTest {
 protected:
  // Pushing alone changes nothing: the window has to pump the queue, and a frame has to step
  // before the touches show the event.
  void Send(SDL_Event event) {
    SDL_PushEvent(&event);
    window.PumpEvents();
    Step();
  }
  void Send(SDL_WindowEventID what) { Send({.window = {.type = SDL_WINDOWEVENT, .event = static_cast<Uint8>(what)}}); }
  void PressMouse(int x, int y) {
    Send({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = x, .y = y}});
  }
  bool Draws() { return Renderer::Instance().Present().drawn; }

  Window window{"Test"};
};

TEST_F(Windowed, DrawsOnlyWhenSomethingHasChanged) {
  const auto image = InstantiateXml("<Object><Canvas/><RawImage radius='9'/></Object>")->Get<ui::RawImage>();
  image->texture = Texture(Bitmap(2, 2));
  EXPECT_TRUE(Draws());
  // Nothing has changed since the last Present, so this one must skip drawing. Later, new pixels,
  // a new alpha and an exposed window must each bring one back.
  EXPECT_FALSE(Draws());

  image->texture.SetPixels(Bitmap(2, 2, {1, 2, 3, 4}));
  EXPECT_TRUE(Draws());
  image->SetAlpha(0.5f);
  EXPECT_TRUE(Draws());
  Send(SDL_WINDOWEVENT_EXPOSED);
  EXPECT_TRUE(Draws());
  EXPECT_FALSE(Draws());
}

TEST_F(Windowed, TheMouseIsMappedThroughTheLetterboxAndLetsGoWithTheFocus) {
  // At a height of 960 the 1080 by 1920 screen is 540 wide, which leaves a bar of 100 on each
  // side. The press at 50 falls in the bar and makes no touch.
  EXPECT_EQ(Letterbox({740, 960}), (Rect{{100, 0}, {640, 960}}));
  SDL_SetWindowSize(SDL_GL_GetCurrentWindow(), 740, 960);
  PressMouse(50, 10);
  EXPECT_EQ(Input::TouchCount(), 0);
  PressMouse(110, 10);
  ASSERT_EQ(Input::TouchCount(), 1);
  // The scale is 2 and the middle of the pixel counts: (110.5 - 100) * 2 = 21. Screen y runs
  // upwards, so it is 1920 - 10.5 * 2 = 1899.
  EXPECT_EQ(glm::round(Input::Touches()[0].position), Vec2(21, 1899));

  Send(SDL_WINDOWEVENT_FOCUS_LOST);
  Step(2);
  EXPECT_EQ(Input::TouchCount(), 0);
  EXPECT_FALSE(Device::Instance().HasFocus());
}

}  // namespace
}  // namespace devava
