/*
 * Translates SDL events into touches, wheel, keys and text for Input, and focus changes for
 * Device. The mouse and the fingers share Press, Move and Release, with touchIds holding the touch
 * number of each pointer that is down. A pointer enters that map only by a press on the screen,
 * and moves or releases of others are dropped.
 */
#include "engine/render/window.h"

#include <map>

#include <SDL.h>

#include "engine/core/device.h"
#include "engine/input/input.h"
#include "engine/render/gl_context.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"

namespace devava {

class Window::Native {
 public:
  explicit Native(const std::string& title) {
    // With these two off, SDL makes no mouse events out of touches nor touches out of the mouse;
    // otherwise one finger could press twice, under two pointers.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // The click that brings the window to the front also counts as a press.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // A drag goes on outside the window.
    SDL_SetHint(SDL_HINT_MOUSE_AUTO_CAPTURE, "1");
    window = Renderer::Instance().OpenWindow(title);
  }

  void Handle(const SDL_Event& event) {
    Input& input = Input::Instance();
    switch (event.type) {
      case SDL_QUIT: open = false; return;
      case SDL_WINDOWEVENT: return OnWindowEvent(event.window);
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        if (event.button.button != SDL_BUTTON_LEFT) return;
        // Remembered for the wheel, which is fed at the last known mouse position.
        mouse = Vec2(event.button.x, event.button.y);
        return event.type == SDL_MOUSEBUTTONDOWN ? Press(kMouse, mouse) : Release(kMouse, mouse);
      case SDL_MOUSEMOTION: mouse = Vec2(event.motion.x, event.motion.y); return Move(kMouse, mouse);
      case SDL_MOUSEWHEEL:
        if (event.wheel.preciseY != 0) input.FeedWheel(ToScreen(mouse), event.wheel.preciseY);
        return;
      case SDL_FINGERDOWN:
      case SDL_FINGERMOTION:
      case SDL_FINGERUP: return OnFinger(event.tfinger);
      case SDL_KEYDOWN: return input.FeedKey(SDL_GetKeyName(event.key.keysym.sym));
      case SDL_TEXTINPUT: return input.FeedText(event.text.text);
    }
  }

  bool open = true;

 private:
  /// A finger or the mouse: its device, and its number there.
  using Pointer = std::pair<SDL_TouchID, SDL_FingerID>;
  static constexpr Pointer kMouse{SDL_MOUSE_TOUCHID, 0};

  Vec2 Size() const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window, &width, &height);
    return Vec2(width, height);
  }

  Vec2 ToScreen(Vec2 point) const {
    const Rect area = Letterbox(Size());
    // SDL counts y downwards from the top, the screen upwards from the bottom. The half aims at
    // the pixel's centre: in a window 1000 high, row 0 becomes 999.5 and row 999 becomes 0.5. The
    // place within the letterboxed area is then scaled to the logical size, so a point on the bars
    // lands outside the screen's bounds.
    return (Vec2(point.x + 0.5f, Size().y - point.y - 0.5f) - area.min) / area.Size() * Screen::Size();
  }

  void OnWindowEvent(const SDL_WindowEvent& event) {
    if (event.event == SDL_WINDOWEVENT_EXPOSED || event.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
      Renderer::Instance().Invalidate();
    } else if (event.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
      Device::Instance().SetFocus(true);
    } else if (event.event == SDL_WINDOWEVENT_FOCUS_LOST) {
      // Forgotten together with Input's touches, so a release that arrives later finds no number
      // and is ignored until the pointer presses again.
      touchIds.clear();
      Input::Instance().EndAllTouches();
      Device::Instance().SetFocus(false);
    }
  }

  void OnFinger(const SDL_TouchFingerEvent& event) {
    // Takes touch screens only; a trackpad's fingers are not points on the window.
    if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
    const Pointer finger{event.touchId, event.fingerId};
    // SDL gives finger positions as fractions of the window: 0.5 across a width of 800 is 400.
    const Vec2 point = Vec2(event.x, event.y) * Size();
    if (event.type == SDL_FINGERDOWN) Press(finger, point);
    if (event.type == SDL_FINGERMOTION) Move(finger, point);
    if (event.type == SDL_FINGERUP) Release(finger, point);
  }

  /// A pointer takes the lowest touch number that is free, so the mouse on its own is touch 0.
  void Press(const Pointer& pointer, Vec2 point) {
    // A press on the bars is not recorded, so its whole drag is ignored. Once held, a pointer may
    // move off the screen and is still followed.
    if (touchIds.contains(pointer) || !Screen::Bounds().Contains(ToScreen(point))) return;
    // With 0 and 2 held, the next pointer gets 1.
    int id = 0;
    while (std::ranges::any_of(touchIds, [&](const auto& held) { return held.second == id; })) ++id;
    touchIds[pointer] = id;
    Input::Instance().FeedDown(id, ToScreen(point));
  }

  void Move(const Pointer& pointer, Vec2 point) {
    if (touchIds.contains(pointer)) Input::Instance().FeedMove(touchIds[pointer], ToScreen(point));
  }

  void Release(const Pointer& pointer, Vec2 point) {
    // Extracting frees the number and yields an empty node, which tests false, for a pointer that
    // was not held.
    if (const auto held = touchIds.extract(pointer)) Input::Instance().FeedUp(held.mapped(), ToScreen(point));
  }

  SDL_Window* window = nullptr;
  Vec2 mouse;
  std::map<Pointer, int> touchIds;
};

Window::Window(const std::string& title) : native(std::make_unique<Native>(title)) {}

// Defined here because unique_ptr needs the complete Native to delete it, and the header only
// declares that class.
Window::~Window() = default;

bool Window::PumpEvents() {
  for (SDL_Event event; SDL_PollEvent(&event);) native->Handle(event);
  return native->open;
}

}  // namespace devava
